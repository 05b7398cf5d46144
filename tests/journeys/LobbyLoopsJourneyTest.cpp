// The lobby's reward buttons draw the eye in place: the wheel hops and spins about its own middle
// and the video button squashes and hops on its spot, never swinging over the tiles above.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/drive/Driver.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/Node.h"
#include "support/CoinJourney.h"

namespace pk {
namespace {

Vec3 Middle(const Node& node) {
    const auto corners = node.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

float Width(const Node& node) {
    const auto corners = node.WorldCorners();
    return glm::length(corners[3] - corners[0]);
}

class LobbyLoops : public testing::Test {
  protected:
    void SetUp() override {
        driver = test::StartOn(folder, 3);
        ASSERT_TRUE(driver);
        // A returning player, so that the lobby shows with nothing over it.
        ASSERT_TRUE(driver->Execute("set player_is_rookie int 0").value("ok", false));
        ASSERT_TRUE(driver->Execute("until luckyWheelBtn 10").value("ok", false));
        driver->RunSeconds(1);
    }

    test::ScratchFolder folder;
    std::unique_ptr<Driver> driver;
};

TEST_F(LobbyLoops, TheRewardButtonsHopOnTheirOwnSpot) {
    struct Case {
        const char* button;
        bool spins;
    };
    // Each loop lasts 5.5 s; its hop rises 30 units, a quarter of the button.
    constexpr double kCycle = 6;
    constexpr float kHop = 0.25f;
    for (const Case c : {Case{"luckyWheelBtn", true}, Case{"videoBtn", false}}) {
        Node* button = driver->FindShown(c.button);
        ASSERT_TRUE(button) << c.button;
        const Vec3 rest = Middle(*button);
        const float width = Width(*button);
        float farthest = 0;
        float highest = 0;
        bool turned = false;
        for (int frame = 0; frame < static_cast<int>(kCycle / Driver::kFrame); ++frame) {
            driver->RunFrames(1);
            const Vec3 middle = Middle(*button);
            farthest = std::max(farthest, glm::length(middle - rest) / width);
            highest = std::max(highest, (middle.y - rest.y) / width);
            turned = turned || std::abs(button->WorldRotation().w) < 0.99f;
        }
        EXPECT_GT(highest, kHop / 2) << c.button << " never hopped";
        EXPECT_LE(farthest, kHop * 1.1f) << c.button << " left its spot";
        EXPECT_EQ(turned, c.spins) << c.button;
    }
}

// A video started from the lobby stops the loops; a wheel caught in its turn comes back upright.
TEST_F(LobbyLoops, AWheelStoppedInItsTurnRestsUpright) {
    Node* wheel = driver->FindShown("luckyWheelBtn");
    ASSERT_TRUE(wheel);
    const auto upright = [wheel] { return std::abs(wheel->WorldRotation().w) > 0.999f; };
    const auto aslant = [wheel] { return std::abs(wheel->WorldRotation().w) < 0.9f; };
    for (int frame = 0; frame < 400 && !aslant(); ++frame) driver->RunFrames(1);
    ASSERT_TRUE(aslant()) << "the wheel never turned";
    ASSERT_TRUE(driver->Execute("tap videoBtn").value("ok", false));
    driver->RunFrames(2);
    ASSERT_EQ(driver->Execute("screen")["dialogs"].size(), 0u);
    EXPECT_TRUE(upright()) << "rotation w " << wheel->WorldRotation().w;
}

}  // namespace
}  // namespace pk
