#pragma once
// The level line and the experience inside the level. When experience is won it flies up to five
// icons to the bar and fills it, carrying over as many level-ups as the experience reaches. The
// caller books the experience; the bar only shows it.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class KitBar;
class Label;

class ExpBar : public GameBehaviour {
  public:
    using NeedOfLevel = std::function<std::int64_t(int level)>;

    Weak<Node> rtf;     // parent of the flying copies
    Weak<Node> expRtf;  // the bar's icon: the copies' model and target
    Weak<KitBar> expSlider;
    Weak<Label> levelTxt;
    // Show the experience as it was before the last match (the profile's PlayerExpThisLevel), for a
    // bar that then fills with what the match won; otherwise the experience the player has now.
    bool collectStart = false;
    // The experience that leaves a level; the game's level curve unless set.
    NeedOfLevel needOfLevel;

    int Level() const { return level_; }
    std::int64_t CurrentExp() const { return currentExp_; }
    std::int64_t ExpToLevelUp() const { return expToLevelUp_; }
    // The bar's fill, 0 to 1, as drawn now.
    float Fill() const;

    void UpdateExp();
    void SetExp(std::int64_t currentExp, std::int64_t expToLevelUp);
    void SetLevel(int level);
    // Flies `exp` from `start` and fills the bar up to `endLevel`; `completeAction` runs when the
    // bar stops.
    void StartAddExpAnim(const Node& start, std::int64_t exp, int endLevel,
                         std::function<void()> completeAction);
    // The same with one icon from each of `starts`, at most five; with none nothing happens.
    void StartAddExpAnim(const std::vector<const Node*>& starts, std::int64_t exp, int endLevel,
                         std::function<void()> completeAction);
    // The fill alone, with no flight.
    void StartSliderAnim(std::int64_t exp, int endLevel);

    // What a carry into a level is cut to when it would fill that level too.
    static std::int64_t CappedCarry(std::int64_t carry, std::int64_t need);

    // The experience that leaves `level`, at least 1.
    std::int64_t NeedOf(int level) const;

  protected:
    void OnBegin() override;
    void OnRemove() override;

  private:
    void Redraw();
    void DrawFill(float exp);

    int level_ = 1;
    std::int64_t currentExp_ = 0;
    std::int64_t expToLevelUp_ = 1;
    std::function<void()> onExpAddComplete_;
    TweenHandle fillTween_;
};

}  // namespace pk
