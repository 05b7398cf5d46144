#include "foundation/widgets/CoinCountView.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/widgets/RewardFlight.h"
#include "platform/core/Culture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace pk {

void CoinCountView::SetCoinCount(std::int64_t n) {
    coinCount_ = n;
    if (Label* text = coinCountTxt.Get()) text->SetText(Culture::Device().FormatGrouped(n));
}

void CoinCountView::UpdateCoinCount() {
    SetCoinCount(GameData::Instance().CoinCount());
}

void CoinCountView::StartAddCoinAnim(const Node& start, std::int64_t add,
                                     std::function<void()> completeAction, int) {
    const std::int64_t balance = GameData::Instance().CoinCount();
    // The counter stands on the old balance until the coins land, even if it follows the profile.
    SetCoinCount(balance - add);
    counting_ = true;
    Node* layer = rtf.Get();
    Node* icon = coinRtf.Get();
    if (layer && icon) RewardFlight::Fly(*layer, *icon, start, RewardFlight::IconsFor(add, 10), {});
    TextChangeAnime(balance - add, add, RewardFlight::kFlightSeconds, std::move(completeAction));
}

void CoinCountView::TextChangeAnime(std::int64_t from, std::int64_t add, float delay,
                                    std::function<void()> completeAction) {
    SafeKill(countSeq_);
    if (add > -10 && add < 10) {
        counting_ = false;
        SetCoinCount(from + add);
        SafeInvoke(completeAction);
        return;
    }
    counting_ = true;
    const std::int64_t step = add / kCountSteps;
    Weak<CoinCountView> self(this);
    countSeq_ = Tweens::Sequence();
    countSeq_.AppendInterval(delay);
    for (int k = 1; k <= kCountSteps; ++k) {
        countSeq_.AppendInterval(kCountStepSeconds).AppendCallback([self, from, step, k] {
            if (CoinCountView* view = self.Get()) view->SetCoinCount(from + k * step);
        });
    }
    countSeq_
        .AppendCallback([self, from, add, completeAction] {
            CoinCountView* view = self.Get();
            if (!view) return;
            view->counting_ = false;
            view->SetCoinCount(from + add);
            SafeInvoke(completeAction);
        })
        .SetOwner(GetNode().GetLifetime())
        .SetUnscaled();
}

void CoinCountView::OnCreate() {
    EventBusEx::Instance().AddListener(this, &CoinCountView::OnCoinUpdate);
}

void CoinCountView::OnActivate() {
    if (!counting_) UpdateCoinCount();
}

void CoinCountView::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &CoinCountView::OnCoinUpdate);
    SafeKill(countSeq_);
}

void CoinCountView::OnCoinUpdate(const CoinUpdateEvent&) {
    if (autoUpdate && !counting_) UpdateCoinCount();
}

}  // namespace pk
