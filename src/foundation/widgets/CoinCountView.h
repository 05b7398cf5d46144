#pragma once
// The balance counter. It shows the balance with its thousands grouped; when coins are won it
// flies up to five coin icons in from where the reward was shown and then counts up to the
// balance. The caller books the coins first, so the count ends on the balance the profile holds.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Label;

class CoinCountView : public GameBehaviour {
  public:
    static constexpr int kCountSteps = 10;
    static constexpr float kCountStepSeconds = 0.02f;
    static constexpr int kMaxIcons = 5;
    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kIconDelay = 0.05f;
    static constexpr int kPathSegments = 10;

    Weak<Node> rtf;      // parent of the flying copies
    Weak<Node> coinRtf;  // the counter's coin icon: the copies' model and target
    Weak<Label> coinCountTxt;
    bool autoUpdate = false;

    std::int64_t CoinCount() const { return coinCount_; }
    void SetCoinCount(std::int64_t n);
    void UpdateCoinCount();
    void SetAutoUpdate(bool on) { autoUpdate = on; }

    // Flies coins from `start` and counts from balance - add up to the balance, as read now;
    // `completeAction` runs when the count ends.
    void StartAddCoinAnim(const Node& start, std::int64_t add, std::function<void()> completeAction,
                          int type = 0);
    // Counts the shown number from `from` by `add` in ten steps after `delay` seconds of real time.
    void TextChangeAnime(std::int64_t from, std::int64_t add, float delay,
                         std::function<void()> completeAction);

    bool IsCounting() const { return counting_; }

    // Flies a copy of `icon` under `layer` from each of `starts`, at most kMaxIcons, in order, on
    // an arc bent towards the corner above the start, on real time; `onFirstLanded` runs when the
    // first copy lands, at once when none flies. The experience bar flies its icons the same way.
    static void FlyIcons(Node& layer, Node& icon, const std::vector<const Node*>& starts,
                         std::function<void()> onFirstLanded);
    // amount / per, between 1 and kMaxIcons.
    static int IconsFor(std::int64_t amount, std::int64_t per);

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRemove() override;

  private:
    void OnCoinUpdate(const CoinUpdateEvent&);
    static void FlyIcon(Node& layer, Node& icon, const Node& start, int index, std::function<void()> landed);

    std::int64_t coinCount_ = 0;
    bool counting_ = false;
    SequenceHandle countSeq_;
};

}  // namespace pk
