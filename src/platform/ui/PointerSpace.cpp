/*
 * Maps a pointer's screen position into a node's local space and tests whether it lies over the
 * node. Both go through CameraFor, so they agree on the projection.
 */
#include "platform/ui/PointerSpace.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

namespace pk {

namespace {

// The event's camera counts only for a node with no canvas above it.
const Camera* CameraFor(const Node& node, const PointerEvent& event) {
    if (const auto* canvas = node.GetComponentInParent<Canvas>()) return canvas->ProjectingCamera();
    return event.camera;
}

}  // namespace

std::optional<Vec2> PointerInNode(const Node& node, const PointerEvent& event) {
    return RectUtility::ScreenPointToLocalPoint(node, event.position, CameraFor(node, event));
}

bool PointerOverNode(const Node& node, const PointerEvent& event) {
    return RectUtility::RectangleContainsScreenPoint(node, event.position, CameraFor(node, event));
}

float GrabOffset(const Node* handle, const PointerEvent& event, int axis) {
    if (!handle || !PointerOverNode(*handle, event)) return 0;
    const auto local = PointerInNode(*handle, event);
    // A handle centred at 5 and held at 12 gives 7.
    return local ? (*local)[axis] - handle->LocalRect().Center()[axis] : 0;
}

}  // namespace pk
