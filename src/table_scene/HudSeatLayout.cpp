#include "table_scene/HudSeatLayout.h"

#include <algorithm>

#include "foundation/EventBusEx.h"
#include "platform/scene/Node.h"
#include "table_views/BidUILayout.h"
#include "table_views/GameTop.h"
#include "table_views/MatchQuery.h"
#include "table_views/TableAvatar.h"
#include "table_views/TablePointAnchor.h"

namespace pk {

Vec2 HudSeatLayout::SeatPosition(int seat, float width) {
    const float side = std::min(width / 2 - kSideSeatInset, kSideSeatReach);
    switch (seat) {
        case 0:
            return {-side, kSideSeatY};
        case 1:
            return {0, kTopSeatY};
        case 2:
            return {side, kSideSeatY};
        default:
            return {-width / 2 + kPlayerSeatInset, kPlayerSeatY};
    }
}

// Each seat's pile stands between its panel and the trick, the human's just above his hand.
Vec2 HudSeatLayout::StockPosition(int seat, float width) {
    if (seat == 3) return {0, -250};
    const Vec2 panel = SeatPosition(seat, width);
    const Vec2 slot = kTrickSlots[static_cast<std::size_t>(seat)];
    return slot + (panel - slot) * 0.5f;
}

// A side seat's speech bubble is the widest thing at its inner side.
float HudSeatLayout::BidPanelScale(float width) {
    constexpr float kBubbleHalfWidth = 104, kClearance = 16;
    const float room = 2 * (SeatPosition(0, width).x * -1 - kBubbleHalfWidth - kClearance);
    return std::clamp(room / BidUILayout::kWidth, 0.5f, 1.0f);
}

void HudSeatLayout::Place() {
    const float width = GetNode().Size().x;
    placedWidth_ = width;
    placedForLesson_ = MatchQuery::GuideGame();
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (Node* place = seatAnchors[i].Get()) place->SetAnchoredPosition(SeatPosition(s, width));
        if (TableAvatar* panel = seats[i].Get()) {
            panel->GetNode().SetAnchoredPosition(SeatPosition(s, width));
            // The score panel's distance from the picture follows the window's shape too. The top
            // seat's panel keeps to the side away from the scoreboard, and in the lesson stands
            // right of the picture, clear of the lesson's panel.
            panel->ResetPanel(s == 0 || (s == 1 && !GameTop::LeftHanded() && !placedForLesson_));
        }
        if (Node* pile = stock[i].Get()) pile->SetAnchoredPosition(StockPosition(s, width));
        if (Node* slot = waste[i].Get()) slot->SetAnchoredPosition(kTrickSlots[i]);
    }
    // A resize keeps the pose of the match in play.
    if (TablePointAnchor* posed = pose.Get()) posed->PoseSeats(MatchQuery::GuideGame());
    FitBidPanel(bidPanelBase);
    onPlaced.Invoke();
}

void HudSeatLayout::FitBidPanel(float base) {
    bidPanelBase = base;
    if (Node* panel = bidPanel.Get()) panel->SetLocalScale(base * BidPanelScale(GetNode().Size().x));
}

void HudSeatLayout::OnCreate() {
    EventBusEx::Instance().AddListener(this, &HudSeatLayout::OnLeftHand);
}

void HudSeatLayout::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &HudSeatLayout::OnLeftHand);
}

void HudSeatLayout::OnLeftHand(const LeftHandEvt&) {
    Place();
}

void HudSeatLayout::OnLateFrame() {
    const float width = GetNode().Size().x;
    if (width > 0 && (width != placedWidth_ || MatchQuery::GuideGame() != placedForLesson_)) Place();
}

}  // namespace pk
