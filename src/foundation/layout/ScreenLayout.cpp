/*
 * Answers the portrait test and edits a node's rectangle through its offsets, pivot and local
 * position.
 */
#include "foundation/layout/ScreenLayout.h"

#include "platform/scene/Camera.h"

namespace pk {

bool ScreenToolkit::IsPort() {
    return Screen::Height() >= Screen::Width();
}

void RectExtensions::SetSize(Node& rect, Vec2 newSize) {
    // The growth is split by the pivot: 100 units wider at pivot 0.5 moves each side out by 50.
    const Vec2 d = newSize - rect.Size();
    const Vec2 pivot = rect.Pivot();
    rect.SetOffsets(rect.OffsetMin() - d * pivot, rect.OffsetMax() + d * (Vec2(1) - pivot));
}

void RectExtensions::SetPivot(Node& rect, Vec2 pivot) {
    const Vec2 size = rect.Size();
    const Vec3 scale = rect.LocalScale();
    // Moving the pivot of an unrotated, unscaled 200-wide node from 0.5 to 0 shifts its position
    // 100 to the left, where that edge already was.
    const Vec2 dp = rect.Pivot() - pivot;
    const Vec3 shift = rect.WorldRotation() * Vec3(dp.x * size.x * scale.x, dp.y * size.y * scale.y, 0);
    rect.SetPivot(pivot);
    rect.SetLocalPosition(rect.LocalPosition() - shift);
}

void RectExtensions::SetPositionOfPivot(Node& rect, Vec2 position) {
    rect.SetLocalPosition({position.x, position.y, rect.LocalPosition().z});
}

}  // namespace pk
