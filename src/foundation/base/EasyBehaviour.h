#pragma once
// Engine-level conveniences for scene components: optional callbacks, switching objects and
// components only on a change, and one-shot delayed calls that belong to the component.

#include <functional>
#include <utility>

#include "platform/async/Routines.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace pk {

class EasyBehaviour : public Component {
  public:
    template <class F, class... A>
    static void SafeInvoke(const F& callback, A&&... args) {
        if (callback) callback(std::forward<A>(args)...);
    }

    // Touch the node's own flag only when it differs, so that no hooks run for nothing.
    static void SafeActive(Node* node, bool active);
    static void SafeActive(Component* component, bool active);
    static void SafeEnable(Component* component, bool enable);

    // Calls `action` after `delay` seconds of game time (standing still at time scale 0). Refused
    // (an empty handle) when an ancestor of this node is inactive; this node itself is not tested.
    // The call belongs to this activation: it is lost when the component is removed or deactivated
    // first.
    RoutineHandle DelayInvoke(float delay, std::function<void()> action);
    RoutineHandle DelayInvokeRealtime(float delay, std::function<void()> action);
    // Always answers an empty handle, for writing back into the caller's field.
    static RoutineHandle SafeStopRoutine(RoutineHandle handle);

    Rect GetLayoutRect() const { return GetNode().LocalRect(); }

  private:
    RoutineHandle StartDelayed(float delay, std::function<void()> action, TimeBase clock);
    bool AncestorsActive() const;
};

}  // namespace pk
