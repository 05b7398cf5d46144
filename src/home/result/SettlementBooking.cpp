// The result's booking: the prize and its double reach the balance, the experience the bar.

#include "home/result/SettlementDialog.h"

#include "home/Called.h"
#include "platform/async/Routines.h"

#include <charconv>

#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/ExpBar.h"
#include "home/PlayerLevelManager.h"
#include "home/result/Celebration.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "services/ServiceRoles.h"

namespace pk {

// The prize was owed since the match was booked, by a record of its own (and its double by another);
// paying them moves just the prize into the balance in one save, so that the counter counts in
// exactly what the balance gained. A level bonus stays owed for the level-up panel, and free coins
// taken meanwhile were paid by their own dialog.
void SettlementDialog::OnReceiveCoin(std::int64_t n) {
    if (paid_) return;
    paid_ = true;
    GameData& data = GameData::Instance();
    const std::int64_t before = data.CoinCount();
    if (booking_) n = data.PayOwedCoins({booking_->prizeOwed, doubledOwed_});
    CoinCountView* view = coinCountView.Get();
    Node* from = rewardCoinRtf.Get();
    if (!view) return;
    Weak<SettlementDialog> self(this);
    auto landed = [self] {
        GameAudios::CoinReceive();
        if (SettlementDialog* me = self.Get())
            if (Node* sparkles = me->coinSparkles.Get()) Celebration::Play(*sparkles);
    };
    view->SetCoinCount(before);
    if (from && view->rtf && view->coinRtf)
        CoinCountView::FlyIcons(*view->rtf, *view->coinRtf,
                                std::vector<const Node*>(CoinCountView::IconsFor(n, 10), from), {});
    view->TextChangeAnime(before, n, CoinCountView::kFlightSeconds, landed);
}

void SettlementDialog::OnReceiveExp(std::int64_t exp, Action action) {
    Routines::Start(*this, FlyExpThen(playerWin_ ? wonExpIconRtf : loseExpIconRtf, exp,
                                      [this, action] { BeforeDismiss(action); }));
}

// The experience flies into the bar and fills it up to the level reached; a moment later `then`.
Task SettlementDialog::FlyExpThen(Weak<Node> from, std::int64_t exp, Action then) {
    ExpBar* bar = expBar.Get();
    if (bar && from) {
        Called filled;
        bar->StartAddExpAnim(*from, exp, GameData::Instance().PlayerLevel(), filled.Callback());
        co_await filled.Wait();
    }
    co_await Wait::Realtime(kBeforeClose);
    then();
}

void SettlementDialog::OnRewardDecision(bool rewarded) {
    if (paid_ || !booking_) return;
    if (!rewarded) {
        OnReceiveCoin(rewardCoinCount_);
        OnReceiveExp(expRealCount_, onContinueAction);
        return;
    }
    ServiceRoles::Current().SetNoInterAdNextTime(true);
    doubledOwed_ =
        MatchSettlement(PlayerLevelManager::Instance(), GameData::Instance()).OweDoubledPrize(*booking_);
    if (Node* mark = x2ImgRtf.Get()) {
        mark->SetActive(true);
        mark->SetLocalScale(0.0f);
        Tweens::Scale(*mark, 1, kX2Seconds).SetEase(Ease::OutBounce).SetOwner(GetLifetime()).SetUnscaled();
    }
    OnReceiveCoin(2 * rewardCoinCount_);
    OnReceiveExp(expRealCount_, onContinueAction);
}

void SettlementDialog::OnAddExpClick() {
    Label* field = addNumText.Get();
    if (!field) return;
    const std::string& typed = field->Text();
    int level = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), level);
    if (error != std::errc{} || end != typed.data() + typed.size()) return;
    SetButtonsInteractable(false);
    GameData& data = GameData::Instance();
    if (data.PlayerLevel() < level) {
        data.SetPlayerLevel(level);
        EventBusEx::Instance().Dispatch(PlayerLevelUpEvt{});
        data.SetCoinCount(4000000);
    }
    ExpBar* bar = expBar.Get();
    Node* from = playerWin_ ? wonExpIconRtf.Get() : loseExpIconRtf.Get();
    Weak<SettlementDialog> self(this);
    auto enable = [self] {
        if (SettlementDialog* me = self.Get()) me->SetButtonsInteractable(true);
    };
    if (bar && from)
        bar->StartAddExpAnim(*from, 100000, level, enable);
    else
        enable();
}

}  // namespace pk
