/*
 * Holds a component's enabled and destroying flags and passes their consequences to the world,
 * which activates, puts to sleep, wakes and queues components for destruction.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {

// Only the enabled flag is copied; node, slot and activation lifetime begin afresh in the copy.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

Component::~Component() {
    if (frameSlot_ != ~std::size_t{0} || resting_) World::Instance().Forget(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& world = World::Instance();
    world.Touch();
    // Without a node, or once destruction has begun, only the flag changes and no activation
    // follows.
    if (!node_ || destroying_) return;
    if (enabled)
        world.Activate(*this);
    else
        world.Deactivate(*this);
}

void Component::OnFrame() {
    idleFrame_ = true;
}

void Component::OnLateFrame() {
    idleLateFrame_ = true;
}

void Component::SleepUntilChanged(std::uint64_t (*revision)()) {
    World::Instance().Sleep(*this, revision, true);
}

void Component::SleepUntilReshaped(std::uint64_t (*revision)()) {
    World::Instance().Sleep(*this, revision, false);
}

void Component::Wake() {
    World::Instance().Wake(*this);
}

Lifetime& Component::ActivationLifetime() {
    if (!activation_) activation_ = std::make_unique<Lifetime>();
    return *activation_;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy();
}

void Component::Destroy() {
    if (destroying_) return;
    // Set before queueing, so repeated calls queue the component once.
    destroying_ = true;
    World::Instance().QueueDestroy(*this);
}

}  // namespace pk
