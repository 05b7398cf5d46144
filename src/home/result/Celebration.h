#pragma once
// The lights and particles that make a reward feel like one, shared by the result screen and the
// level-up chain: slowly turning rays behind the prize, a soft glow, confetti from above and a
// burst of sparkles where coins land. All on real time, so a paused table does not hold them.

#include <string>

#include "platform/scene/Node.h"

namespace pk {

class Image;
class ParticleSystem;

class Celebration {
  public:
    static constexpr float kRaySecondsPerTurn = 24;

    // Rays turning for as long as the node lives; `size` is their diameter.
    static Image& Rays(Node& parent, std::string name, float size);
    static Image& Glow(Node& parent, std::string name, float size, bool gold = true);
    // Confetti that falls over `width` from the parent's top edge when played; three colours.
    static Node& Confetti(Node& parent, std::string name, float width);
    // Sparkles thrown out from one point when played.
    static ParticleSystem& Sparkles(Node& parent, std::string name);
    // Plays every particle system under `node`, once.
    static void Play(Node& node);
};

}  // namespace pk
