// Ads and the player's own absences: an ad that cannot show leaves the next focus loss to the
// player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/BootFixture.h"
#include "model/Game.h"

namespace pk {
namespace {

using nlohmann::json;

class AdFocusJourney : public test::BootTest {
  protected:
    // Starts on the game's settings with `ads` over its ad kinds.
    void Start(const std::string& ads = "") {
        LaunchOptions options = test::DriveOptions(data.Path(), "2026-12-20T10:00:00");
        if (!ads.empty()) {
            options.configPath = (settings.Path() / "config.json").string();
            std::ofstream(options.configPath) << R"({"ads":)" << ads << "}";
        }
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        Play("wait 6");
    }
    json Play(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    bool Lists(const std::string& dialog) {
        const json dialogs = Play("screen")["dialogs"];
        return std::find(dialogs.begin(), dialogs.end(), dialog) != dialogs.end();
    }
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(sink.sent.begin(), sink.sent.end(), [&](const auto& e) { return e.name == name; }));
    }
    // The player leaves for 75 s and comes back: both ends are reported, and the time away.
    void LeaveAndReturn() {
        const int exits = Count("Exit-Game");
        Play("pause");
        EXPECT_EQ(Count("Exit-Game"), exits + 1);
        EXPECT_FALSE(Play("get Norvane.LastCloseTime")["value"].is_null());
        Play("clock 75");
        Play("resume");
        const test::SentEvent* back = sink.Last("Launch");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Int("Hot"), 1);
        EXPECT_EQ(back->Int("Interval"), 75);
    }

    test::ScratchFolder settings;
};

// Interstitials are off on this build, so leaving a match by the menu asks for one that cannot
// show.
TEST_F(AdFocusJourney, AnInterstitialThatCannotShowLeavesTheNextAbsenceToThePlayer) {
    Start();
    Play("until cancelBtn 10");
    Play("tap cancelBtn");
    Play("until bgBtn 5");
    Play("tap bgBtn");
    Play("wait 3");
    Play("tap menuBtn");
    Play("wait 1");
    Play("tap quitBtn");
    Play("until AskYesNoDialog/okBtn 5");
    Play("wait 1");
    Play("tap AskYesNoDialog/okBtn");
    Play("wait 3");
    ASSERT_TRUE(driver->FindShown("HomeCanvas/HomeScene/background"));
    LeaveAndReturn();
}

}  // namespace
}  // namespace pk
