/*
 * Draws a level caption and a fill bar from three values kept together: the level, the experience
 * inside it and the experience it needs. UpdateExp loads them from the profile, and SetExp and
 * SetLevel override them. An award runs from StartAddExpAnim through the icon flight into
 * StartSliderAnim, which fills one level per tween and calls itself again until the end level is
 * reached. The stored completion action runs only after the last of these tweens.
 */
#include "home/ExpBar.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameData.h"
#include "foundation/kit/KitBar.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/PlayerLevelManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace pk {

// A carry below the need passes unchanged. With a need of 200, a carry of 250 becomes 190, so the
// bar stops at 95 percent instead of looking full without a level-up.
std::int64_t ExpBar::CappedCarry(std::int64_t carry, std::int64_t need) {
    if (carry < need) return carry;
    return static_cast<std::int64_t>(std::nearbyint(static_cast<float>(need) * 0.95f));
}

float ExpBar::Fill() const {
    const KitBar* bar = expSlider.Get();
    return bar ? bar->Value() : 0;
}

// The result is held to at least 1 because it becomes the divisor of the fill and of the tween
// times.
std::int64_t ExpBar::NeedOf(int level) const {
    if (needOfLevel) return std::max<std::int64_t>(1, needOfLevel(level));
    // A damaged stored level below 1 reads as the first level's need.
    return std::max<std::int64_t>(1, PlayerLevelManager::Instance().GetExpToLevelUp(std::max(level, 1)));
}

void ExpBar::UpdateExp() {
    const GameData& data = GameData::Instance();
    const int level = data.PlayerLevel();
    // After a level-up the bar starts one level back, so level 5 is shown as 4 and the animation
    // can climb to it. Level 1 has nothing below it and stays 1.
    level_ = data.levelHasUp && level > 1 ? level - 1 : (data.levelHasUp ? 1 : level);
    currentExp_ = collectStart ? data.PlayerExpThisLevel() : data.PlayerExp();
    expToLevelUp_ = NeedOf(level_);
    log::Info("[PlayerLevel] CurrentLevel[{}] CurrentExp[{}], ExpToLevelUp[{}]", level_, currentExp_,
              expToLevelUp_);
    Redraw();
}

void ExpBar::SetExp(std::int64_t currentExp, std::int64_t expToLevelUp) {
    currentExp_ = currentExp;
    expToLevelUp_ = std::max<std::int64_t>(1, expToLevelUp);
    Redraw();
}

void ExpBar::SetLevel(int level) {
    level_ = level;
    Redraw();
}

void ExpBar::Redraw() {
    if (Label* text = levelTxt.Get()) text->SetText(Language("level") + " " + std::to_string(level_));
    DrawFill(static_cast<float>(currentExp_));
}

// Takes the value to draw as an argument, so a tween can move the bar without changing
// currentExp_.
void ExpBar::DrawFill(float exp) {
    if (KitBar* bar = expSlider.Get()) bar->SetValue(exp / static_cast<float>(expToLevelUp_));
}

void ExpBar::StartAddExpAnim(const Node& start, std::int64_t exp, int endLevel,
                             std::function<void()> completeAction) {
    const int icons = CoinCountView::IconsFor(static_cast<std::int32_t>(exp), 100);
    StartAddExpAnim(std::vector<const Node*>(icons, &start), exp, endLevel, std::move(completeAction));
}

void ExpBar::StartAddExpAnim(const std::vector<const Node*>& starts, std::int64_t exp, int endLevel,
                             std::function<void()> completeAction) {
    // Returns before the action is stored, so completeAction does not run for an empty list.
    if (starts.empty()) return;
    onExpAddComplete_ = std::move(completeAction);
    Node* layer = rtf.Get();
    Node* icon = expRtf.Get();
    Weak<ExpBar> self(this);
    // The bar may be gone by the time the icons land, so the callback holds it weakly.
    auto fill = [self, exp, endLevel] {
        if (ExpBar* bar = self.Get()) bar->StartSliderAnim(exp, endLevel);
    };
    // Without a layer or an icon to copy there is no flight, and the fill starts at once so that
    // completeAction still follows.
    if (layer && icon)
        CoinCountView::FlyIcons(*layer, *icon, starts, fill);
    else
        fill();
}

void ExpBar::StartSliderAnim(std::int64_t exp, int endLevel) {
    log::Info("[PlayerLevel] exp: {}, {} to {}", exp, level_, endLevel);
    // Two fills running together would both write to the slider.
    SafeKill(fillTween_);
    Weak<ExpBar> self(this);
    const auto draw = [self](float value) {
        if (ExpBar* bar = self.Get()) bar->DrawFill(value);
    };
    // At 80 of 100 with 50 won, rest is 20 and the first tween takes 0.2 seconds. The carry of 30
    // then goes into the next level, which at a need of 200 fills to 30 in 0.15 seconds.
    if (level_ < endLevel) {
        const std::int64_t rest = expToLevelUp_ - currentExp_;
        const std::int64_t carry = exp - rest;
        const float seconds = static_cast<float>(rest) / static_cast<float>(expToLevelUp_);
        fillTween_ =
            Tweens::Value(static_cast<float>(currentExp_), static_cast<float>(expToLevelUp_), seconds, draw)
                .SetEase(Ease::Linear)
                .SetUnscaled()
                .SetOwner(GetNode().GetLifetime())
                .OnComplete([self, carry, endLevel] {
                    ExpBar* bar = self.Get();
                    if (!bar) return;
                    bar->level_ += 1;
                    bar->currentExp_ = 0;
                    bar->expToLevelUp_ = bar->NeedOf(bar->level_);
                    bar->Redraw();
                    // The carry is negative when endLevel lies further than the remaining
                    // experience reaches, so it is raised to 0 to keep the bar from running
                    // backwards. NeedOf must already have been read for the new level, since the
                    // cap depends on it.
                    bar->StartSliderAnim(CappedCarry(std::max<std::int64_t>(0, carry), bar->expToLevelUp_),
                                         endLevel);
                });
        return;
    }
    const float from = static_cast<float>(currentExp_);
    // The total is updated before the tween runs, so CurrentExp answers the final value while Fill
    // still reports the moving one.
    currentExp_ += exp;
    const float seconds = static_cast<float>(exp) / static_cast<float>(expToLevelUp_);
    fillTween_ = Tweens::Value(from, static_cast<float>(currentExp_), seconds, draw)
                     .SetEase(Ease::Linear)
                     .SetUnscaled()
                     .SetOwner(GetNode().GetLifetime())
                     .OnComplete([self] {
                         if (ExpBar* bar = self.Get()) SafeInvoke(bar->onExpAddComplete_);
                     });
}

void ExpBar::OnBegin() {
    UpdateExp();
}

void ExpBar::OnRemove() {
    SafeKill(fillTween_);
}

}  // namespace pk
