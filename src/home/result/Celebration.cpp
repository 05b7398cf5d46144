/*
 * Builds the rays, glow, confetti and sparkles for reward screens as nodes under a given parent.
 * Rays start turning as soon as they are made, whereas the particle systems stay still until Play
 * is called on their node or one above it. Confetti and Sparkles share one emitter setup and one
 * fade, and differ in their bursts, speeds and directions.
 */
#include "home/result/Celebration.h"

#include "foundation/kit/Kit.h"
#include "foundation/kit/KitArt.h"
#include "foundation/kit/KitStyle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {
namespace {

ParticleSystem& Emitter(Node& parent, std::string name) {
    Node& node = Kit::Box(parent, std::move(name), {0, 0});
    ParticleSystem& particles = node.AddComponent<ParticleSystem>();
    // Being made or activated must not set it off; Play does that, and without looping each call
    // gives one run.
    particles.playOnActivate = false;
    particles.looping = false;
    particles.unscaledTime = true;
    particles.SetSprite(KitArt::Ui("sparkle.svg"));
    return particles;
}

void FadeOut(ParticleSystem& particles, Color color) {
    Color clear = color;
    clear.a = 0;
    particles.startColor = color;
    // Keys are fractions of a particle's life, so one living 0.8 s starts to fade at 0.6 s. The
    // end colour keeps its red, green and blue, so only the opacity changes.
    particles.colorOverLife = {{0, color}, {0.75f, color}, {1, clear}};
}

}  // namespace

Image& Celebration::Rays(Node& parent, std::string name, float size) {
    Image& rays = Kit::Picture(parent, std::move(name), "light_rays.svg", size);
    rays.raycastTarget = false;
    // One turn in 24 s is 15 degrees a second. Linear easing keeps the speed equal across the seam
    // of the endless loop, and the owner ends the tween with the node.
    Tweens::Rotate(rays.GetNode(), {0, 0, -360}, kRaySecondsPerTurn, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetOwner(rays.GetNode().GetLifetime())
        .SetUnscaled();
    return rays;
}

Image& Celebration::Glow(Node& parent, std::string name, float size, bool gold) {
    Image& glow = Kit::Picture(parent, std::move(name), gold ? "glow_gold.svg" : "glow_blue.svg", size);
    glow.raycastTarget = false;
    return glow;
}

Node& Celebration::Confetti(Node& parent, std::string name, float width) {
    Node& group = Kit::Box(parent, std::move(name), {width, 0}, anchor::Top);
    const KitStyle& style = KitStyle::Main();
    const Color colors[] = {style.Named("gold"), style.Named("dangerLight"), Color::White()};
    std::uint32_t seed = 7;
    for (const Color& color : colors) {
        ParticleSystem& particles = Emitter(group, "confetti");
        particles.maxParticles = 60;
        particles.ratePerSecond = 0;
        // With a rate of 0 only the bursts emit: 24 + 16 = 40 pieces per colour, under the cap of
        // 60, and 120 in all. The second burst at 0.35 s has to stay inside the 0.8 s duration.
        particles.bursts = {{0, 24}, {0.35f, 16}};
        particles.duration = 0.8f;
        particles.lifetime = {2.2f, 3.2f};
        particles.startSpeed = {80, 260};
        particles.startSize = {18, 34};
        particles.startRotation = {0, 360};
        particles.direction = -90;
        particles.spread = 50;
        particles.emitArea = {width, 10};
        particles.gravity = {0, -220};
        // Seeds 7, 8 and 9 give each colour its own scatter, so the three do not fall in the same
        // pattern.
        particles.seed = seed++;
        FadeOut(particles, color);
    }
    return group;
}

// Callers may retune the returned system before playing it; one that adds bursts has to raise the
// cap of 40 to match.
ParticleSystem& Celebration::Sparkles(Node& parent, std::string name) {
    ParticleSystem& particles = Emitter(parent, std::move(name));
    particles.maxParticles = 40;
    particles.ratePerSecond = 0;
    particles.bursts = {{0, 18}};
    particles.duration = 0.5f;
    particles.lifetime = {0.45f, 0.8f};
    particles.startSpeed = {120, 320};
    particles.startSize = {14, 30};
    particles.spread = 360;
    particles.sizeOverLife = {{0, 1}, {1, 0.2f}};
    FadeOut(particles, KitStyle::Main().Named("goldLight"));
    return particles;
}

void Celebration::Play(Node& node) {
    if (ParticleSystem* particles = node.GetComponent<ParticleSystem>()) {
        // Clearing first removes particles left from an earlier run, so a repeated call starts
        // afresh. The walk covers the node itself and then its children at every depth.
        particles->Clear();
        particles->Play();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Play(node.Child(i));
}

}  // namespace pk
