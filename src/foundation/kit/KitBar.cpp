/*
 * Sizes the fill from the bar's width at the time of the call, so a resized bar needs another
 * SetValue.
 */
#include "foundation/kit/KitBar.h"

#include <algorithm>

namespace pk {

void KitBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    Node* node = fill.Get();
    if (!node) return;
    const float width = GetNode().Size().x * value_;
    // With the default 36, a width under 18 hides the fill, and 18 to 36 is drawn as 36.
    node->SetActive(width >= minFillWidth * 0.5f);
    node->SetSizeDelta({std::max(width, minFillWidth), GetNode().Size().y});
}

}  // namespace pk
