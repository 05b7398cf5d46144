#pragma once
// The way a slider or a scroll bar grows from its start end.

namespace pk {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0 for x, 1 for y.
constexpr int AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}
// True when the start end is the right or the top one.
constexpr bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace pk
