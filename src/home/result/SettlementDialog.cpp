#include "home/result/SettlementDialog.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "bots/Bot.h"
#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/NumberTransfer.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/CountDownUtility.h"
#include "home/ExpBar.h"
#include "home/PlayerLevelManager.h"
#include "home/rate/RtDialogs.h"
#include "home/rate/RtStrategy.h"
#include "home/result/Celebration.h"
#include "home/result/SettlementWidgets.h"
#include "home/rewards/FreeCoinDialog.h"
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
#include "services/RewardedOffer.h"
#include "services/ServiceRoles.h"

namespace pk {

SequenceHandle SettlementDialog::Seq() {
    auto seq = Tweens::Sequence();
    seq.SetOwner(GetNode().GetLifetime()).SetUnscaled();
    return seq;
}

void SettlementDialog::OnCreate() {
    BaseDialog::OnCreate();
    EatRaycasterEvt::DispatchEvt(true);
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
            content->SetOffsets({0, lift}, {0, lift});
        }
        ads.ShowBanner(true);
    }
}

void SettlementDialog::OnRemove() {
    // A dialog removed before its end step must not leave the whole game deaf to touch.
    if (inputBlocked_) EatRaycasterEvt::DispatchEvt(false);
    inputBlocked_ = false;
    if (AdStrategy::Instance().DisplayAd()) AdStrategy::Instance().ShowBanner(false);
    BaseDialog::OnRemove();
}

void SettlementDialog::SetGame(Game& game, const MatchSettlement::Booking& booking) {
    if (Button* free = freeCoinBtn.Get()) SafeActive(&free->GetNode(), CountDownUtility::TimeUP());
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
        const Player first = ScoreManager::Instance().playerSort[0];
        if (first != Player::Player)
            crownWinStreakTxt->SetText(
                std::to_string(Bot::Instance()[static_cast<std::size_t>(Index(first))].botInfo.winStreak));
    }
    SetupSeats(game);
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
    if (CountDownUtility::TimeUP())
        if (Button* free = freeCoinBtn.Get())
            Tweens::MoveAnchoredX(free->GetNode(), kFreeCoinShownX, kFreeCoinSlideSeconds)
                .SetOwner(GetLifetime())
                .SetUnscaled();
}

void SettlementDialog::SetupSeats(Game& game) {
    const std::array<SettlementAvatar*, 4> seats{playerAvatar.Get(), opponentAvatar.Get(),
                                                 opponent2Avatar.Get(), opponent3Avatar.Get()};
    if (game.gameMode == Game::GameMode::SOLO) {
        for (std::size_t i = 1; i < seats.size(); ++i) SafeActive(seats[i], false);
        if (SettlementAvatar* seat = seats[0]) {
            seat->GetNode().SetLocalPosition({kSoloSeatStart.x, kSoloSeatStart.y, 0});
            seat->Setup(game, Player::Player);
        }
        return;
    }
    static constexpr std::array<float, 4> kX{-650, -300, 300, 650};
    static constexpr std::array<Player, 4> kSeat{Player::Player, Player::Opponent2, Player::Opponent1,
                                                 Player::Opponent3};
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (!seats[i]) continue;
        SafeActive(seats[i], true);
        seats[i]->GetNode().SetLocalPosition({kX[i], kSoloSeatStart.y, 0});
        seats[i]->Setup(game, kSeat[i]);
    }
}

void SettlementDialog::Present() {
    if (game_ && game_->gameMode != Game::GameMode::SOLO)
        PresentFourSeats();
    else
        PresentSolo();
}

void SettlementDialog::PresentSolo() {
    SettlementAvatar* seat = playerAvatar.Get();
    if (!seat) {
        ShowInfoStep([this] { ShowRibbonStep(); });
        return;
    }
    Weak<SettlementDialog> self(this);
    seat->Show(kAvatarShowDelay, [self] {
        SettlementDialog* me = self.Get();
        if (!me) return;
        me->Seq().AppendInterval(kAfterAvatar).AppendCallback([self] {
            SettlementDialog* dialog = self.Get();
            if (!dialog) return;
            auto info = [self] {
                if (SettlementDialog* d = self.Get())
                    d->ShowInfoStep([self] {
                        if (SettlementDialog* dd = self.Get()) dd->ShowRibbonStep();
                    });
            };
            SettlementAvatar* avatar = dialog->playerAvatar.Get();
            if (dialog->playerWin_ && avatar)
                avatar->ShowWinner(info);
            else
                info();
        });
    });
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
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i]) seats[i]->Show(i < 2 ? kAvatarShowDelay : 2 * kAvatarShowDelay);
    Seq()
        .AppendInterval(2 * kAvatarShowDelay + SettlementAvatar::kFadeSeconds + kAfterAvatar)
        .AppendCallback([self, seats, info] {
            SettlementDialog* me = self.Get();
            if (!me) return;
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
    seq.AppendCallback([self] {
        SettlementDialog* me = self.Get();
        if (!me) return;
        SafeActive(me->won.Get(), true);
        SafeActive(me->winText.Get(), me->playerWin_);
        SafeActive(me->loseText.Get(), !me->playerWin_);
        if (me->continueBtn) SafeActive(&me->continueBtn->GetNode(), true);
        if (me->rewardVideoBtn)
            SafeActive(&me->rewardVideoBtn->GetNode(), me->playerWin_ && RewardedOffer::Available());
        me->ArrangeButtons();
        if (ExpRatioSlider* slider = me->expRatioSlider.Get())
            SafeActive(slider, me->game_ && me->game_->maxMultiple > 1);
        if (me->playerWin_) {
            SafeActive(me->winLights.Get(), true);
            if (Node* falling = me->confetti.Get()) Celebration::Play(*falling);
            GameAudios::GameWin();
        }
        me->MultiplierStep(me->playerWin_);
        if (!me->playerWin_) me->EndStep();
    });
}

// The ways out stand evenly in a row, two or three of them.
void SettlementDialog::ArrangeButtons() {
    std::vector<Node*> shown;
    for (Button* button : {exitBtn.Get(), continueBtn.Get(), rewardVideoBtn.Get()})
        if (button && button->GetNode().ActiveSelf()) shown.push_back(&button->GetNode());
    const float first = -kButtonGap * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetAnchoredPosition(
            {first + kButtonGap * static_cast<float>(i), shown[i]->AnchoredPosition().y});
}

void SettlementDialog::MultiplierStep(bool win) {
    ExpRatioSlider* slider = expRatioSlider.Get();
    Weak<SettlementDialog> self(this);
    auto crownLater = [self] {
        if (SettlementDialog* me = self.Get())
            me->Seq().AppendInterval(kCrownDelay).AppendCallback([self] {
                if (SettlementDialog* d = self.Get()) d->CrownStep();
            });
    };
    if (!slider) {
        crownLater();
        return;
    }
    const int diff = game_ ? game_->PlayerTotalScore() - game_->OpponentTotalScore() : 0;
    if (win) {
        slider->SetScoreDiff(diff);
        slider->StartSliderAnim(true, [self, crownLater](Node* flag) {
            SettlementDialog* me = self.Get();
            if (!me) return;
            Node* expParent = me->expRtf.Get();
            Node* expTarget = me->expRatioPlaceHolder.Get();
            Node* coinParent = me->rewardCoinRtf.Get();
            Node* coinTarget = me->coinRatioPlaceHolder.Get();
            if (!flag || !expParent || !expTarget || !coinParent || !coinTarget) {
                crownLater();
                return;
            }
            me->FlyFlag(*flag, *expParent, *expTarget, {});
            me->FlyFlag(*flag, *coinParent, *coinTarget, [self, crownLater] {
                SettlementDialog* d = self.Get();
                if (!d || !d->game_) return;
                d->StartCountUp(d->wonExpTxt, 0, d->expRealCount_);
                d->StartCountUp(d->rewardCoinTxt, 2LL * d->game_->bet, d->rewardCoinCount_);
                crownLater();
            });
        });
        return;
    }
    slider->SetScoreDiff(std::abs(diff));
    slider->StartSliderAnim(false, [self, crownLater](Node* flag) {
        SettlementDialog* me = self.Get();
        if (!me) return;
        crownLater();
        Node* place = me->loseRatioRect.Get();
        if (!flag || !place || !place->Parent()) return;
        Node& copy = place->Parent()->AddChild(flag->Clone());
        copy.SetAnchoredPosition(place->AnchoredPosition());
    });
}

void SettlementDialog::FlyFlag(Node& flag, Node& parent, Node& target, std::function<void()> done) {
    Node& copy = parent.AddChild(flag.Clone());
    copy.SetWorldPosition(flag.WorldPosition());
    const Vec3 from = copy.LocalPosition();
    const Vec3 to = parent.InverseTransformPoint(target.WorldPosition());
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
    if (!playerWin_) {
        RankStep();
        return;
    }
    Node* crown = crownRtf.Get();
    Node* content = contentPanel.Get();
    SettlementAvatar* seat = playerAvatar.Get();
    Image* picture = seat ? seat->avatarImg.Get() : nullptr;
    if (!crown || !content || !picture || !crown->Parent()) {
        RankStep();
        EndStep();
        return;
    }
    crown->SetActive(true);
    SafeActive(crownRtf2.Get(), false);
    Node& parent = *crown->Parent();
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
    const int place = std::clamp(Place(), 1, static_cast<int>(rankNum.size()));
    for (std::size_t i = 0; i < rankNum.size(); ++i) {
        CanvasGroup* group = rankNum[i].Get();
        if (!group) continue;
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
    if (presented_) return;
    presented_ = true;
    if (inputBlocked_) EatRaycasterEvt::DispatchEvt(false);
    inputBlocked_ = false;
    if (!playerWin_) {
        RtStrategy::Instance().rateWinStreak = 0;
        return;
    }
    if (RtStrategy::Instance().DecideRtType() == RtDialogType::HighStars)
        BaseDialog::Build<RtDialogHighStars>();
}

void SettlementDialog::SetButtonsInteractable(bool on) {
    for (Button* button : {exitBtn.Get(), continueBtn.Get(), rewardVideoBtn.Get(), freeCoinBtn.Get()})
        if (button) button->SetInteractable(on);
}

SettlementDialog::Action SettlementDialog::ActionFor(Leave leave) const {
    return leave == Leave::Exit ? onExitAction : onContinueAction;
}

AdStrategy::InterAdType SettlementDialog::EndPlacement() const {
    return playerWin_ ? AdStrategy::InterAdType::game_end_win : AdStrategy::InterAdType::game_end_lose;
}

void SettlementDialog::OnExitBtnClick() {
    Leaving(Leave::Exit);
}

void SettlementDialog::OnContinueBtnClick() {
    Leaving(Leave::Continue);
}

void SettlementDialog::Leaving(Leave leave) {
    if (IsClosing() || paid_) return;
    SetButtonsInteractable(false);
    Action action = ActionFor(leave);
    if (AdStrategy::Instance().NoAd()) {
        AdHasShowed(std::move(action));
        return;
    }
    Weak<SettlementDialog> self(this);
    AdStrategy::Instance().ShowInterstial(RunOnMainLoopAction([self, action] {
                                              if (SettlementDialog* me = self.Get()) me->AdHasShowed(action);
                                          }),
                                          EndPlacement());
}

void SettlementDialog::AdHasShowed(Action action) {
    log::Info("获得{}金币", rewardCoinCount_);
    OnReceiveCoin(rewardCoinCount_);
    Weak<SettlementDialog> self(this);
    auto close = [self, action] {
        if (SettlementDialog* me = self.Get())
            me->Seq().AppendInterval(kBeforeClose).AppendCallback([self, action] {
                if (SettlementDialog* d = self.Get()) d->CloseThenRunAction(action);
            });
    };
    ExpBar* bar = expBar.Get();
    Node* from = wonExpIconRtf.Get();
    if (bar && from)
        bar->StartAddExpAnim(*from, expRealCount_, GameData::Instance().PlayerLevel(), close);
    else
        close();
}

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
    Weak<SettlementDialog> self(this);
    auto next = [self, action] {
        if (SettlementDialog* me = self.Get())
            me->Seq().AppendInterval(kBeforeClose).AppendCallback([self, action] {
                if (SettlementDialog* d = self.Get()) d->BeforeDismiss(action);
            });
    };
    ExpBar* bar = expBar.Get();
    Node* from = playerWin_ ? wonExpIconRtf.Get() : loseExpIconRtf.Get();
    if (bar && from)
        bar->StartAddExpAnim(*from, exp, GameData::Instance().PlayerLevel(), next);
    else
        next();
}

void SettlementDialog::BeforeDismiss(Action action) {
    Weak<SettlementDialog> self(this);
    auto close = [self, action] {
        if (SettlementDialog* me = self.Get()) me->CloseThenRunAction(action);
    };
    if (AdStrategy::Instance().NoAd()) {
        close();
        return;
    }
    AdStrategy::Instance().ShowInterstial(RunOnMainLoopAction(close), EndPlacement());
}

void SettlementDialog::OnRewardVideoBtnClick() {
    if (IsClosing() || paid_) return;
    SetButtonsInteractable(false);
    const bool asked = RewardedOffer::Show(GetLifetime(),
                                           {AdStrategy::RewardVideoType::double_coins,
                                            Language("rewarded_interstitial_ad_dialog_title_win_double"),
                                            Language("rewarded_interstitial_ad_dialog_msg_win_double")},
                                           [this](bool rewarded) { OnRewardDecision(rewarded); });
    // The ad that showed the button is gone: the notice says so; the player may leave another way.
    if (!asked) SetButtonsInteractable(true);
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

// The free-coin dialog takes the way back to this screen into its after-close chain, so that the
// buttons return whenever it goes, however it was closed.
void SettlementDialog::OnFreeBtnClick() {
    if (IsClosing() || paid_) return;
    SetButtonsInteractable(false);
    Weak<SettlementDialog> self(this);
    FreeCoinDialog::Build(
        [self](FreeCoinDialog& dialog) {
            dialog.AppendAfterClose([self] {
                if (SettlementDialog* me = self.Get()) me->AfterFreeCoins();
            });
        },
        2, true);
}

void SettlementDialog::AfterFreeCoins() {
    for (Button* button : {exitBtn.Get(), rewardVideoBtn.Get(), continueBtn.Get()})
        if (button) button->SetInteractable(true);
    if (CoinCountView* view = coinCountView.Get()) view->UpdateCoinCount();
    Button* free = freeCoinBtn.Get();
    if (!free) return;
    if (CountDownUtility::TimeUP())
        free->SetInteractable(true);
    else
        Tweens::MoveAnchoredX(free->GetNode(), kFreeCoinHiddenX, kFreeCoinSlideSeconds)
            .SetOwner(GetLifetime())
            .SetUnscaled();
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

void SettlementDialog::ShowFinalScore(int, int) {
    MultiplierStep(true);
}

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
