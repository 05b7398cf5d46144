#pragma once
// Layout pieces that the result screen and the level-up panels share: the balance counter and the
// level bar of their top corners, and texts and pictures placed by anchor.

#include <string>

#include "foundation/kit/Kit.h"

namespace pk {

class CoinCountView;
class ExpBar;
class Image;
class Label;

class MatchEndKit {
  public:
    static constexpr Vec2 kCounterSize{392, 96};
    static constexpr Vec2 kLevelBarSize{440, 104};

    // A text with its role's style, aligned as asked and shrinking to fit its box.
    static Label& Text(Node& parent, std::string name, TextRole role, Vec2 size, Vec2 at = anchor::Center,
                       Vec2 offset = {0, 0}, TextAlign align = TextAlign::Center);
    static Image& Picture(Node& parent, std::string name, const std::string& file, float height,
                          Vec2 offset = {0, 0});
    // The balance in an inset pill; flying coins travel under `flightLayer`.
    static CoinCountView& CoinCounter(Node& parent, Node& flightLayer);
    // The level line over the experience bar, with its gem.
    static ExpBar& LevelBar(Node& parent, Node& flightLayer);
};

}  // namespace pk
