/*
 * Checks the toast's life: registration, fade-in, stay, fade-out and interruption by a new
 * message. Each test waits in real seconds to reach one of these phases, then reads the text, the
 * alpha and whether the message node is active.
 */
#include "foundation/widgets/GameToast.h"

#include <gtest/gtest.h>

#include "foundation/WorldFixture.h"
#include "foundation/base/GameContextLinks.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

class GameToastTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Node& canvas = scene->AddRoot("Canvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        toast = &GameToast::Create(canvas);
        Frames(1);
    }
    bool Shown() const { return toast->msgObj->ActiveSelf(); }
    GameToast* toast = nullptr;
};

TEST_F(GameToastTest, RegistersItselfForTheToastShortcuts) {
    EXPECT_EQ(GameContextLinks::Toast(), toast);
    GameBehaviour::Toast("Bid made", 1);
    Frames(2);
    EXPECT_EQ(toast->ShownText(), "Bid made");
}

TEST_F(GameToastTest, ANewMessageReplacesTheOldAndRestartsItsStayOnRealTime) {
    toast->ShowMsg("first", 2);
    Frames(2);
    EXPECT_TRUE(Shown());
    Time::SetTimeScale(0);  // a paused game does not stretch the toast
    RunSeconds(1);
    toast->ShowMsg("second", 2);
    // The first message would have ended 2 s after it was shown; now, at 2.9 s, the second still
    // stands because its own 2 s began with its call.
    RunSeconds(1.9f);
    EXPECT_EQ(toast->ShownText(), "second");
    RunSeconds(0.2f);  // the fade-out has begun
    EXPECT_TRUE(Shown());
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(toast->ShownText(), "");
}

TEST_F(GameToastTest, ShowingDuringTheFadeOutFadesInAgain) {
    toast->ShowMsg("first", 1);
    RunSeconds(1.25f);
    ASSERT_TRUE(Shown());
    // Makes sure that the fade-out is really under way, since the new message must interrupt it.
    ASSERT_LT(toast->msgTxt->Alpha(), 1);
    toast->ShowMsg("again", 1);
    RunSeconds(0.75f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(toast->msgTxt->Alpha(), 1);
    // The background returns to its own partial alpha, not to 1 like the text.
    EXPECT_NEAR(toast->msgObj->GetComponent<Image>()->Alpha(), GameToast::kBackgroundAlpha, 1e-4);
}

}  // namespace
}  // namespace pk
