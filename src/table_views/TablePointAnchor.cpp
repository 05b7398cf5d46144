#include "table_views/TablePointAnchor.h"

#include "platform/async/Wait.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "table_views/MatchQuery.h"

namespace pk {

Task TablePointAnchor::ResizeTable(bool direct) {
    const bool guide = MatchQuery::GuideGame();
    const Vec3 target = guide ? tableBgScale : Vec3(1);
    if (Node* background = tableBg.Get()) {
        if (direct) {
            background->SetLocalScale(target);
        } else {
            Tweens::Scale(*background, target, kBackgroundSeconds).SetUnscaled();
            const double until = Time::RealTime() + kBackgroundSeconds;
            co_await Wait::Until([until] { return Time::RealTime() >= until || MatchQuery::MatchOver(); });
        }
    }
    PosePanels(guide);
    PoseSeats(guide);
}

void TablePointAnchor::PosePanels(bool guide) {
    for (Node* panel : {cardPanel.Get(), spadeBrokenCardPanel.Get()}) {
        if (!panel) continue;
        panel->SetLocalScale(guide ? cardPanelScale : Vec3(1));
        panel->SetLocalEulerAngles({guide ? cardPanelAngle : 0, 0, 0});
        const Vec2 offset{0, guide ? -cardPanelVerticalDelta : 0};
        panel->SetOffsets(offset, offset);
    }
}

void TablePointAnchor::PoseSeats(bool guide) {
    if (playerD && playerDPos) playerD->SetWorldPosition(playerDPos->WorldPosition());
    for (std::size_t i = 0; i < avatars.size() && i < avatarPos.size(); ++i) {
        Node* seat = avatars[i].Get();
        Node* anchorNode = avatarPos[i].Get();
        if (!seat || !anchorNode) continue;
        seat->SetWorldPosition(anchorNode->WorldPosition());
        if (guide) seat->SetLocalPosition(seat->LocalPosition() + Vec3(0, kGuideSeatRaise, 0));
    }
}

}  // namespace pk
