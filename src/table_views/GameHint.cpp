#include "table_views/GameHint.h"

#include "model/Game.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace pk {

bool GameHint::GuideGame() {
    const Game* game = Game::Instance();
    return game && game->isGuideGame;
}

void GameHint::ShowHint(const std::string& hintInfo, float holdTime, std::function<void()> update,
                        std::function<void()> complete, const std::string& sub) {
    if (playing_ || GuideGame() || !trans) return;
    SetSubInfo(sub);
    seq_.Kill();
    Node& banner = *trans;
    SafeActive(&banner, true);
    playing_ = true;
    if (text) text->SetText(hintInfo);
    banner.SetLocalPosition({0, kStartY, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::MoveLocalY(banner, kShownY, kSlide));
    if (cg) seq.Join(Tweens::Fade(*cg, 1, kSlide));
    if (holdTime >= 0) {
        seq.AppendInterval(std::max(0.0f, holdTime - kSlide));
        seq.Append(Tweens::MoveLocalY(banner, kLeaveY, kSlide));
        if (cg) seq.Join(Tweens::Fade(*cg, 0, kSlide));
        seq.OnUpdate([update = std::move(update)] {
               if (update) update();
           })
            .OnComplete([this, complete = std::move(complete)] {
                if (complete) complete();
                SafeActive(trans.Get(), false);
                playing_ = false;
            });
    }
    seq.SetOwner(GetLifetime());
    seq_ = seq;
}

void GameHint::UpdateHint(const std::string& hint, const std::string& sub) {
    if (GuideGame()) return;
    if (text) text->SetText(hint);
    SetSubInfo(sub);
}

void GameHint::HideHint() {
    seq_.Kill();
    SafeActive(trans.Get(), false);
    playing_ = false;
}

void GameHint::Place(Vec2 anchoredPosition, float width) {
    Node& holder = GetNode();
    holder.SetAnchoredPosition(anchoredPosition);
    const float grow = width - holder.SizeDelta().x;
    if (grow == 0) return;
    const auto widen = [grow](Node& node) {
        node.SetSizeDelta({node.SizeDelta().x + grow, node.SizeDelta().y});
    };
    widen(holder);
    if (!trans) return;
    widen(*trans);
    for (std::size_t i = 0; i < trans->ChildCount(); ++i) widen(trans->Child(i));
}

float GameHint::ReachAbove() const {
    return kLeaveY + (trans ? trans->SizeDelta().y / 2 : 0);
}

void GameHint::SetSubInfo(const std::string& sub) {
    PlaceText(subInfo && !sub.empty());
    if (!subInfo) return;
    SafeActive(&subInfo->GetNode(), !sub.empty());
    if (!sub.empty()) subInfo->SetText(sub);
}

void GameHint::PlaceText(bool withSub) {
    if (!text) return;
    Node& node = text->GetNode();
    node.SetAnchoredPosition({0, withSub ? textSpotWithSub.x : 0});
    node.SetSizeDelta({node.SizeDelta().x, withSub ? textSpotWithSub.y : textHeightAlone});
}

}  // namespace pk
