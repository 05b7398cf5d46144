/*
 * Opens and closes the result screen. OnCreate blocks touch and wires the buttons, then SetGame
 * copies the booking, fills in the texts and seats, hides what the presentation will reveal and
 * starts it. OnRemove gives back what is still held: the touch block and the ad banner. Nothing is
 * paid here; the coins move later, when the player leaves.
 */
#include "home/result/SettlementDialog.h"

#include "bots/Bot.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/NumberTransfer.h"
#include "home/CountDownUtility.h"
#include "home/result/SettlementWidgets.h"
#include "model/Game.h"
#include "model/MatchInfoManager.h"
#include "model/MatchReward.h"
#include "model/ScoreManager.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

// Every sequence ends with the dialog's node, so no step runs on a removed dialog, and it keeps
// real time even when the game's clock is slowed or stopped.
SequenceHandle SettlementDialog::Seq() {
    auto seq = Tweens::Sequence();
    seq.SetOwner(GetNode().GetLifetime()).SetUnscaled();
    return seq;
}

void SettlementDialog::OnCreate() {
    BaseDialog::OnCreate();
    EatRaycasterEvt::DispatchEvt(true);
    // Remembers that this dialog holds the block, so that OnRemove releases it only if that has
    // not happened yet.
    inputBlocked_ = true;
    const Lifetime& owner = GetLifetime();
    if (exitBtn) exitBtn->onClick.Add(owner, [this] { OnExitBtnClick(); });
    if (continueBtn) continueBtn->onClick.Add(owner, [this] { OnContinueBtnClick(); });
    if (rewardVideoBtn) rewardVideoBtn->onClick.Add(owner, [this] { OnRewardVideoBtnClick(); });
    if (freeCoinBtn) freeCoinBtn->onClick.Add(owner, [this] { OnFreeBtnClick(); });
    if (levelTxt)
        levelTxt->SetText(Language("level") + " " + std::to_string(GameData::Instance().PlayerLevel()));
    AdStrategy& ads = AdStrategy::Instance();
    if (ads.DisplayAd() && ads.IsBannerLoaded()) {
        if (Node* content = contentPanel.Get()) {
            const float lift = static_cast<float>(ads.GetSuggestBannerAdHeight()) - kBannerInset;
            // Both offsets take the same lift, so the panel moves up without changing size. A
            // banner 150 high gives 150 - 50 = 100 units.
            content->SetOffsets({0, lift}, {0, lift});
            // The level bar and the coin counter hold the window's top edge: lifted with the
            // content they would leave the screen, and the prize would fly to nowhere.
            for (const Weak<Node>& bar : {topLeftGO, topRightGO})
                if (Node* node = bar.Get())
                    node->SetAnchoredPosition(node->AnchoredPosition() - Vec2{0, lift});
        }
        ads.ShowBanner(true);
    }
}

void SettlementDialog::OnRemove() {
    // A dialog removed before its end step must not leave the whole game deaf to touch.
    if (inputBlocked_) EatRaycasterEvt::DispatchEvt(false);
    inputBlocked_ = false;
    // Asks only whether ads are on, not whether this dialog showed a banner, so the hide call can
    // also come without an earlier show.
    if (AdStrategy::Instance().DisplayAd()) AdStrategy::Instance().ShowBanner(false);
    BaseDialog::OnRemove();
}

void SettlementDialog::SetGame(Game& game, const MatchSettlement::Booking& booking) {
    if (Button* free = freeCoinBtn.Get()) SafeActive(&free->GetNode(), CountDownUtility::TimeUP());
    // Kept as a plain pointer: the game has to outlive the dialog's use of it. The booking on the
    // next line is a copy of its own.
    game_ = &game;
    booking_ = booking;
    playerWin_ = booking_->reward.won;
    rewardCoinCount_ = booking_->reward.prize;
    expRealCount_ = booking_->reward.exp;
    if (ExpRatioSlider* slider = expRatioSlider.Get()) slider->SetSliderState(game.maxMultiple);
    if (rewardCoinTxt) rewardCoinTxt->SetText("+" + NumberTransfer::TransferToString(rewardCoinCount_));
    if (wonExpTxt) wonExpTxt->SetText("+" + NumberTransfer::TransferToString(game.GetGameOverExp()));

    SafeActive(crownWinStreakTxt.Get(), true);
    SafeActive(crown2WinStreakTxt.Get(), true);
    if (playerWin_) {
        const std::string streak = SpadeStatistic::Instance().CurWinStreakValue(game.norvaneMode);
        if (crownWinStreakTxt) crownWinStreakTxt->SetText(streak);
        if (crown2WinStreakTxt) crown2WinStreakTxt->SetText(streak);
    } else if (crownWinStreakTxt) {
        // After a loss the crown carries the streak of whoever came first, read from that bot's
        // info. When the first place is the player's own seat there is no bot to ask, and the text
        // stays as it was.
        const Player first = ScoreManager::Instance().playerSort[0];
        if (first != Player::Player)
            crownWinStreakTxt->SetText(
                std::to_string(Bot::Instance()[static_cast<std::size_t>(Index(first))].botInfo.winStreak));
    }
    SetupSeats(game);
    // From here to the details group everything is put in its hidden starting state. This has to
    // be finished before Present, whose steps reveal these parts again.
    if (Image* ribbon = ribbonImg.Get()) ribbon->SetTint({1, 1, 1, 0});
    SafeActive(topRightGO.Get(), false);
    SafeActive(topLeftGO.Get(), false);
    if (CanvasGroup* shown = details.Get()) shown->SetAlpha(0);
    if (rewardVideoBtn) SafeActive(&rewardVideoBtn->GetNode(), false);
    if (continueBtn) SafeActive(&continueBtn->GetNode(), false);
    if (ScoreBoard* board = scoreBoard.Get())
        board->SetScore(MatchInfoManager::Instance().playerWinCount,
                        MatchInfoManager::Instance().opponentWinCount);
    Present();
    // The same test that showed the button above now slides it in, from where the layout put it to
    // x = 50 in 0.4 seconds.
    if (CountDownUtility::TimeUP())
        if (Button* free = freeCoinBtn.Get())
            Tweens::MoveAnchoredX(free->GetNode(), kFreeCoinShownX, kFreeCoinSlideSeconds)
                .SetOwner(GetLifetime())
                .SetUnscaled();
}

void SettlementDialog::SetupSeats(Game& game) {
    const std::array<SettlementAvatar*, 4> seats{playerAvatar.Get(), opponentAvatar.Get(),
                                                 opponent2Avatar.Get(), opponent3Avatar.Get()};
    // Solo uses one portrait, in the middle at (0, -275); the other three are switched off.
    if (game.gameMode == Game::GameMode::SOLO) {
        for (std::size_t i = 1; i < seats.size(); ++i) SafeActive(seats[i], false);
        if (SettlementAvatar* seat = seats[0]) {
            seat->GetNode().SetLocalPosition({kSoloSeatStart.x, kSoloSeatStart.y, 0});
            seat->Setup(game, Player::Player);
        }
        return;
    }
    static constexpr std::array<float, 4> kX{-650, -300, 300, 650};
    // Listed from left to right, in step with the avatars above: the second avatar, at x = -300,
    // shows Opponent2, and the third, at 300, shows Opponent1. A missing avatar is skipped and the
    // others keep their places.
    static constexpr std::array<Player, 4> kSeat{Player::Player, Player::Opponent2, Player::Opponent1,
                                                 Player::Opponent3};
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (!seats[i]) continue;
        SafeActive(seats[i], true);
        seats[i]->GetNode().SetLocalPosition({kX[i], kSoloSeatStart.y, 0});
        seats[i]->Setup(game, kSeat[i]);
    }
}

}  // namespace pk
