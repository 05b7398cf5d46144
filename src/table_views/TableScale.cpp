/*
 * Turns the window's height-to-width ratio into one uniform scale for its node, applied when the
 * component begins.
 */
#include "table_views/TableScale.h"

#include "platform/core/Math.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"

namespace pk {

float TableScale::Narrowness(float width, float height) {
    // At 16:9, (0.5625 - 0.5) * 8 = 0.5; from a ratio of 0.625 up the result stays 1.
    return Clamp01((height / width - 0.5f) * 8);
}

float TableScale::ScaleFor(float width, float height) {
    return Lerp(1, 0.88f, Narrowness(width, height));
}

void TableScale::OnBegin() {
    GetNode().SetLocalScale(
        ScaleFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

}  // namespace pk
