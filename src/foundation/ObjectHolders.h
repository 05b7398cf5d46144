#pragma once
// Helpers of the singletons, and the holders that decide which of several copies of a scene object
// lives: the newest (HoldLastCompoent, KeepLastLiveObject) or the first (KeepFirstObject).

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {

// Moves the node's root into the scene that outlives the others.
void KeepAcrossScenes(Node& node);
// A new root node, kept across scenes.
Node& NewKeptNode(std::string name);
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::vector<T*> FindActiveComponents() {
    std::vector<T*> found;
    World& world = World::Instance();
    for (std::size_t s = 0; s < world.SceneCount(); ++s) {
        Scene& scene = world.SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r)
            for (T* t : scene.Root(r).template GetComponentsInChildren<T>(false))
                if (t->IsActiveAndEnabled()) found.push_back(t);
    }
    return found;
}

template <class T>
class HoldLastCompoent : public Component {
  public:
    static T* Instance() { return instance_.Get(); }
    static int Count() { return count_; }

  protected:
    void OnCreate() override {
        ++count_;
        instance_.Reset(static_cast<T*>(this));
    }
    void OnRemove() override {
        if (--count_ == 0) instance_.Reset();
    }

  private:
    static inline Weak<T> instance_;
    static inline int count_ = 0;
};

class KeepFirstObject : public Component {
  public:
    static KeepFirstObject* Instance() { return instance_.Get(); }

  protected:
    void OnCreate() override;

  private:
    static inline Weak<KeepFirstObject> instance_;
};

class KeepLastLiveObject : public Component {
  public:
    static Node* Instance() { return instance_.Get(); }
    static int Count() { return count_; }

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    static inline Weak<Node> instance_;
    static inline int count_ = 0;
};

class DontDestroy : public Component {
  protected:
    void OnBegin() override { KeepAcrossScenes(GetNode()); }
};

}  // namespace pk
