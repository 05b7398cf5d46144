/*
 * Rechecks the parent's width each late frame, so the scale follows a resize.
 */
#include "home/WidthFit.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace pk {

void WidthFit::OnLateFrame() {
    const Node* parent = GetNode().Parent();
    if (!parent || designWidth <= 0) return;
    const float scale = std::min(1.0f, parent->Size().x / designWidth);
    // Tiny differences are ignored to avoid needless scale writes.
    if (std::abs(GetNode().LocalScale().x - scale) > 1e-4f) GetNode().SetLocalScale(scale);
}

}  // namespace pk
