/*
 * Simulates the particles in plain arrays and draws each of them as a quad of one shared mesh.
 * OnFrame passes the frame time to Simulate, which moves the living particles and then walks the
 * cycle clock, letting EmitForCycle turn each stretch of it into a count for Emit. BuildMesh later
 * reads the same list together with the colour and size keys, so code that changes the list must
 * mark the mesh dirty. Random values come from one running state, which makes the order of the
 * draws part of the result.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace pk {

namespace {

// Slack for counts taken from float times (0.7 × 10 must be 7).
constexpr float kCountSlack = 1e-3f;

// Total emitted since the cycle began. EmitForCycle subtracts two totals, so fractions need no
// carrying over: at 10 a second, 0.25 to 0.35 gives 3 - 2 = 1.
int EmittedBy(float rate, float time) {
    return static_cast<int>(std::floor(rate * time + kCountSlack));
}

// Keys must be sorted by time. Outside their range the nearest end key holds; between two keys the
// value is blended: scales 1 at 0 and 3 at 0.5 give 2 at 0.25.
template <class Key, class Value, class Get>
Value Evaluate(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float share = span <= 0 ? 1 : (t - keys[i - 1].time) / span;
            return Lerp(get(keys[i - 1]), get(keys[i]), share);
        }
    return get(keys.back());
}

}  // namespace

void ParticleSystem::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    SetMeshDirty();
}

void ParticleSystem::Reseed() {
    rng_ = seed;
}

// splitmix64: small, fast, and the same on every machine.
float ParticleSystem::Random(Range range) {
    rng_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = rng_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so unit lies in 0 to just under 1. A range with equal
    // ends still uses up a draw, which keeps the later draws in step.
    const float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return range.min + (range.max - range.min) * unit;
}

void ParticleSystem::Play() {
    // Only a start from idle with nothing alive repeats the sequence; a restart over living
    // particles goes on drawing from the current state.
    if (!playing_ && particles_.empty()) Reseed();
    playing_ = true;
    cycleTime_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    if (particles_.empty()) return;
    particles_.clear();
    SetMeshDirty();
}

void ParticleSystem::Emit(int count) {
    // At the maximum the rest of the count is dropped, not saved for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Particle p;
        // Braces evaluate left to right, so x is drawn before y on every compiler.
        p.position = {Random({-emitArea.x / 2, emitArea.x / 2}), Random({-emitArea.y / 2, emitArea.y / 2})};
        const float angle = (direction + Random({-spread / 2, spread / 2})) * kPi / 180;
        p.velocity = Random(startSpeed) * Vec2(std::cos(angle), std::sin(angle));
        p.age = 0;
        // The floor keeps age / lifetime from dividing by zero.
        p.lifetime = std::max(Random(lifetime), 1e-4f);
        p.size = Random(startSize);
        p.rotation = Random(startRotation);
        particles_.push_back(p);
    }
    if (count > 0) SetMeshDirty();
}

void ParticleSystem::EmitForCycle(float from, float to) {
    int count = EmittedBy(ratePerSecond, to) - EmittedBy(ratePerSecond, from);
    for (const Burst& burst : bursts)
        if (burst.time >= from && burst.time < to) count += burst.count;
    // The stretch includes its start and excludes its end, so a burst on the border of two steps
    // fires once. One timed at the cycle's end or later does not fire.
    Emit(count);
}

void ParticleSystem::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Dropping the dead here keeps the life share below 1 for whatever BuildMesh reads.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Existing particles move before new ones are emitted, so a newborn is first shown at age 0
    // and at its starting point.
    if (!particles_.empty()) {
        Advance(dt);
        SetMeshDirty();
    }
    // A zero duration would otherwise let the loop below run without using up any time.
    const float cycle = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float left = dt;
    // A step may cross the cycle's end, even several times. With a looping duration of 1, a clock
    // at 0.75 and dt 0.5, it emits for 0.75 to 1, then for 0 to 0.25, and leaves the clock at
    // 0.25.
    while (playing_ && left > 0) {
        const float to = std::min(from + left, cycle);
        EmitForCycle(from, to);
        left -= to - from;
        from = to;
        if (from < cycle) break;
        if (!looping) {
            playing_ = false;
        } else {
            from = 0;
        }
    }
    cycleTime_ = from;
}

Color ParticleSystem::ColorAt(float lifeShare) const {
    return Evaluate(colorOverLife, lifeShare, Color::White(), [](const ColorKey& k) { return k.color; });
}

float ParticleSystem::SizeScaleAt(float lifeShare) const {
    return Evaluate(sizeOverLife, lifeShare, 1.0f, [](const SizeKey& k) { return k.scale; });
}

void ParticleSystem::OnActivate() {
    Graphic::OnActivate();
    if (playOnActivate) Play();
}

// Particles left from before would pop back into view when the node shows again.
void ParticleSystem::OnDeactivate() {
    Stop();
    Clear();
    Graphic::OnDeactivate();
}

void ParticleSystem::OnFrame() {
    if (IsAlive()) Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::BuildMesh(MeshBuilder& mesh, const MeshContext& context) {
    const Vec2 natural = sprite_ ? sprite_.Size() : Vec2(1, 1);
    const float aspect = natural.x > 0 ? natural.y / natural.x : 1;
    float largest = 0;
    for (const Particle& p : particles_)
        largest = std::max(largest, p.size * SizeScaleAt(p.age / p.lifetime));
    // One raster for all, at the largest particle's size; its content part gives the uv.
    Rect uv{0, 0, 1, 1};
    if (sprite_ && largest > 0) {
        // Size means width; the height follows the sprite's aspect. A largest width of 20 at 2
        // pixels per unit asks for 40 pixels, and 20 in height for a sprite half as high as wide.
        const int pixels = static_cast<int>(std::ceil(largest * context.pixelsPerUnit));
        mesh.bitmap =
            sprite_.RasterFor(pixels, static_cast<int>(std::ceil(static_cast<float>(pixels) * aspect)));
        if (mesh.bitmap) uv = sprite_.ContentUv(*mesh.bitmap);
    }
    for (const Particle& p : particles_) {
        const float share = p.age / p.lifetime;
        const float width = p.size * SizeScaleAt(share);
        const Color color = startColor * ColorAt(share);  // the draw list applies the tint
        const float radians = p.rotation * kPi / 180;
        // Half the width and half the height, turned by the rotation; their sums and differences
        // give the four corners.
        const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * (width / 2);
        const Vec2 up = Vec2(-std::sin(radians), std::cos(radians)) * (width * aspect / 2);
        const auto at = [&](Vec2 offset, Vec2 u) { return Vertex{Vec3(p.position + offset, 0), color, u}; };
        mesh.AddQuad(at(-right - up, uv.Min()), at(-right + up, {uv.x, uv.y + uv.height}),
                     at(right + up, uv.Max()), at(right - up, {uv.x + uv.width, uv.y}));
    }
}

}  // namespace pk
