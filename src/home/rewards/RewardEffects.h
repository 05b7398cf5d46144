#pragma once
// The particles of the reward screens: a slow twinkle of sparkles around a prize, and a burst of
// coins that leap up and fall when a prize is won. Both run on real time, so that a paused game
// does not freeze them.

#include <string>

#include "platform/core/Math.h"

namespace pk {

class Node;
class ParticleSystem;

class RewardEffects {
  public:
    // Sparkles that twinkle anywhere in `area` about the node's centre, without end.
    static ParticleSystem& Sparkles(Node& parent, std::string name, Vec2 area, int perSecond = 12);
    // One burst of `coins` coins thrown up and out, falling back under gravity; Play() throws again.
    static ParticleSystem& CoinBurst(Node& parent, std::string name, int coins = 24);
};

}  // namespace pk
