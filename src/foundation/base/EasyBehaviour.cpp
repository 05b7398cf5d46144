/*
 * Compares the present state before switching a node or component, and funnels both kinds of
 * delayed call through StartDelayed, which differ only in their clock. Null pointers are accepted
 * by the switching helpers and change nothing.
 */
#include "foundation/base/EasyBehaviour.h"

namespace pk {

void EasyBehaviour::SafeActive(Node* node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void EasyBehaviour::SafeActive(Component* component, bool active) {
    if (component) SafeActive(&component->GetNode(), active);
}

void EasyBehaviour::SafeEnable(Component* component, bool enable) {
    if (component && component->Enabled() != enable) component->SetEnabled(enable);
}

RoutineHandle EasyBehaviour::DelayInvoke(float delay, std::function<void()> action) {
    return StartDelayed(delay, std::move(action), TimeBase::Scaled);
}

RoutineHandle EasyBehaviour::DelayInvokeRealtime(float delay, std::function<void()> action) {
    return StartDelayed(delay, std::move(action), TimeBase::Real);
}

// The handle is a copy, so the caller's own field is emptied only by assigning the result to it.
RoutineHandle EasyBehaviour::SafeStopRoutine(RoutineHandle handle) {
    handle.Stop();
    return {};
}

RoutineHandle EasyBehaviour::StartDelayed(float delay, std::function<void()> action, TimeBase clock) {
    if (!AncestorsActive()) return {};
    // An unset action still takes its wait, as a routine that simply ends.
    auto call = action ? std::move(action) : std::function<void()>([] {});
    return Routines::CallAfter(ActivationLifetime(), delay, std::move(call), clock);
}

// The walk starts at the parent, which is why this node's own flag has no say. A root node has no
// ancestors and passes.
bool EasyBehaviour::AncestorsActive() const {
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (!n->ActiveSelf()) return false;
    return true;
}

}  // namespace pk
