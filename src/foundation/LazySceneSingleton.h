/*
 * Instance returns the registered component, else adopts an active one from the loaded scenes,
 * else adds one to a new kept node. Only Instance registers; OnCreate just compares itself with
 * what is registered. Removal sets a flag per T that closes Instance until ResetForTests clears
 * it.
 */
#pragma once
// A component singleton found or created on first access. Once any component of its class has been
// removed (a destroyed duplicate included) it answers nullptr for the rest of the run.

#include <mutex>
#include <string>
#include <typeinfo>

#include "foundation/ObjectHolders.h"
#include "platform/core/Log.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace pk {

template <class T>
class LazySceneSingleton : public Component {
  public:
    static T* Instance() {
        if (applicationIsQuitting_) {
            log::Warn(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                TypeName());
            return nullptr;
        }
        std::lock_guard lock(lock_);
        // The weak reference also reads as empty once its target is gone, so the search runs again
        // then. If several are found, the first is used and the others are left alone.
        if (!instance_) {
            auto found = FindActiveComponents<T>();
            if (!found.empty()) instance_.Reset(found.front());
            if (found.size() > 1) {
                log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 "
                    "singleton! Reopening the scene might fix it.");
            } else if (found.empty()) {
                Node& node = NewKeptNode("(singleton) " + TypeName());
                instance_.Reset(&node.AddComponent<T>());
            }
        }
        return instance_.Get();
    }
    static void ResetForTests() {
        applicationIsQuitting_ = false;
        instance_.Reset();
    }

  protected:
    virtual void Init() {}
    virtual void OnDestroyFunc() {}

    void OnCreate() override {
        // While nothing is registered, a new component runs Init. Once another is registered, the
        // newcomer destroys its node without running Init.
        if (instance_ && instance_.Get() != static_cast<T*>(this))
            GetNode().Destroy();
        else
            Init();
        KeepAcrossScenes(GetNode());
    }
    void OnRemove() override {
        // The subclass hook runs before the flag is set, so Instance isn't yet closed by this
        // removal while it runs.
        OnDestroyFunc();
        log::Info("{}onDestory", TypeName());
        applicationIsQuitting_ = true;
    }

  private:
    static std::string TypeName() { return ShortTypeName(typeid(T)); }
    static inline Weak<T> instance_;
    static inline std::mutex lock_;
    static inline bool applicationIsQuitting_ = false;
};

}  // namespace pk
