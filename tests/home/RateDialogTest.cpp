/*
 * Checks the star prompt: its intro, its moving face, the choice it reports and the flags it
 * leaves in RtStrategy. The buttons are locked until the intro is over, so most tests run 2.2
 * seconds before they press. A fifth star finishes the prompt at once, while fewer stars bring up
 * the feedback button; cancel, five stars and feedback each send an event with the choice as its
 * first parameter. RtStrategy outlives a test, which is why SetUp clears its flags.
 */
#include <gtest/gtest.h>

#include "foundation/AnalyticsSink.h"
#include "home/HomeDialogFixture.h"
#include "home/rate/EmotionAnime.h"
#include "home/rate/RtDialogs.h"
#include "home/rate/RtStrategy.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

// Keeps copies of the events for reading later. The sink is set by pointer, so TearDown has to
// withdraw it before this object goes.
struct Sent : AnalyticsSink {
    std::vector<std::pair<std::string, AnalyticsParams>> events;
    void SendEvent(const std::string& name, const AnalyticsParams& params) override {
        events.emplace_back(name, params);
    }
};

class RateDialogTest : public test::HomeDialogTest {
  protected:
    void SetUp() override {
        HomeDialogTest::SetUp();
        AnalyticsSink::Set(&sent);
        RtStrategy::Instance().SetHasRated(false);
        RtStrategy::Instance().SetUserSuggested(false);
    }
    void TearDown() override {
        AnalyticsSink::Set(nullptr);
        HomeDialogTest::TearDown();
    }
    // Needs at least one event, since back() on an empty vector is undefined.
    std::string LastChoice() const { return std::get<std::string>(sent.events.back().second.at(0).second); }
    Sent sent;
};

// The prompt opens over the table with game time held at 0: the intro and the face still move.
TEST_F(RateDialogTest, TheIntroAndTheFacePlayWhileGameTimeIsPaused) {
    RtDialogHighStars* dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    // As the dialog host holds it over the table.
    Time::SetTimeScale(0);
    EXPECT_TRUE(dialog->IntroRunning());
    EXPECT_FALSE(dialog->cancelBtn->Interactable());
    Node& eye = *dialog->emotionAnime->eyeLeft;
    Node& brow = *dialog->emotionAnime->browLeft;
    // Taken before time runs, because the brow rests at a place other than 0 and only a difference
    // shows that it moves.
    const float browStart = brow.AnchoredPosition().y;
    RunSeconds(0.05f);
    EXPECT_NE(eye.LocalEulerAngles().z, 0.0f);
    EXPECT_NE(brow.AnchoredPosition().y, browStart);
    // Together with the step above this makes 2.15 seconds, enough for the intro to end.
    RunSeconds(2.1f);
    EXPECT_FALSE(dialog->IntroRunning());
    EXPECT_TRUE(dialog->cancelBtn->Interactable());
    EXPECT_TRUE(dialog->starBtns[0]->Interactable());
    EXPECT_TRUE(dialog->emotionAnime->Playing());
}

TEST_F(RateDialogTest, StoppingTheFaceLeavesItsPartsWhereTheyStand) {
    RtDialogHighStars* dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    // Lets the face leave its resting pose first, so that stopping means holding a pose in the
    // middle of a move.
    RunSeconds(0.05f);
    EmotionAnime& face = *dialog->emotionAnime;
    face.StopEmotionAnime();
    const float angle = face.eyeLeft->LocalEulerAngles().z;
    RunSeconds(0.3f);
    EXPECT_FALSE(face.Playing());
    EXPECT_FLOAT_EQ(face.eyeLeft->LocalEulerAngles().z, angle);
}

TEST_F(RateDialogTest, CancelReportsNotNowBeforeAStarAndCancelAfterOne) {
    RtDialogHighStars* dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(2.2f);
    // Buttons count from 0, so index 1 is the second star: images 0 and 1 light up and image 2
    // stays dark.
    dialog->starBtns[1]->onClick.Invoke();
    EXPECT_EQ(dialog->stars, 2);
    EXPECT_TRUE(dialog->feedBackBtn->GetNode().ActiveSelf());
    EXPECT_TRUE(dialog->starImgs[1]->Enabled());
    EXPECT_FALSE(dialog->starImgs[2]->Enabled());
    dialog->cancelBtn->onClick.Invoke();
    EXPECT_EQ(LastChoice(), "cancel");
    EXPECT_EQ(KeyValueStore::Main().GetInt("Popover-Rate"), 1);
    EXPECT_FALSE(RtStrategy::Instance().GetHasRated());
    // Gives the first prompt time to close before the same class is opened again.
    RunSeconds(1);

    dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(2.2f);
    dialog->cancelBtn->onClick.Invoke();
    EXPECT_EQ(LastChoice(), "notnow");
    // The second parameter has reached 2 with the second prompt, in step with the count stored
    // after the first.
    EXPECT_EQ(std::get<std::int64_t>(sent.events.back().second.at(1).second), 2);
}

TEST_F(RateDialogTest, FiveStarsOrFeedbackMarkThePlayerAsRated) {
    RtDialogHighStars* dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(2.2f);
    dialog->starBtns[4]->onClick.Invoke();
    EXPECT_EQ(LastChoice(), "5star");
    // The flag is read only after this wait; the feedback half below shows that it is not yet set
    // at the press.
    RunSeconds(1);
    EXPECT_TRUE(RtStrategy::Instance().GetHasRated());
    EXPECT_EQ(BaseDialog::Opened<RtDialogHighStars>(), nullptr);

    // Cleared again, or the five stars above would make the second half pass by themselves.
    RtStrategy::Instance().SetHasRated(false);
    dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    RunSeconds(2.2f);
    dialog->starBtns[2]->onClick.Invoke();
    dialog->feedBackBtn->onClick.Invoke();
    EXPECT_EQ(LastChoice(), "feedback");
    EXPECT_FALSE(RtStrategy::Instance().GetHasRated());
    RunSeconds(1);
    EXPECT_TRUE(RtStrategy::Instance().GetHasRated());
    EXPECT_TRUE(RtStrategy::Instance().GetUserSuggested());
}

TEST_F(RateDialogTest, StarsBeforeTheIntroEndsAreIgnored) {
    RtDialogHighStars* dialog = Open<RtDialogHighStars>();
    ASSERT_NE(dialog, nullptr);
    // Calls the handler directly, past the locked button, so the handler itself has to refuse a
    // star during the intro.
    dialog->OnStarTapped(4);
    EXPECT_EQ(dialog->stars, 0);
    EXPECT_TRUE(sent.events.empty());
}

}  // namespace
}  // namespace pk
