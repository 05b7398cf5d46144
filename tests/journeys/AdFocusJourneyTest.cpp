// Ads and the player's own absences: an ad that cannot show leaves the next focus loss to the
// player, a watched rewarded card is not reported as leaving the game, and the offer of a rewarded
// interstitial is a dialog like the others, which holds the table still while it counts down.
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

// With no rewarded video, the spent undo boost offers a rewarded interstitial. The offer holds
// the table still; cancelled, it leaves the charge spent; watched, it refills the boost, and the
// card's hold on the window is not reported as the player leaving.
TEST_F(AdFocusJourney, TheUndoOfferHoldsTheTableAndItsCardIsNoAbsence) {
    Start(R"({"rewardedVideo":"none","rewardedInterstitial":"house"})");
    Play("match 3 seed 5 stop-trick 1");
    const Game* game = Game::Instance();
    ASSERT_TRUE(game && game->gameStep == Game::GameStep::PlayCard && game->PlayerTurn());
    const std::size_t hand = game->playerCards[Index(Player::Player)].size();
    Play("set undo_item_count int 0");

    Play("tap undoBtn");
    Play("wait 2");
    EXPECT_TRUE(Lists("RewardedUndoInterAdDialog"));
    EXPECT_TRUE(Play("screen")["paused"]) << "the turn timer stands still under the offer";
    Play("tap RewardedUndoInterAdDialog/cancelBtn");
    Play("wait 1");
    EXPECT_FALSE(Lists("RewardedUndoInterAdDialog"));
    EXPECT_FALSE(Play("screen")["paused"]);
    EXPECT_EQ(Play("get undo_item_count")["value"], 0);

    const int exits = Count("Exit-Game"), launches = Count("Launch");
    Play("tap undoBtn");
    Play("wait 6");
    EXPECT_TRUE(Play("screen")["paused"]);
    Play("wait 5");
    Play("tap continueBtn");
    Play("wait 1");
    EXPECT_EQ(Play("get undo_item_count")["value"], 3);
    EXPECT_FALSE(Lists("RewardedUndoInterAdDialog"));
    EXPECT_EQ(Count("Exit-Game"), exits) << "the card is not the player leaving";
    EXPECT_EQ(Count("Launch"), launches);
    // Fourteen seconds with the offer and the card up, and his turn still waits for him.
    EXPECT_TRUE(game->gameStep == Game::GameStep::PlayCard && game->PlayerTurn());
    EXPECT_EQ(game->playerCards[Index(Player::Player)].size(), hand);
    LeaveAndReturn();
}

}  // namespace
}  // namespace pk
