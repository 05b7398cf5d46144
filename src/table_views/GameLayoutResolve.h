#pragma once
// Places things on the table: the card size, the human's hand arc, and the table points of each
// seat (deal pile, trick slot, seat panel). The table scene makes one at every match start, fills
// the seat points from its anchors, and resolves it again when the window changes.
//
// The arc is worked out in design units of the table canvas, whose height is always the design
// height: at 16:9 it is 1920 wide, at 4:3 1440 and at 21:9 2520, so the hand keeps its shape and
// share of the window at every size.

#include <array>

#include "platform/core/Math.h"
#include "table_views/BaseGameLayoutResolve.h"

namespace pk {

class Node;

class GameLayoutResolve : public BaseGameLayoutResolve {
  public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceRatio = 16.0f / 9.0f;
    // The arc's top stands this share of the window height above its bottom edge.
    static constexpr float kHandLift = 0.1f;
    // The tutorial's table is drawn at this scale and this much lower.
    static constexpr float kGuideScale = 0.75f;
    static constexpr float kGuideDrop = 122;

    GameLayoutResolve();

    void Resolve(const SingleGameLayoutInfo& layoutInfor);

    Vec3 GetStockPos(int cardIndex, Player player) const override;
    Vec3 GetWastePos(int cardIndex) const override;
    Vec3 GetPlayerCardPos(int cardIndex, int total, bool selected) const override;
    Vec3 GetPlayerCardRotate(int cardIndex, int total) const;
    Vec3 GetOpponentCardPos(int cardIndex, int total, Player oppoIndex) const override;
    Vec3 GetPlayerPos(Player player) const override;
    float GetTableZ(float y) const;

    // The arc offsets of card i of n from the arc's top, and the arc's radius.
    Vec2 DeltaXY(int cardIndex, int total) const;
    float Radius(int total) const;
    // How much the arc widens on wide windows (1 up to 16:9, up to 1.2 wider).
    static float Widening(float ratio);

    Vec2 resolvedScreenSize{0, 0};
    Vec2 targetScreenSize{1920, 1080};
    Vec2 sizeScale{1, 1};
    float scaleFactor = 1;
    Vec2 cardAspect{200, 280};
    std::array<Vec3, 4> stockPos{}, wastePos{}, playerAvatarPos{};
    bool leftHand = false;
    // Set by the table scene; the arc is expressed in the place-holder's local space.
    Node* playerCardPanelPlaceHolder = nullptr;
    Node* cardPanelRtf = nullptr;
    Node* settlementPanelRect = nullptr;

  private:
    // The table canvas's width in design units at the current window shape.
    float DesignWidth() const;
};

}  // namespace pk
