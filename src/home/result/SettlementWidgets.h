#pragma once
// The result screen's widgets: one seat with its portrait, base, glow and winner badge; the tally
// of matches won in a row at the table; and the multiplier slider, which fills up to the match's
// score difference and reports the flag of the highest stop it reached. Every tween runs on real
// time, so the screen plays over a paused table.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Game;
class Image;
class Label;
class Slider;

class SettlementAvatar : public GameBehaviour {
  public:
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kBadgeSeconds = 0.25f;
    static constexpr float kStarSeconds = 0.1f;
    static constexpr float kBadgeStartScale = 1.25f;
    static constexpr float kInfoSeconds = 0.3f;
    static constexpr float kChatSeconds = 0.5f;
    static constexpr float kChatAlpha = 0.8f;

    Weak<Node> baseRtf;
    Weak<Image> baseImg;
    Sprite winBaseSprite, lostBaseSprite;
    Weak<Image> avatarImg, infoBgImg, glowImg;
    Weak<Label> nameTxt, scoreLabelTxt, scoreTxt;
    Weak<Node> winnerRtf;
    Weak<Image> winnerImg;
    Weak<Image> leftBigStar, leftSmallStar, rightBigStar, rightSmallStar;
    Weak<Node> opponentChatObj;
    Weak<Label> opponentChatTxt;

    bool IsPlayer() const { return isPlayer_; }
    bool SideWon() const { return sideWon_; }

    void Setup(const Game& game, Player player);
    void Show(float delay, std::function<void()> onComplete = {});
    void ShowWinner(std::function<void()> onComplete = {});
    void ShowInfo(std::function<void()> onComplete = {});
    void ShowOpponentChat(const std::string& text);

  private:
    std::vector<Image*> Parts() const;

    bool isPlayer_ = false;
    bool sideWon_ = false;
};

class ScoreBoard : public GameBehaviour {
  public:
    Weak<Node> playerScore1Digit, playerScore2Digit, opponentScore1Digit, opponentScore2Digit;
    Weak<Label> playerScoreTxt1Digit, playerScoreTxt2Digit, opponentScoreTxt1Digit, opponentScoreTxt2Digit;

    void SetScore(int playerScore, int opponentScore);

  private:
    static void ShowSide(int value, Node* oneDigit, Node* twoDigits, Label* oneText, Label* twoText);
};

// Three text references of a round row; nothing fills them.
class RoundItem : public GameBehaviour {
  public:
    Weak<Label> idTxt, playerScore, opponentScore;
};

class ExpRatioSlider : public GameBehaviour {
  public:
    static constexpr int kMaxStops = 6;
    static constexpr float kFullFillSeconds = 2;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 0.1f;

    struct Threshold {
        int scoreDiff = 0;
        float sliderPosition = 0;
        Weak<Label> scoreDiffTxt;
        Weak<Image> cursorImg;
        Weak<Image> leftArrowImg, rightArrowImg;
        Weak<Image> ratioFlag;
    };

    Weak<Slider> slider;
    Weak<Label> scoreDiffTxt;
    std::vector<Threshold> thresholds;
    std::vector<Threshold> thresholds2;
    Sprite ratioSprite;
    Color normalColor = Color::White();
    Color unreachColor{1, 1, 1, 0.3f};

    int ScoreDiff() const { return scoreDiff_; }
    bool StopReached(int index) const { return thresholdStateList_.at(static_cast<std::size_t>(index)); }

    void SetSliderState(int maxMultiple);
    void SetScoreDiff(int scoreDiff);
    // Fills the bar (over up to 2 s after a win, at once after a loss) and reports the flag of
    // the highest offered stop whose difference was reached, or nullptr.
    void StartSliderAnim(bool playWin, std::function<void(Node* flag)> onComplete);
    static int ConvertScoreDiffToSliderValue(int scoreDiff);

  protected:
    void OnBegin() override;
    void OnRemove() override;

  private:
    void OnValueChanged(float value);
    static bool Offered(const Threshold& stop);

    int scoreDiff_ = 0;
    std::array<bool, kMaxStops> thresholdStateList_{};
    TweenHandle fill_;
};

}  // namespace pk
