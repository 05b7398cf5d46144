#pragma once
// The result screen at the end of a match. It opens on the match's booking (experience, levels,
// the prize and any level bonus as coins owed, written by the table in the save that dropped the
// match) and plays its presentation with touch blocked: the portrait, the winner badge, the banner, the crown
// and the place reached. The coins reach the balance when the player leaves: home, play again, or after a win
// double the prize by watching a video. A game closed before then pays the owed coins at its next start.

#include <array>
#include <functional>
#include <optional>

#include "foundation/dialog/BaseDialog.h"
#include "home/MatchSettlement.h"
#include "platform/async/Task.h"
#include "platform/tween/TweenHandle.h"
#include "services/AdStrategy.h"

namespace pk {

class CanvasGroup;
class CoinCountView;
class ExpBar;
class ExpRatioSlider;
class Game;
class Image;
class Label;
class ScoreBoard;
class SettlementAvatar;

class SettlementDialog : public BaseDialog {
  public:
    static constexpr float kAvatarShowDelay = 0.2f;
    static constexpr float kAfterAvatar = 0.2f;
    static constexpr float kInfoSeconds = 0.3f;
    static constexpr float kInfoBaseScale = 0.8f;
    static constexpr float kAfterInfo = 0.5f;
    static constexpr float kRibbonSeconds = 0.2f;
    static constexpr float kCrownDelay = 0.25f;
    static constexpr float kCrownScale = 0.65f;
    static constexpr float kCrownDropSeconds = 0.5f;
    static constexpr float kAfterCrown = 0.3f;
    static constexpr float kRankSeconds = 0.7f;
    static constexpr float kRankX = -300;
    static constexpr float kFreeCoinShownX = 50;
    static constexpr float kFreeCoinHiddenX = -200;
    static constexpr float kFreeCoinSlideSeconds = 0.4f;
    static constexpr float kX2Seconds = 0.3f;
    static constexpr float kBeforeClose = 0.5f;
    static constexpr float kFlagWait = 0.6f;
    static constexpr float kFlagSeconds = 1;
    static constexpr float kCountStepSeconds = 0.05f;
    static constexpr float kBannerInset = 50;
    static constexpr float kCrownSink = 24;
    static constexpr float kButtonGap = 360;
    static constexpr Vec2 kSoloSeatStart{0, -275};
    static constexpr Vec2 kSoloSeatInfo{0, 30};

    Weak<Node> contentPanel;
    Weak<Node> won, winText, loseText;
    Weak<Node> topLeftGO, topRightGO;
    Weak<Button> exitBtn, continueBtn, rewardVideoBtn, freeCoinBtn;
    Weak<Image> ribbonImg;
    Weak<Node> rewardCoinRtf;
    Weak<Label> rewardCoinTxt;
    Weak<Node> wonExpIconRtf, loseExpIconRtf;
    Weak<Label> wonExpTxt;
    Weak<Node> expRtf, expRatioPlaceHolder, coinRatioPlaceHolder, loseRatioRect;
    Weak<Node> x2ImgRtf;
    Weak<Node> crownRtf, crownRtf2;
    Weak<Label> crownWinStreakTxt, crown2WinStreakTxt;
    Weak<Label> levelTxt;
    Weak<SettlementAvatar> playerAvatar, opponentAvatar, opponent2Avatar, opponent3Avatar;
    Weak<ExpRatioSlider> expRatioSlider;
    Weak<Node> rank;
    std::array<Weak<CanvasGroup>, 4> rankNum;
    Weak<ScoreBoard> scoreBoard;
    Weak<CoinCountView> coinCountView;
    Weak<ExpBar> expBar;
    // The developer's level field: a number typed there is the level OnAddExpClick jumps to.
    Weak<Label> addNumText;
    // The lights of a win: rays and glow behind the portrait, confetti, sparkles at the counter.
    Weak<Node> winLights, confetti, coinSparkles;
    // The prize and the tally, faded in with the top groups.
    Weak<CanvasGroup> details;
    // The score that ScoreFly carries to the slider's difference.
    Weak<Node> playerScoreRtf;

    Action onExitAction, onContinueAction;

    static void RegisterTemplate();

    // Shows `booking`, the finished match's, already in the profile; books nothing itself.
    void SetGame(Game& game, const MatchSettlement::Booking& booking);

    void OnExitBtnClick();
    void OnContinueBtnClick();
    void OnRewardVideoBtnClick();
    void OnFreeBtnClick();
    void OnAddExpClick();
    void ScoreFly();
    void ShowFinalScore(int playerScore, int opponentScore);

    bool PlayerWin() const { return playerWin_; }
    std::int64_t RewardCoinCount() const { return rewardCoinCount_; }
    std::int64_t ExpRealCount() const { return expRealCount_; }
    int Place() const { return booking_ ? booking_->reward.place : 0; }
    const std::optional<MatchSettlement::Booking>& Booking() const { return booking_; }
    // The coins have been moved from the owed record into the balance.
    bool Paid() const { return paid_; }
    // The presentation has ended and touch input is released.
    bool Presented() const { return presented_; }

    // The count-up of a prize text: from, then by `step` (at least 1) up to `to`, never past it.
    static std::vector<std::int64_t> CountUpValues(std::int64_t from, std::int64_t to, std::int64_t step);

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    enum class Leave { Exit, Continue };

    void SetButtonsInteractable(bool on);
    Action ActionFor(Leave leave) const;
    AdStrategy::InterAdType EndPlacement() const;

    void SetupSeats(Game& game);
    void ArrangeButtons();
    void Present();
    void PresentSolo();
    Task PresentSoloSteps();
    void PresentFourSeats();
    void ShowInfoStep(std::function<void()> next);
    void ShowRibbonStep();
    void MultiplierStep(bool win);
    Task MultiplierSteps(bool win);
    void CrownStep();
    void RankStep();
    void EndStep();
    void FlyFlag(Node& flag, Node& parent, Node& target, std::function<void()> done);
    void StartCountUp(Weak<Label> text, std::int64_t from, std::int64_t to);

    void Leaving(Leave leave);
    void AdHasShowed(Action action);
    void OnReceiveCoin(std::int64_t n);
    void OnReceiveExp(std::int64_t exp, Action action);
    Task FlyExpThen(Weak<Node> from, std::int64_t exp, Action then);
    void BeforeDismiss(Action action);
    void OnRewardDecision(bool rewarded);
    void AfterFreeCoins();

    SequenceHandle Seq();

    Game* game_ = nullptr;
    bool playerWin_ = false;
    std::int64_t rewardCoinCount_ = 0;
    std::int64_t expRealCount_ = 0;
    std::optional<MatchSettlement::Booking> booking_;
    OwedId doubledOwed_ = 0;
    bool paid_ = false;
    bool presented_ = false;
    bool inputBlocked_ = false;
};

}  // namespace pk
