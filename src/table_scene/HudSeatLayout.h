#pragma once
// Stands the seat panels and the deal piles where the window's shape puts them, and stands them
// again whenever the width of the display changes, so that a resize in mid-match keeps every seat
// on screen, and when a lesson starts or ends. The side seats keep in from the window's edge and,
// on wide windows, no further out than the felt's edge. The trick slots stay at the table's
// centre; the bid panel shrinks to stand between the side seats and their speech bubbles.

#include <array>

#include "foundation/Events.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Node;
class TableAvatar;
class TablePointAnchor;

class HudSeatLayout : public Component {
  public:
    static constexpr float kSideSeatInset = 250;
    static constexpr float kSideSeatReach = 800;
    static constexpr float kSideSeatY = 60;
    static constexpr float kTopSeatY = 420;
    static constexpr float kPlayerSeatInset = 150;
    static constexpr float kPlayerSeatY = -210;
    // The trick slots, index = seat, from the table's centre.
    static constexpr std::array<Vec2, 4> kTrickSlots{{{-170, 30}, {0, 170}, {170, 30}, {0, -110}}};

    std::array<Weak<TableAvatar>, 4> seats;
    // Where each seat's panel belongs; the table's pose stands the panels on them.
    std::array<Weak<Node>, 4> seatAnchors;
    std::array<Weak<Node>, 4> stock, waste;
    Weak<TablePointAnchor> pose;
    Weak<Node> bidPanel;
    float bidPanelBase = 1;  // the lesson shows the panel smaller
    // Raised after the seats and anchors have been stood again for a new width.
    Signal<> onPlaced;

    // Where seat s's panel stands for a display `width` units wide, from its centre.
    static Vec2 SeatPosition(int seat, float width);
    static Vec2 StockPosition(int seat, float width);
    // The bid panel's scale for a display `width` units wide: 1 where it fits between the side seats.
    static float BidPanelScale(float width);
    // Scales the bid panel to `base` times what fits the current width.
    void FitBidPanel(float base);
    // Stands everything for the current width now.
    void Place();

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void OnLateFrame() override;

  private:
    void OnLeftHand(const LeftHandEvt&);

    float placedWidth_ = -1;
    bool placedForLesson_ = false;
};

}  // namespace pk
