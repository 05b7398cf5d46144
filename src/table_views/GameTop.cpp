#include "table_views/GameTop.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "platform/scene/Node.h"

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

void GameTop::UpdateLayout() {
    Node& bar = GetNode();
    const bool left = GameData::Instance().LeftHand();
    bar.SetLocalScale({left ? -kScale : kScale, kScale, kScale});
    bar.SetAnchor(left ? Vec2(1, 1) : Vec2(0, 1));
    bar.SetAnchoredPosition(left ? Vec2(1, 1) : Vec2(-1, 1));
    if (infoRtf) infoRtf->SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
}

}  // namespace pk
