#pragma once
// Icons that fly from where a reward was shown to the widget that books it: copies of the
// widget's own icon, on a curved path, on real time so that a paused game does not hold them.

#include <functional>
#include <vector>

#include "platform/scene/Node.h"

namespace pk {

class RewardFlight {
  public:
    static constexpr int kMaxIcons = 5;
    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kIconDelay = 0.05f;
    static constexpr int kPathSegments = 10;

    // Flies `icons` copies of `icon` under `layer` from `start` to `icon`; `onFirstLanded` runs
    // when the first copy arrives. Copies end with their flight.
    static void Fly(Node& layer, Node& icon, const Node& start, int icons,
                    std::function<void()> onFirstLanded);
    // One copy from each of `starts`, at most kMaxIcons, in order.
    static void Fly(Node& layer, Node& icon, const std::vector<const Node*>& starts,
                    std::function<void()> onFirstLanded);
    // amount / per, between 1 and kMaxIcons.
    static int IconsFor(std::int64_t amount, std::int64_t per);

  private:
    static void FlyOne(Node& layer, Node& icon, const Node& start, int index, std::function<void()> landed);
};

}  // namespace pk
