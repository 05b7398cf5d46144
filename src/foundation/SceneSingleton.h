#pragma once
// Scene-component singletons. A SceneSingleton is placed in a scene: the first instance to be
// created registers and is kept across scene loads, later ones destroy their node. A destroyed
// instance counts as absent, so the next one created takes its place.

#include "foundation/ObjectHolders.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace pk {

template <class T>
class SceneSingleton : public Component {
  public:
    // The registered instance, or nullptr; never creates one.
    static T* Instance() { return instance_.Get(); }

  protected:
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_.Reset(self);
            KeepAcrossScenes(GetNode());
        } else if (instance_.Get() != self) {
            GetNode().Destroy();
        }
    }

  private:
    static inline Weak<T> instance_;
};

}  // namespace pk
