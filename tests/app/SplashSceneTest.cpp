// The splash as the player meets it: the launch records and reports of a whole start.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/BootFixture.h"
#include "app/GameApp.h"
#include "bots/Bot.h"
#include "foundation/HomeSceneState.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

using test::BootTest;

// The day must be written as YYYY-MM-DD, since the parse result is dereferenced unchecked.
std::int64_t Midnight(const char* day) {
    return *Clock::ParseIso(std::string(day) + "T00:00:00");
}

class SplashSceneTest : public BootTest {
  protected:
    KeyValueStore& Store() { return KeyValueStore::Main(); }
    bool Shown(const std::string& name) { return driver->FindShown(name) != nullptr; }
};

TEST_F(SplashSceneTest, TheFirstStartRecordsTheVersionAndReportsTheOpen) {
    Launch("2026-12-20T10:00:00");
    ASSERT_TRUE(Shown("Splash/logo"));
    ASSERT_TRUE(Run("wait 2")["ok"]);
    EXPECT_FALSE(Shown("Splash/logo")) << "the splash removes itself";
    EXPECT_TRUE(Shown("HomeCanvas/HomeScene/background"));
    EXPECT_FALSE(HomeSceneState::sceneLoading);

    // The whole list is compared, so an extra event or another order fails too. "User-open-first"
    // belongs to the first start alone; the next test expects the list without it.
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"User-open-first", "UserInfo-open-all", "Launch"}));
    EXPECT_EQ(sink.Last("UserInfo-open-all")->Int("Day"), 0);
    // An empty store starts with 500 coins, a round hundred, so rounding does not show here; the
    // next test covers it with 1234.
    EXPECT_EQ(sink.Last("UserInfo-open-all")->Int("Account"), 500);
    // With no earlier absence on record the interval is 0.
    EXPECT_EQ(sink.Last("Launch")->Int("Interval"), 0);
    EXPECT_EQ(sink.Last("Launch")->Int("Hot"), 0);
    EXPECT_EQ(Store().GetText("Norvane.Version.InstallVersion"), PIKORA_VERSION);
    EXPECT_EQ(Store().GetText("Norvane.Version.CurrentVersion"), PIKORA_VERSION);
    EXPECT_EQ(Store().GetInt("Norvane.SoldLaunchCount"), 1);
    EXPECT_EQ(Store().GetInt("Norvane.FirstOpen"), 0);
    // The day is stored as the time of its midnight, in decimal text, and not as the 10:00 at
    // which the game started.
    EXPECT_EQ(Store().GetText("Norvane.FirstOpenDay"), std::to_string(Midnight("2026-12-20")));
    EXPECT_EQ(Store().GetText("Norvane.LastOpenDay"), std::to_string(Midnight("2026-12-20")));
    EXPECT_EQ(Store().GetInt("key_launch_app_count"), 1);
    EXPECT_GE(Bot::BOT_NAME_MALE.size(), 40u) << "the bot names reached the seats";
    EXPECT_GE(Bot::BOT_NAME_FEMALE.size(), 40u);
}

TEST_F(SplashSceneTest, LaterStartsReportTheAbsenceTheDaysAndTheRoundedBalance) {
    Launch("2026-12-20T10:00:00");
    Run("wait 1");
    // Puts the balance straight into the store, where the next start reads it and reports 1200.
    Run("set coin_count_long text 1234");
    // The absence starts here, at about 10:00:01, so the start at 10:10:01 reports about 600
    // seconds.
    Run("pause");
    Quit();

    // The sink belongs to the fixture and outlives the driver, so the first start's events must go
    // before the exact list is compared.
    sink.sent.clear();
    Launch("2026-12-20T10:10:01");
    Run("wait 1");
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"UserInfo-open-all", "Launch"}));
    EXPECT_EQ(sink.Last("UserInfo-open-all")->Int("Account"), 1200);
    EXPECT_EQ(sink.Last("UserInfo-open-all")->Int("Day"), 0);
    EXPECT_NEAR(sink.Last("Launch")->Int("Interval"), 600, 1);
    Quit();

    // The sink is not cleared this time: Last searches from the newest event, so it finds this
    // start's report.
    Launch("2026-12-22T08:00:00");
    Run("wait 1");
    // The day count runs downwards: a start on the 22nd, two days after the first on the 20th,
    // reports -2.
    EXPECT_EQ(sink.Last("UserInfo-open-all")->Int("Day"), -2);
    EXPECT_EQ(Store().GetInt("Norvane.SoldLaunchCount"), 3);
    EXPECT_EQ(Store().GetText("Norvane.FirstOpenDay"), std::to_string(Midnight("2026-12-20")));
}

TEST_F(SplashSceneTest, LeavingAndReturningReportTheTimeAway) {
    Launch();
    Run("wait 1");
    Run("pause");
    ASSERT_TRUE(sink.Last("Exit-Game"));
    // No match has been started, so the state is 0.
    EXPECT_EQ(sink.Last("Exit-Game")->Int("Game-State"), 0);
    // The clock is moved by command while the app is paused, so the interval can be compared
    // exactly.
    Run("clock 75");
    Run("resume");
    const test::SentEvent* back = sink.Last("Launch");
    // Hot is 1 for a return to the running app and 0 for a fresh start.
    EXPECT_EQ(back->Int("Hot"), 1);
    EXPECT_EQ(back->Int("Interval"), 75);
}

// On the desktop the player leaves by closing the window, which reports no loss of focus: the
// next start counts the time away from the close, not from an earlier absence.
TEST_F(SplashSceneTest, ClosingTheWindowIsLeavingTheApp) {
    Launch("2026-12-20T10:00:00");
    Run("wait 1");
    // A complete absence of 60 seconds comes first, leaving an old leaving time that the later
    // start must not count from.
    Run("pause");
    Run("clock 60");
    Run("resume");
    Run("clock 3600");
    Run("wait 1");
    // The pause above has already sent an Exit-Game; without this clearing the check after Quit
    // would find that one.
    sink.sent.clear();
    Quit();
    ASSERT_TRUE(sink.Last("Exit-Game")) << "closing the window leaves the app";
    EXPECT_EQ(sink.Last("Exit-Game")->Int("Game-State"), 0);

    sink.sent.clear();
    Launch("2026-12-20T11:11:02");
    Run("wait 1");
    ASSERT_TRUE(sink.Last("Launch"));
    EXPECT_EQ(sink.Last("Launch")->Int("Hot"), 0);
    // The close came at about 11:01:02, hence 600 seconds. Counted from the first pause at
    // 10:00:01 it would be 4261.
    EXPECT_NEAR(sink.Last("Launch")->Int("Interval"), 600, 2);

    // Closed while away: the absence began at the pause, and it is reported once.
    Run("pause");
    Run("clock 120");
    // Cleared after the pause has reported the leaving, so the empty list below shows that closing
    // adds no second report.
    sink.sent.clear();
    Quit();
    EXPECT_EQ(sink.Names(), std::vector<std::string>{});
    Launch("2026-12-20T11:23:03");
    Run("wait 1");
    // 120 seconds pass between pause and close and 600 from there to the start: 720 counts from
    // the pause, 600 would count from the close.
    EXPECT_NEAR(sink.Last("Launch")->Int("Interval"), 720, 2);
}

TEST_F(SplashSceneTest, AnUpdateOverPlayedRoundsRecordsTheFirstVersionAndOwedCoinsArePaid) {
    {
        // The inner block closes this store before the game opens the same file.
        KeyValueStore before((data / "store.db").string());
        // Rounds played but no version recorded: that is how the start knows an older
        // installation, and it records 1.0.0 as the installed version.
        before.SetInt("RoundCountKey.Round5", 2);
        before.SetText("coins_owed", "300");
        before.SetText("coins_owed_reason", "match");
        ASSERT_TRUE(before.Save());
    }
    Launch();
    Run("wait 1");
    EXPECT_EQ(Store().GetText("Norvane.Version.InstallVersion"), "1.0.0");
    // The opening 500 and the owed 300. The debt is removed with the payment, and the report below
    // already counts it.
    EXPECT_EQ(Store().GetText("coin_count_long"), "800");
    EXPECT_FALSE(Store().Has("coins_owed"));
    EXPECT_EQ(sink.Last("UserInfo-open-all")->Int("Account"), 800);
}

// A deck short of one face: the game ends with the reason, having saved what it had.
TEST_F(SplashSceneTest, AMissingCardPictureEndsTheGameWithAClearReason) {
    // The face is removed from a copy, so the real art stays whole for the other tests.
    test::ScratchFolder broken;
    const auto assets = *AssetFolder::Find(AssetFolder::RunningExecutable());
    std::filesystem::copy(assets, broken.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(broken / "art/cards/52.svg");
    setenv("PIKORA_ASSETS", broken.Path().c_str(), 1);
    test::ExpectErrors(2);
    Launch();
    Run("wait 2");
    // The environment belongs to the whole process, so the real folder is put back before the
    // checks, or later tests would start on the broken one.
    setenv("PIKORA_ASSETS", assets.c_str(), 1);
    EXPECT_TRUE(driver->Finished());
    EXPECT_EQ(driver->ExitCode(), 1);
    EXPECT_EQ(driver->App().FailureReason(), "the card set holds 51 of 52 faces");
    // The game is let go before its file is opened, so the count below is read from what was
    // saved.
    driver.reset();
    KeyValueStore after((data / "store.db").string());
    EXPECT_EQ(after.GetInt("key_launch_app_count"), 1);
}

}  // namespace
}  // namespace pk
