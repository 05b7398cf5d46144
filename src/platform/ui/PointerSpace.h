#pragma once
// Pointer positions in a widget's own space. The widget's canvas decides the projection, not the
// event: an event carries the camera of whatever the finger is over now, which may be nothing.

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/EventSystem.h"

namespace pk {

class Node;

std::optional<Vec2> PointerInNode(const Node& node, const PointerEvent& event);
bool PointerOverNode(const Node& node, const PointerEvent& event);
// How far from a handle's centre along the axis the finger holds it; 0 when it is not on the handle.
float GrabOffset(const Node* handle, const PointerEvent& event, int axis);

}  // namespace pk
