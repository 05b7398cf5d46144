/*
 * Checks the flight of coin icons from a start node to a target: the shape of the arc, the single
 * landing report and the removal of the icon. FlyIcons adds its icons to the layer, where Flying
 * finds them by name while the frames run.
 */
#include "foundation/widgets/CoinCountView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/WorldFixture.h"

namespace pk {
namespace {

class CoinFlightTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        layer = &scene->AddRoot("layer");
        start = &layer->AddChild("start");
        icon = &layer->AddChild("icon");
        start->SetLocalPosition({0, 0, 0});
        icon->SetLocalPosition({400, 400, 0});
        Frames(1);
    }
    // Looked up anew after every frame, because the icon disappears after landing; null means that
    // none is in the air.
    Node* Flying() const {
        for (std::size_t i = 0; i < layer->ChildCount(); ++i)
            if (layer->Child(i).Name() == "flyingIcon") return &layer->Child(i);
        return nullptr;
    }
    Node* layer = nullptr;
    Node* start = nullptr;
    Node* icon = nullptr;
};

// A line through the corner (0, 400) would touch it; the arc bent towards it comes no nearer
// than its middle, (100, 300), and still rises before it turns.
TEST_F(CoinFlightTest, IconsFlyAnArcBentTowardsTheCornerAboveTheStart) {
    bool landed = false;
    CoinCountView::FlyIcons(*layer, *icon, {start}, [&] { landed = true; });
    float nearest = 1e9f;
    bool rose = false;
    for (int frame = 0; frame < 64 && !landed; ++frame) {
        Frames(1);
        if (Node* flying = Flying()) {
            const Vec3 p = flying->LocalPosition();
            nearest = std::min(nearest, glm::length(Vec3{0, 400, 0} - p));
            // On the straight line x equals y, so x < y / 2 holds only for a path that climbs
            // first.
            rose = rose || (p.y > 100 && p.x < p.y / 2);
        }
    }
    EXPECT_TRUE(landed);
    // The expected distance is about 141. The straight line would come no nearer than 283, and a
    // path through the corner would reach 0.
    EXPECT_NEAR(nearest, glm::length(Vec3{100, 100, 0}), 8);
    EXPECT_TRUE(rose);
    Frames(1);
    EXPECT_EQ(Flying(), nullptr);
}

TEST_F(CoinFlightTest, OnlyTheFirstIconReportsItsLanding) {
    int landings = 0;
    CoinCountView::FlyIcons(*layer, *icon, std::vector<const Node*>(CoinCountView::IconsFor(1000, 10), start),
                            [&] { ++landings; });
    // Long enough for the last icon to land even at the largest count, so a second report would be
    // caught.
    RunSeconds(CoinCountView::kFlightSeconds + CoinCountView::kMaxIcons * CoinCountView::kIconDelay + 0.1f);
    EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace pk
