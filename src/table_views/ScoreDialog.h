#pragma once
// The dialog after every round: the four seats with name and picture, every round's result so far
// and the match totals, played in line by line, and one Continue button, which shows once the
// lines are in. What follows Continue is the table's to decide.

#include <array>
#include <functional>
#include <vector>

#include "foundation/dialog/BaseDialog.h"
#include "model/Card.h"
#include "platform/core/Weak.h"

namespace pk {

class Button;
class CanvasGroup;
class Image;
class Label;

struct ScoreLine {
    std::array<Weak<Label>, 4> playerScoreText;
};

struct ScoreCircle {
    std::array<Weak<Image>, 4> negCircle;
};

class ScoreDialog : public BaseDialog {
  public:
    static constexpr int kLines = 5;
    static constexpr float kFirstPause = 0.3f;
    static constexpr float kLinePause = 0.15f;
    static constexpr float kLineFade = 0.5f;
    static constexpr float kLineRise = 10;

    Weak<Button> continueBtn, soloPreBtn, soloPostBtn;
    Weak<CanvasGroup> continueBtnGroup;
    Weak<Node> boardRT, soloPanel;
    Weak<Label> soloHead, soloRoundText;
    std::array<Weak<Label>, 4> soloPlayerName, soloPlayerTotalScore;
    std::array<Weak<Image>, 4> soloPlayerHead;
    std::array<ScoreLine, kLines> roundScores;
    std::array<ScoreCircle, kLines> roundCircle;
    // The lines' groups in display order: the rounds, then the totals.
    std::vector<Weak<CanvasGroup>> soloLines;
    // The containers of the lines of rounds 4 and 5.
    std::array<Weak<Node>, 2> laterRounds;
    std::array<Weak<Label>, kLines> roundItemText;
    int curRound = 1;
    float round3BoardHeight = 720;
    float round5BoardHeight = 920;

    void Show();
    void OnContinue(std::function<void()> action);
    void PreRound();
    void PostRound();
    void Continue();

    // The seat shown in slot k: the human, then the bots in the order of play.
    static Player SeatOfSlot(int slot) { return Seat(3 - slot); }
    bool LinesDone() const { return linesDone_; }

    static void RegisterTemplate();

  protected:
    void OnCreate() override;

  private:
    void FillSlots();
    void SpreadLines(int rounds, float boardHeight);
    void FitAboveBanner(float boardHeight);
    void PlayLines();
    void FadeLine(std::size_t index);

    std::vector<std::function<void()>> onContinue_;
    std::vector<std::size_t> shownLines_;
    bool linesDone_ = false;
};

}  // namespace pk
