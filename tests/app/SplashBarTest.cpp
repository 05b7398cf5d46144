/*
 * Checks the splash's loading bar twice: first the bare mapping from load progress to position,
 * then the bar's path over a real start, sampled frame by frame until the splash removes itself.
 */
#include "app/SplashScene.h"

#include <gtest/gtest.h>

#include "app/BootFixture.h"
#include "platform/scene/Node.h"

namespace pk {
namespace {

TEST(SplashBarTest, TheTargetFollowsTheLoadInTwoHalves) {
    // Progress 0 to 0.9 covers -900 to -450, so 0.45 gives -675; the last tenth covers the other
    // 450, so 0.95 gives -225. Progress outside 0 to 1 is clamped.
    const std::pair<float, float> cases[] = {{-0.2f, -900}, {0, -900},    {0.45f, -675}, {0.9f, -450},
                                             {0.95f, -225}, {0.99f, -45}, {1.2f, 0}};
    for (auto [progress, target] : cases)
        EXPECT_NEAR(SplashScene::BarTarget(progress), target, 0.01f) << progress;
}

class SplashBarBootTest : public test::BootTest {};

// Over a real start the bar only fills, ends full, and then the splash is gone.
TEST_F(SplashBarBootTest, TheBarFillsMonotonicallyAndTheSplashLeavesWhenItIsFull) {
    Driver& game = Launch();
    Node* splash = game.FindShown("Splash");
    ASSERT_TRUE(splash);
    // The splash goes away inside the loop, so the handle is tested again after each frame before
    // it is read.
    Weak<SplashScene> bar(splash->GetComponent<SplashScene>());
    std::vector<float> positions{bar->BarPosition()};
    for (int frame = 0; frame < 120 && bar; ++frame) {
        game.RunFrames(1);
        if (bar) positions.push_back(bar->BarPosition());
    }
    ASSERT_FALSE(bar) << "still on the splash after two seconds";
    EXPECT_EQ(positions.front(), SplashScene::kEmpty);
    EXPECT_NEAR(positions.back(), 0, 0.1f);
    for (std::size_t i = 1; i < positions.size(); ++i) EXPECT_GE(positions[i], positions[i - 1]) << i;
    EXPECT_GT(positions.size(), 10u) << "the bar is seen moving";
    EXPECT_TRUE(game.FindShown("HomeCanvas/background"));
}

}  // namespace
}  // namespace pk
