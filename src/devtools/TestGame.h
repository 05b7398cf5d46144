#pragma once
// The test-match launcher: a panel on which a developer types the dealer, the thirteen cards of
// every seat, a target score and, if he likes, the bids that the bid evaluation must return for
// some seats; its start button plays a three-round match on that deal. In test mode it also
// cycles the experience multiplier of matches.

#include <array>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "model/Card.h"
#include "platform/core/Weak.h"

namespace pk {

class Button;
class InputField;
class Label;
class Node;
class Toggle;

class TestGame : public SceneSingleton<TestGame> {
  public:
    static constexpr std::array<int, 7> kExpRatios{1, 3, 5, 10, 30, 50, 100};
    // The match length of every test match: three rounds.
    static constexpr int kMode = 3;

    // Set by the layout.
    Weak<Button> open, start, expLeft, expRight;
    Weak<Node> panel;
    std::array<Weak<Toggle>, 4> dealers;
    std::array<Weak<InputField>, 4> bids;
    std::vector<Weak<Toggle>> gameMode;
    Weak<InputField> targetScore;
    std::array<Weak<InputField>, 4> gameCards;
    Weak<Label> expText;
    // Where a start that cannot go ahead says why.
    Weak<Label> statusText;

    // Re-reads every input. Empty when all of it was read; else why it stopped, and the values
    // after that point keep what they held.
    std::string UpdateValue();
    // The start button: reads the inputs and, when they make a deal, plays it.
    void StartTestMatch();
    void StepExpRatio(int step);

    Player Dealer() const { return dealer_; }
    const std::array<int, 4>& Bids() const { return bids_; }
    int Mode() const { return mode_; }
    int TargetScore() const { return targetScore_; }
    const std::array<int, 52>& Cards() const { return cards_; }
    bool IsTestGame() const { return isTestGame_; }
    int ExpRatio() const { return kExpRatios[expRatioIndex_]; }
    const std::string& Status() const { return status_; }

    // The remainder of value by mod, made non-negative.
    static int Mod(int value, int mod);

  protected:
    void OnCreate() override;
    void OnActivate() override;

  private:
    void ShowStatus(std::string text);
    std::string Refusal() const;
    static std::string OpenDialogRefusal();

    Player dealer_ = Player::Opponent1;
    std::array<int, 4> bids_{-1, -1, -1, -1};
    int mode_ = kMode;
    int targetScore_ = 0;
    std::array<int, 52> cards_{};
    std::array<std::vector<int>, 4> hands_;
    bool isTestGame_ = false;
    int expRatioIndex_ = 0;
    std::string status_;
};

}  // namespace pk
