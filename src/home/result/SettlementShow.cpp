// The result's show: the seats, the ribbon, the multiplier's flags and count-ups, the crown and
// the place, until the screen hands touch back.

#include "home/result/SettlementDialog.h"

#include "home/Called.h"
#include "platform/async/Routines.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/Events.h"
#include "foundation/NumberTransfer.h"
#include "foundation/sound/GameAudios.h"
#include "home/rate/RtDialogs.h"
#include "home/rate/RtStrategy.h"
#include "home/result/Celebration.h"
#include "home/result/SettlementWidgets.h"
#include "model/Game.h"
#include "platform/core/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RewardedOffer.h"

namespace pk {

void SettlementDialog::Present() {
    // Without a game the solo show runs, so the screen can still be presented.
    if (game_ && game_->gameMode != Game::GameMode::SOLO)
        PresentFourSeats();
    else
        PresentSolo();
}

void SettlementDialog::PresentSolo() {
    Routines::Start(*this, PresentSoloSteps());
}

// The seat comes in, a winner's seat shows its win, the details come in, then the ribbon.
Task SettlementDialog::PresentSoloSteps() {
    // Each Called turns a callback into something the coroutine can wait for, which keeps the
    // steps strictly one after another. Without a seat the show goes straight on to the details.
    if (SettlementAvatar* seat = playerAvatar.Get()) {
        Called shown;
        seat->Show(kAvatarShowDelay, shown.Callback());
        co_await shown.Wait();
        co_await Wait::Realtime(kAfterAvatar);
        // The seat is fetched again because it may have gone during the waits above; a pointer
        // kept across a co_await could dangle.
        if (SettlementAvatar* avatar = playerAvatar.Get(); avatar && playerWin_) {
            Called crowned;
            avatar->ShowWinner(crowned.Callback());
            co_await crowned.Wait();
        }
    }
    Called informed;
    ShowInfoStep(informed.Callback());
    co_await informed.Wait();
    ShowRibbonStep();
}

// Only reached by a mode this game does not offer; kept whole so that a partner mode would show.
void SettlementDialog::PresentFourSeats() {
    static constexpr std::array<float, 4> kInfoX{-480, -230, 230, 480};
    static constexpr float kFourSeatScale = 0.65f;
    const std::array<SettlementAvatar*, 4> seats{playerAvatar.Get(), opponentAvatar.Get(),
                                                 opponent2Avatar.Get(), opponent3Avatar.Get()};
    Weak<SettlementDialog> self(this);
    auto info = [self, seats] {
        SettlementDialog* me = self.Get();
        if (!me) return;
        SafeActive(me->topRightGO.Get(), true);
        SafeActive(me->topLeftGO.Get(), true);
        auto seq = me->Seq();
        // Places go by seat index, so a missing seat leaves its own place empty and the others do
        // not move up.
        for (std::size_t i = 0; i < seats.size(); ++i) {
            if (!seats[i]) continue;
            seq.Join(Tweens::MoveLocal(seats[i]->GetNode(), {kInfoX[i], kSoloSeatInfo.y, 0}, kInfoSeconds));
            if (Node* base = seats[i]->baseRtf.Get())
                seq.Join(Tweens::Scale(*base, kFourSeatScale, kInfoSeconds));
        }
        seq.AppendInterval(kAfterInfo).AppendCallback([self] {
            if (SettlementDialog* d = self.Get()) d->ShowRibbonStep();
        });
    };
    // The seats come in by pairs: the first two after one delay, the other two after twice that.
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i]) seats[i]->Show(i < 2 ? kAvatarShowDelay : 2 * kAvatarShowDelay);
    // The wait covers the later pair: its double delay, its fade and a short rest. Shortening it
    // would start the winners' show while those seats are still appearing.
    Seq()
        .AppendInterval(2 * kAvatarShowDelay + SettlementAvatar::kFadeSeconds + kAfterAvatar)
        .AppendCallback([self, seats, info] {
            SettlementDialog* me = self.Get();
            if (!me) return;
            // Seats 0 and 1 are the player's side, seats 2 and 3 the other; the winning pair is
            // picked from playerWin_.
            SettlementAvatar* a = me->playerWin_ ? seats[1] : seats[2];
            SettlementAvatar* b = me->playerWin_ ? seats[0] : seats[3];
            if (a) a->ShowWinner(me->playerWin_ ? info : std::function<void()>{});
            if (b) b->ShowWinner(info);
            if (!a && !b) info();
        });
}

void SettlementDialog::ShowInfoStep(std::function<void()> next) {
    SafeActive(topRightGO.Get(), true);
    SafeActive(topLeftGO.Get(), true);
    auto seq = Seq();
    if (SettlementAvatar* seat = playerAvatar.Get()) {
        seq.Append(Tweens::MoveLocal(seat->GetNode(), {kSoloSeatInfo.x, kSoloSeatInfo.y, 0}, kInfoSeconds));
        if (Node* base = seat->baseRtf.Get()) seq.Join(Tweens::Scale(*base, kInfoBaseScale, kInfoSeconds));
    } else {
        // An empty interval of the same length stands in for the missing seat's move, so the
        // details still fade in beside it and the next step comes at the usual time.
        seq.AppendInterval(kInfoSeconds);
    }
    if (CanvasGroup* shown = details.Get()) seq.Join(Tweens::Fade(*shown, 1, kInfoSeconds));
    seq.AppendInterval(kAfterInfo).AppendCallback([next] { SafeInvoke(next); });
}

void SettlementDialog::ShowRibbonStep() {
    Weak<SettlementDialog> self(this);
    auto seq = Seq();
    if (Image* ribbon = ribbonImg.Get()) {
        ribbon->SetEnabled(true);
        seq.Append(Tweens::Fade(*ribbon, 1, kRibbonSeconds));
    }
    // Everything here waits for the ribbon's fade; without a ribbon it comes at once.
    seq.AppendCallback([self] {
        SettlementDialog* me = self.Get();
        if (!me) return;
        SafeActive(me->won.Get(), true);
        SafeActive(me->winText.Get(), me->playerWin_);
        SafeActive(me->loseText.Get(), !me->playerWin_);
        if (me->continueBtn) SafeActive(&me->continueBtn->GetNode(), true);
        if (me->rewardVideoBtn)
            SafeActive(&me->rewardVideoBtn->GetNode(), me->playerWin_ && RewardedOffer::Available());
        // Must follow the two activations above, because the row is laid out from the buttons that
        // are active at this moment.
        me->ArrangeButtons();
        if (ExpRatioSlider* slider = me->expRatioSlider.Get())
            SafeActive(slider, me->game_ && me->game_->maxMultiple > 1);
        if (me->playerWin_) {
            SafeActive(me->winLights.Get(), true);
            if (Node* falling = me->confetti.Get()) Celebration::Play(*falling);
            GameAudios::GameWin();
        }
        me->MultiplierStep(me->playerWin_);
        // A loser gets touch back right away, while the slider still runs. A winner waits until
        // CrownStep has finished.
        if (!me->playerWin_) me->EndStep();
    });
}

void SettlementDialog::MultiplierStep(bool win) {
    Routines::Start(*this, MultiplierSteps(win));
}

// The slider shows the score's multiple and drops its flag: a winner's flag flies to the
// experience and to the prize, which then count up; a loser's stays pinned in its place. The
// crown follows.
Task SettlementDialog::MultiplierSteps(bool win) {
    if (ExpRatioSlider* slider = expRatioSlider.Get()) {
        const int diff = game_ ? game_->PlayerTotalScore() - game_->OpponentTotalScore() : 0;
        // A loser's difference is negative and is shown by its size: 40 points against 55 gives
        // -15, and the slider gets 15.
        slider->SetScoreDiff(win ? diff : std::abs(diff));
        // The slider's callback hands over the flag, and the coroutine reads it only after
        // resuming. The shared holder keeps it between the two, weakly, in case the node is
        // destroyed meanwhile.
        auto dropped = std::make_shared<Weak<Node>>();
        Called slid;
        slider->StartSliderAnim(win, [dropped, done = slid.Callback()](Node* flag) {
            *dropped = Weak<Node>(flag);
            done();
        });
        co_await slid.Wait();
        Node* flag = dropped->Get();
        Node* expParent = expRtf.Get();
        Node* expTarget = expRatioPlaceHolder.Get();
        Node* coinParent = rewardCoinRtf.Get();
        Node* coinTarget = coinRatioPlaceHolder.Get();
        if (win && flag && expParent && expTarget && coinParent && coinTarget) {
            // Both flights have the same timing, so only the second one reports its landing and
            // the coroutine waits for that alone.
            FlyFlag(*flag, *expParent, *expTarget, {});
            Called landed;
            FlyFlag(*flag, *coinParent, *coinTarget, landed.Callback());
            co_await landed.Wait();
            if (!game_) co_return;
            StartCountUp(wonExpTxt, 0, expRealCount_);
            // The prize counts from twice the bet: a bet of 500 starts it from 1000. The LL makes
            // the product 64-bit, so a large bet does not overflow an int.
            StartCountUp(rewardCoinTxt, 2LL * game_->bet, rewardCoinCount_);
        } else if (Node* place = loseRatioRect.Get(); !win && flag && place && place->Parent()) {
            // The copy goes under the same parent as its place, so the anchored position can be
            // taken over unchanged.
            Node& copy = place->Parent()->AddChild(flag->Clone());
            copy.SetAnchoredPosition(place->AnchoredPosition());
        }
    }
    // The count-ups run in their own sequences and are not waited for; this delay starts together
    // with them.
    co_await Wait::Realtime(kCrownDelay);
    CrownStep();
}

// Flies a copy and leaves the original flag where it is, which lets one flag serve two targets. An
// empty done is allowed.
void SettlementDialog::FlyFlag(Node& flag, Node& parent, Node& target, std::function<void()> done) {
    Node& copy = parent.AddChild(flag.Clone());
    // Adding the copy under a new parent would otherwise leave it elsewhere, so it is first put
    // where the flag is seen. The path is then worked out in the parent's local space.
    copy.SetWorldPosition(flag.WorldPosition());
    const Vec3 from = copy.LocalPosition();
    const Vec3 to = parent.InverseTransformPoint(target.WorldPosition());
    // The middle point lies 100 above the target, so the flag comes down onto it: from (-200, 50)
    // to (100, 300) it passes (100, 400).
    const Vec3 over{to.x, to.y + 100, from.z};
    Seq()
        .AppendInterval(kFlagWait)
        .Append(Tweens::Scale(copy, 1, kFlagSeconds))
        .Join(Tweens::Path(copy, {from, over, to}, kFlagSeconds))
        .AppendCallback([done] { SafeInvoke(done); });
}

std::vector<std::int64_t> SettlementDialog::CountUpValues(std::int64_t from, std::int64_t to,
                                                          std::int64_t step) {
    std::vector<std::int64_t> shown;
    // A step below 1 would never reach the end. From 0 to 95 by 9 gives 9, 18 and so on to 90,
    // then 95, since the last value is cut to the target. When from is already at or past to, the
    // list holds just to.
    step = std::max<std::int64_t>(step, 1);
    for (std::int64_t current = from; current < to;) {
        current += step;
        shown.push_back(std::min(current, to));
    }
    if (shown.empty() || shown.back() != to) shown.push_back(to);
    return shown;
}

void SettlementDialog::StartCountUp(Weak<Label> text, std::int64_t from, std::int64_t to) {
    auto seq = Seq();
    // A tenth of the way per step, rounded down, keeps the count to 19 values at most. From 1000
    // to 1500 the first text is +1050 and the tenth is +1500; a span under 10 goes by ones.
    for (std::int64_t value : CountUpValues(from, to, (to - from) / 10)) {
        seq.AppendCallback([text, value] {
               if (Label* label = text.Get()) label->SetText("+" + NumberTransfer::TransferToString(value));
           })
            .AppendInterval(kCountStepSeconds);
    }
}

void SettlementDialog::CrownStep() {
    // Four seats have no crown and no place; the screen just hands touch back.
    if (game_ && game_->gameMode != Game::GameMode::SOLO) {
        EndStep();
        return;
    }
    // A loser sees only the place; ShowRibbonStep has already called EndStep.
    if (!playerWin_) {
        RankStep();
        return;
    }
    Node* crown = crownRtf.Get();
    Node* content = contentPanel.Get();
    SettlementAvatar* seat = playerAvatar.Get();
    Image* picture = seat ? seat->avatarImg.Get() : nullptr;
    // With a piece missing there is no crown to drop, but the place is still shown and EndStep
    // still runs, or the winner would never get touch back.
    if (!crown || !content || !picture || !crown->Parent()) {
        RankStep();
        EndStep();
        return;
    }
    crown->SetActive(true);
    SafeActive(crownRtf2.Get(), false);
    Node& parent = *crown->Parent();
    // The portrait and the crown may have different parents, so the portrait's position is
    // converted to the space in which the crown is moved.
    const Vec3 head = parent.InverseTransformPoint(picture->GetNode().WorldPosition());
    const float crownHeight = crown->SizeDelta().y;
    const float pictureHeight = picture->GetNode().SizeDelta().y;
    const float screenHeight = content->SizeDelta().y;
    crown->SetLocalScale(kCrownScale);
    crown->SetLocalPosition({head.x, crownHeight / 2 + screenHeight / 2, 0});
    // It lands resting on the portrait's top edge, a little sunk into the hair.
    const float landY = head.y + pictureHeight / 2 + crownHeight * kCrownScale / 2 - kCrownSink;
    Weak<SettlementDialog> self(this);
    Seq()
        .Append(Tweens::MoveLocal(*crown, {head.x, landY, 0}, kCrownDropSeconds).SetEase(Ease::OutBounce))
        .AppendInterval(kAfterCrown)
        .AppendCallback([self] {
            if (SettlementDialog* me = self.Get()) {
                me->RankStep();
                me->EndStep();
            }
        });
}

void SettlementDialog::RankStep() {
    // The clamp keeps the index below within rankNum: a place of 0 counts as 1, and one past the
    // end as the last.
    const int place = std::clamp(Place(), 1, static_cast<int>(rankNum.size()));
    for (std::size_t i = 0; i < rankNum.size(); ++i) {
        CanvasGroup* group = rankNum[i].Get();
        if (!group) continue;
        // Every number starts transparent, and only the one for this place is active; it then
        // fades in while the rank slides to its x.
        group->SetAlpha(0);
        SafeActive(&group->GetNode(), static_cast<int>(i) + 1 == place);
    }
    Node* shown = rank.Get();
    CanvasGroup* number = rankNum[static_cast<std::size_t>(place - 1)].Get();
    auto seq = Seq();
    if (shown) seq.Append(Tweens::MoveAnchoredX(*shown, kRankX, kRankSeconds).SetEase(Ease::OutQuad));
    if (number) seq.Join(Tweens::Fade(*number, 1, kRankSeconds).SetEase(Ease::OutQuad));
}

void SettlementDialog::EndStep() {
    // Several branches of the show end here, so the flag makes the rest run once: touch is
    // released a single time, and the win streak and rating dialog are not handled twice.
    if (presented_) return;
    presented_ = true;
    // Only a block still held by this dialog is lifted.
    if (inputBlocked_) EatRaycasterEvt::DispatchEvt(false);
    inputBlocked_ = false;
    if (!playerWin_) {
        RtStrategy::Instance().rateWinStreak = 0;
        return;
    }
    // Reached by winners only, after touch is back, so the rating dialog can be used at once.
    if (RtStrategy::Instance().DecideRtType() == RtDialogType::HighStars)
        BaseDialog::Build<RtDialogHighStars>();
}

void SettlementDialog::ShowFinalScore(int, int) {
    MultiplierStep(true);
}

// Another way into the multiplier for a win: the score grows, rests, then flies to the slider's
// difference text, 0.16 + 0.6 + 0.5 = 1.26 seconds in all. Without the score or that text the
// multiplier starts at once.
void SettlementDialog::ScoreFly() {
    Node* score = playerScoreRtf.Get();
    ExpRatioSlider* slider = expRatioSlider.Get();
    Label* diffText = slider ? slider->scoreDiffTxt.Get() : nullptr;
    if (!score || !diffText) {
        MultiplierStep(true);
        return;
    }
    Weak<SettlementDialog> self(this);
    Weak<Node> flown(score);
    Seq()
        .Append(Tweens::Scale(*score, 2, 0.16f).SetEase(Ease::OutBack))
        .AppendInterval(0.6f)
        .Append(Tweens::MoveWorld(*score, diffText->GetNode().WorldPosition(), 0.5f))
        .Join(Tweens::Scale(*score, 1, 0.5f))
        .AppendCallback([self, flown] {
            if (Node* node = flown.Get()) node->SetActive(false);
            if (SettlementDialog* me = self.Get()) me->MultiplierStep(true);
        });
}

}  // namespace pk
