#pragma once
// Particles for the interface, drawn as one mesh in the node's space. They are emitted at a rate
// and in bursts over a cycle of `duration` seconds, fly off at a start speed within a spread of
// directions, fall under gravity, and change colour and size over their life. The same seed gives
// the same particles.

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Graphic.h"

namespace pk {

class ParticleSystem : public Cloneable<ParticleSystem, Graphic> {
  public:
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    struct ColorKey {
        float time;  // share of the life, 0 to 1
        Color color;
    };
    struct SizeKey {
        float time;   // share of the life, 0 to 1
        float scale;  // times the start size
    };
    struct Particle {
        Vec2 position;  // local space of the node
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;  // degrees
    };

    ParticleSystem() { raycastTarget = false; }

    float duration = 1;
    bool looping = true;
    bool playOnActivate = true;
    bool unscaledTime = false;
    int maxParticles = 100;

    float ratePerSecond = 10;
    std::vector<Burst> bursts;

    Range lifetime{1, 1};
    Range startSpeed{100, 100};  // design units a second
    Range startSize{20, 20};     // design units
    Range startRotation{0, 0};   // degrees
    float direction = 90;        // degrees, 0 along +x, 90 up
    float spread = 0;            // degrees around the direction, in all
    Vec2 emitArea{0, 0};         // particles start anywhere in this box about the pivot
    Vec2 gravity{0, 0};          // design units a second squared
    Color startColor = Color::White();
    std::vector<ColorKey> colorOverLife;  // empty: the start colour throughout
    std::vector<SizeKey> sizeOverLife;    // empty: the start size throughout
    std::uint32_t seed = 1;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    // Starts (or restarts) the cycle; particles already alive go on.
    void Play();
    // Stops emitting; the particles alive finish their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Emits now, whether playing or not (up to the maximum).
    void Emit(int count);
    // Advances dt seconds: ages and moves the particles, then emits what the cycle asks for.
    void Simulate(float dt);

    Color ColorAt(float lifeShare) const;
    float SizeScaleAt(float lifeShare) const;

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

  private:
    void Advance(float dt);
    void EmitForCycle(float from, float to);
    float Random(Range range);
    void Reseed();

    Sprite sprite_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    std::uint64_t rng_ = 0;
};

}  // namespace pk
