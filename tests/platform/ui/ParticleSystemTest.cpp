/*
 * Drives one particle system with fixed steps and checks counts, start values, motion and mesh
 * against numbers worked out by hand. Most tests set public fields on the fixture's system, start
 * it with Play or Emit, and advance it through Simulate without running the world. The last test
 * runs world frames instead, because the choice between scaled and unscaled time is made there.
 * The world and the clock are global, so the fixture resets both after each test.
 */
#include "platform/ui/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

// Steps of an eighth of a second add up exactly in floating point.
constexpr float kStep = 0.125f;

class ParticleSystemTest : public testing::Test {
  protected:
    ParticleSystemTest() : node(World::Instance().CreateScene("particles").AddRoot("effect")) {
        particles = &node.AddComponent<ParticleSystem>();
        // With autoplay and the steady rate off, a test decides itself when emission starts and
        // can account for the particles it counts.
        particles->playOnActivate = false;
        particles->ratePerSecond = 0;
    }
    ~ParticleSystemTest() override {
        // A scene left in the world, or a time scale left at 0, would carry over into the next
        // test.
        World::Instance().Clear();
        Time::ResetForTests();
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) particles->Simulate(kStep);
    }

    Node& node;
    ParticleSystem* particles;
};

TEST_F(ParticleSystemTest, RateEmissionReachesASteadyCountSetByTheLifetime) {
    particles->ratePerSecond = 8;
    particles->lifetime = {1, 1};
    particles->Play();
    // Eight a second is one particle per step. The one born in step 1 reaches its lifetime of 1 s
    // in step 9 and is removed as a new one appears, so the count holds at 8.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8};
    for (int count : expected) {
        Run(1);
        EXPECT_EQ(particles->ParticleCount(), count);
    }
    for (const auto& p : particles->Particles()) EXPECT_LT(p.age, p.lifetime);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndLoop) {
    particles->bursts = {{0, 5}, {0.5f, 3}};
    particles->lifetime = {10, 10};
    particles->duration = 1;
    particles->Play();
    Run(1);
    EXPECT_EQ(particles->ParticleCount(), 5);
    Run(4);  // to 0.625 s
    EXPECT_EQ(particles->ParticleCount(), 8);
    Run(3);  // to the end of the cycle
    // The clock stands at exactly 1 s here, and the burst at time 0 of the next cycle has not
    // fired yet.
    EXPECT_EQ(particles->ParticleCount(), 8);
    Run(1);  // the next cycle starts with its burst
    EXPECT_EQ(particles->ParticleCount(), 13);
    particles->Simulate(3);  // one long step still fires every cycle's bursts
    // The step runs from 1.125 s to 4.125 s: the burst of 3 at 1.5 s, both bursts of the cycles
    // starting at 2 s and 3 s, then the 5 at 4 s. The lifetime of 10 s keeps all earlier particles
    // in the count.
    EXPECT_EQ(particles->ParticleCount(), 13 + 3 + 8 + 8 + 5);
}

TEST_F(ParticleSystemTest, AOneShotStopsEmittingAndDiesOut) {
    particles->looping = false;
    particles->duration = 1;
    particles->ratePerSecond = 8;
    particles->lifetime = {0.5f, 0.5f};
    particles->Play();
    Run(8);
    EXPECT_FALSE(particles->IsPlaying());
    // Emission ended at 1 s, and a lifetime of 0.5 s spans four steps, so only the last four
    // particles remain.
    EXPECT_EQ(particles->ParticleCount(), 4);
    Run(4);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, MaximumStopAndClear) {
    particles->maxParticles = 20;
    particles->bursts = {{0, 50}};
    particles->lifetime = {5, 5};
    particles->Play();
    Run(1);
    EXPECT_EQ(particles->ParticleCount(), 20);
    particles->Stop();
    particles->Simulate(1);  // a second cycle would burst again
    EXPECT_EQ(particles->ParticleCount(), 20);
    // A stopped system stays alive while particles are still in flight.
    EXPECT_TRUE(particles->IsAlive());
    particles->Clear();
    EXPECT_EQ(particles->ParticleCount(), 0);

    particles->Play();
    Run(1);
    node.SetActive(false);  // hidden: nothing is left to pop back later
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, StartValuesStayInTheirRangesAndASeedRepeats) {
    particles->lifetime = {0.5f, 2};
    particles->startSize = {10, 30};
    particles->startRotation = {-45, 45};
    particles->startSpeed = {50, 100};
    // Leaves room for all 200 emitted below, so the cap does not cut the sample.
    particles->maxParticles = 500;
    particles->direction = 90;
    particles->spread = 60;
    particles->Play();
    particles->Emit(200);
    for (const auto& p : particles->Particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 2);
        EXPECT_GE(p.size, 10);
        EXPECT_LE(p.size, 30);
        EXPECT_GE(p.rotation, -45);
        EXPECT_LE(p.rotation, 45);
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 50 - 1e-3f);
        EXPECT_LE(speed, 100 + 1e-3f);
        // Within 30 degrees of straight up.
        EXPECT_GE(p.velocity.y, speed * std::cos(kPi / 6) - 1e-3f);
    }
    // Held by value, since the system is cleared and refilled before the two runs are compared.
    const auto first = particles->Particles();
    particles->Clear();
    particles->Stop();
    particles->Play();
    particles->Emit(200);
    // Guards the calls to back and front below, which are undefined on an empty list.
    ASSERT_EQ(particles->ParticleCount(), 200);
    // Exact equality is meant: the last particle matches only if every random draw before it came
    // in the same order.
    EXPECT_EQ(particles->Particles().back().size, first.back().size);
    EXPECT_EQ(particles->Particles().front().velocity, first.front().velocity);
}

TEST_F(ParticleSystemTest, GravityBendsTheFlight) {
    particles->startSpeed = {100, 100};
    particles->direction = 90;
    particles->gravity = {0, -200};
    particles->lifetime = {5, 5};
    particles->Emit(1);
    // Gravity takes 200 × 0.125 = 25 off the speed per step, and the speed changes before the
    // position does. The height is therefore 150 × 0.125 = 18.75; moving first would give 31.25.
    Run(4);  // speeds 75, 50, 25, 0 after each step
    const auto& p = particles->Particles().front();
    EXPECT_FLOAT_EQ(p.position.y, (75 + 50 + 25 + 0) * kStep);
    EXPECT_NEAR(p.position.x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(p.age, 0.5f);
}

TEST_F(ParticleSystemTest, OneMeshColouredAndSizedOverLife) {
    particles->lifetime = {1, 1};
    particles->startSize = {20, 20};
    particles->startColor = Color::FromHex("#FF8000");
    particles->colorOverLife = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    particles->sizeOverLife = {{0, 1}, {0.5f, 2}, {1, 0}};
    particles->Emit(3);
    Run(4);  // half of the life
    EXPECT_FLOAT_EQ(particles->SizeScaleAt(0.5f), 2);
    // Halfway between the keys 2 at 0.5 and 0 at 1.
    EXPECT_FLOAT_EQ(particles->SizeScaleAt(0.75f), 1);
    const MeshBuilder& mesh = particles->Mesh({});
    // Three particles share one mesh, with four vertices and six indices each.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.indices.size(), 18u);
    const Vertex& v = mesh.vertices[0];
    EXPECT_FLOAT_EQ(v.color.r, 1);
    EXPECT_FLOAT_EQ(v.color.g, Color::FromHex("#FF8000").g);
    EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    // Unrotated: the corners are 40 apart, the start size doubled.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 40);
    EXPECT_EQ(mesh.bitmap, nullptr);  // no sprite: plain quads
}

TEST_F(ParticleSystemTest, ScaledTimeStopsWithTheGameUnscaledGoesOn) {
    particles->ratePerSecond = 8;
    particles->lifetime = {10, 10};
    // The fixture turned this off; here the world's frames have to start and advance the system,
    // not Simulate.
    particles->playOnActivate = true;
    auto& unscaled = node.AddChild("unscaled").AddComponent<ParticleSystem>();
    unscaled.ratePerSecond = 8;
    unscaled.lifetime = {10, 10};
    unscaled.unscaledTime = true;
    World::Instance().Frame(kStep);
    ASSERT_EQ(particles->ParticleCount(), 1);
    ASSERT_EQ(unscaled.ParticleCount(), 1);
    Time::SetTimeScale(0);
    for (int i = 0; i < 8; ++i) World::Instance().Frame(kStep);
    EXPECT_EQ(particles->ParticleCount(), 1);
    // One particle from the first frame and eight from the frames run at time scale 0.
    EXPECT_EQ(unscaled.ParticleCount(), 9);
}

}  // namespace
}  // namespace pk
