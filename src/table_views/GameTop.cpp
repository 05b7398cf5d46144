/*
 * Puts the top bar in the corner the left-hand setting asks for, at creation and again on each
 * LeftHandEvt. The bar gets absolute values, so laying it out twice changes nothing. MirrorSide
 * flips whatever it finds, so cornersMirrored_ lets it run only when the side changes.
 */
#include "table_views/GameTop.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "platform/scene/Node.h"
#include "table_views/MatchQuery.h"

namespace pk {

void GameTop::OnCreate() {
    EventBusEx::Instance().AddListener(this, &GameTop::OnLeftHand);
    UpdateLayout();
}

void GameTop::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &GameTop::OnLeftHand);
}

void GameTop::OnLeftHand(const LeftHandEvt&) {
    UpdateLayout();
}

bool GameTop::LeftHanded() {
    return GameData::Instance().LeftHand() && !MatchQuery::GuideGame();
}

void GameTop::MirrorSide(Node& node) {
    const Vec2 min = node.AnchorMin(), max = node.AnchorMax(), pivot = node.Pivot();
    const Vec2 at = node.AnchoredPosition();
    // Min and max trade places so that min stays the smaller: anchors 0.1 to 0.3 become 0.7 to
    // 0.9.
    node.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    node.SetPivot({1 - pivot.x, pivot.y});
    node.SetAnchoredPosition({-at.x, at.y});
}

void GameTop::UpdateLayout() {
    Node& bar = GetNode();
    const bool left = LeftHanded();
    bar.SetLocalScale({left ? -kScale : kScale, kScale, kScale});
    bar.SetAnchor(left ? Vec2(1, 1) : Vec2(0, 1));
    bar.SetAnchoredPosition(left ? Vec2(1, 1) : Vec2(-1, 1));
    if (infoRtf) infoRtf->SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
    if (left == cornersMirrored_) return;
    cornersMirrored_ = left;
    for (auto& weak : otherCorner)
        if (Node* node = weak.Get()) MirrorSide(*node);
}

}  // namespace pk
