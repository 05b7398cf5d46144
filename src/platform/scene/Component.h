#pragma once
// Base of everything that lives on a node. The world calls the hooks in this order:
//   OnCreate      once, the first time the node is active in the hierarchy after the component is added
//   OnActivate    each time component and node become active and enabled
//   OnBegin       once, before the first OnFrame, at the start of the next frame
//   OnFrame       every frame while active and enabled, in activation order
//   OnLateFrame   every frame after tweens and routines have run
//   OnDeactivate  each time it stops being active and enabled (also before OnRemove); then the
//                 activation's lifetime ends, whatever the override does
//   OnRemove      once, when the component or its node is destroyed (at the end of the frame)
// A component that keeps OnFrame or OnLateFrame as given here is not called for that hook again.
// The application hooks OnAppPause, OnAppFocus and OnAppQuit reach every live component.
// An exception that leaves a hook is logged as an error and the frame goes on.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Weak.h"

namespace pk {

class Node;
class CloneMap;

class Component {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *node_; }
    Lifetime& GetLifetime() { return lifetime_; }
    const Lifetime& GetLifetime() const { return lifetime_; }
    // Lasts until the component is next deactivated: what it owns ends with this activation.
    Lifetime& ActivationLifetime();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroys only this component, at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Runs the frame hooks again after SleepUntilChanged, from the next pass that reaches them.
    void Wake();

    // A copy for a cloned node. Components that cannot be copied return nullptr and are left out.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // After a clone: points references into the cloned subtree at their copies.
    virtual void RemapAfterClone(const CloneMap&) {}

  protected:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnBegin() {}
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDeactivate() {}
    virtual void OnRemove() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    // Leaves both frame hooks out until the node or one above it changes (World::TouchNode), Wake()
    // is called, or `revision` (when given) moves; then they run again in their place. For a hook
    // whose work follows only those changes; one that waits for something else stays awake.
    void SleepUntilChanged(std::uint64_t (*revision)() = nullptr);
    // As SleepUntilChanged, but the node or one above it moving, turning or scaling does not wake
    // it: for hooks that follow rectangles and fields, not where the node is drawn.
    void SleepUntilReshaped(std::uint64_t (*revision)() = nullptr);

  private:
    friend class Node;
    friend class World;

    Node* node_ = nullptr;
    Lifetime lifetime_;
    std::unique_ptr<Lifetime> activation_;
    bool enabled_ = true;
    bool created_ = false;
    bool begun_ = false;
    bool active_ = false;  // OnActivate called without a matching OnDeactivate
    bool destroying_ = false;
    // Set by the hooks given here: the component's own class has nothing to do in them.
    bool idleFrame_ = false;
    bool idleLateFrame_ = false;
    bool resting_ = false;                     // active with no frame hooks, so out of the world's list
    bool asleep_ = false;                      // in the world's list, its hooks waiting for a change
    bool followsPose_ = false;                 // asleep, and woken by a move, turn or scale too
    std::size_t wakeGroup_ = 0;                // 1 + the index of the revision it waits for, or 0
    std::size_t frameSlot_ = ~std::size_t{0};  // index in the world's active list
};

// Gives a component a copy for cloning from its copy constructor:
//   class Spin : public Cloneable<Spin> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace pk
