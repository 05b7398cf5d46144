#pragma once
// A round's experience items, each with its score, flown from the rows into the level bar. It
// closes by itself once the bar has filled. No match opens it.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/dialog/BaseDialog.h"

namespace pk {

class ExpBar;
class IExpCalculator;
class Label;

class LevelExpDialog : public BaseDialog {
  public:
    static constexpr int kMaxRows = 4;
    static constexpr float kPauseBeforeFlight = 0.8f;
    static constexpr float kPauseAfterFill = 1.0f;
    // Where the rows stand: the middle of the list and the distance from one row to the next.
    static constexpr float kListCentreY = 48;
    static constexpr float kRowStep = 104;

    std::array<Weak<Node>, kMaxRows> itemRows;
    std::array<Weak<Node>, kMaxRows> itemIcons;
    std::array<Weak<Label>, kMaxRows> itemNameTxt;
    std::array<Weak<Label>, kMaxRows> itemScoreTxt;
    Weak<ExpBar> expBar;

    // Lists the items and flies their scores into the bar; `then` runs once the dialog has gone,
    // however it was closed.
    void SetItems(const std::vector<IExpCalculator*>& items, std::function<void()> then);
    std::int64_t TotalExp() const { return total_; }

    static void RegisterTemplate();

  private:
    void FlyIntoBar(std::vector<const Node*> starts);

    std::int64_t total_ = 0;
};

}  // namespace pk
