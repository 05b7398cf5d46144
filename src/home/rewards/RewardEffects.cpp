/*
 * Builds two ready-tuned particle emitters, each in a new child box of the given parent, and
 * returns a reference so that the caller can keep it or change its settings afterwards.
 */
#include "home/rewards/RewardEffects.h"

#include "foundation/kit/Kit.h"
#include "foundation/kit/KitArt.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {

ParticleSystem& RewardEffects::Sparkles(Node& parent, std::string name, Vec2 area, int perSecond) {
    ParticleSystem& p = Kit::Box(parent, std::move(name), area).AddComponent<ParticleSystem>();
    p.SetSprite(KitArt::Ui("sparkle.svg"));
    p.unscaledTime = true;
    p.looping = true;
    p.duration = 1;
    p.ratePerSecond = static_cast<float>(perSecond);
    // The cap leaves room to spare: at 12 a second and at most 1.6 s of life about 19 are alive,
    // against 48. A rate of 0 makes the cap 0 as well.
    p.maxParticles = 4 * perSecond;
    p.lifetime = {0.8f, 1.6f};
    p.startSpeed = {4, 16};
    p.startSize = {20, 44};
    p.startRotation = {0, 90};
    p.spread = 360;
    p.emitArea = area;
    p.colorOverLife = {{0, {1, 1, 1, 0}}, {0.3f, {1, 0.95f, 0.75f, 1}}, {1, {1, 0.9f, 0.6f, 0}}};
    p.sizeOverLife = {{0, 0.3f}, {0.4f, 1}, {1, 0.2f}};
    return p;
}

ParticleSystem& RewardEffects::CoinBurst(Node& parent, std::string name, int coins) {
    ParticleSystem& p = Kit::Box(parent, std::move(name), {8, 8}).AddComponent<ParticleSystem>();
    p.SetSprite(KitArt::Ui("coin.svg"));
    p.unscaledTime = true;
    p.looping = false;
    p.playOnActivate = false;
    p.duration = 0.2f;
    p.ratePerSecond = 0;
    p.bursts = {{0, coins}};
    p.maxParticles = coins;
    // Thrown straight up at 900, a coin turns after 900 / 1400 = 0.64 s, before the earliest fade
    // at 0.75 s.
    p.lifetime = {1.0f, 1.5f};
    p.startSpeed = {520, 900};
    p.startSize = {36, 60};
    p.startRotation = {-30, 30};
    p.direction = 90;
    p.spread = 110;
    p.gravity = {0, -1400};
    p.colorOverLife = {{0, Color::White()}, {0.75f, Color::White()}, {1, {1, 1, 1, 0}}};
    return p;
}

}  // namespace pk
