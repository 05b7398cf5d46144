// The developer build's panels in the whole game, reached with a finger as a developer reaches them,
// and their absence from a player's run.
#include <gtest/gtest.h>

#include <string>

#include "app/drive/Driver.h"
#include "devtools/DevPanels.h"
#include "platform/ScratchFolder.h"

namespace pk {
namespace {

// Sends text commands to a whole running game and checks its JSON answers: which controls are on
// the screen and what the labels read. Launch starts a run in the fixture's scratch folder, and
// the other helpers tap, type and look things up through the driver it returns. Runs within one
// test share that folder, so what the first saves on quit is there for the second. Run records a
// refused command without stopping the test, so one failure can bring on later ones.
class DevPanelsJourney : public testing::Test {
  protected:
    // A width of 0 keeps the default window; any other value also sets the height to 1080. The
    // seed and the clock are fixed so that a test meets the same game each time. A failed start
    // returns null, so callers check the pointer before sending a command.
    std::unique_ptr<Driver> Launch(bool dev, int width = 0) {
        DevPanels::Register();
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 11;
        options.now = "2026-01-05T10:00:00";
        options.dev = dev;
        if (width) {
            options.width = width;
            options.height = 1080;
        }
        std::string error;
        auto driver = Driver::Start(options, error);
        EXPECT_TRUE(driver) << error;
        if (driver) Run(*driver, "wait 6");
        return driver;
    }
    // A second run of a player past his first start, with the launcher open.
    std::unique_ptr<Driver> LaunchAtTheLauncher() {
        {
            // The inner scope destroys this driver before the second one starts on the same
            // folder. On a fresh folder NewGuideDialog has to be tapped away first, as the first
            // test does; the flag saved by quit spares the second run that.
            auto first = Launch(true);
            if (!first) return nullptr;
            Run(*first, "set player_is_rookie int 0");
            Run(*first, "quit");
        }
        auto driver = Launch(true);
        if (!driver) return nullptr;
        Run(*driver, "tap DevContext/switchBtn");
        Run(*driver, "tap launcherSlot/open");
        return driver;
    }
    // Every seat's hand holds one rank of each suit in four, the last seat the kings of spades.
    static void TypeDeal(Driver& driver) {
        // Semicolons part the suits in the order h, c, d, s. Each seat has 4 + 3 + 3 + 3 = 13
        // cards, its fourth rank 13 falling in a different suit, so the 52 cards are each dealt
        // once.
        const char* hands[] = {"1,5,9,13;1,5,9;1,5,9;1,5,9", "2,6,10;2,6,10,13;2,6,10;2,6,10",
                               "3,7,11;3,7,11;3,7,11,13;3,7,11", "4,8,12;4,8,12;4,8,12;4,8,12,13"};
        for (int i = 0; i < 4; ++i) {
            Run(driver, "tap gameCards" + std::to_string(i));
            Run(driver, std::string("type ") + hands[i]);
        }
    }
    // Expects success, so a command meant to be refused has to go through Execute directly.
    static nlohmann::json Run(Driver& driver, const std::string& line) {
        nlohmann::json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    // Matches the end of a node's name, and the first match decides: a later node with the same
    // ending is not looked at. No match counts as false. The size check keeps the subtraction from
    // wrapping round on names shorter than the tail.
    static bool Shows(Driver& driver, const std::string& tail, const std::string& text) {
        const nlohmann::json screen = driver.Execute("screen");
        for (const auto& entry : screen["texts"]) {
            const std::string name = entry["name"];
            if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                return entry["text"] == text;
        }
        return false;
    }
    // Matches anywhere in the name, so a parent's name finds the controls beneath it too.
    static bool HasControl(Driver& driver, const std::string& part) {
        const nlohmann::json screen = driver.Execute("screen");
        for (const auto& entry : screen["controls"])
            if (entry["name"].get<std::string>().find(part) != std::string::npos) return true;
        return false;
    }

    test::ScratchFolder folder;
};

TEST_F(DevPanelsJourney, ADeveloperTypesADealAndTheLauncherSaysWhyItCannotStart) {
    auto driver = Launch(true);
    ASSERT_TRUE(driver);
    Run(*driver, "tap NewGuideDialog/okBtn");
    Run(*driver, "tap DevContext/switchBtn");
    Run(*driver, "tap launcherSlot/open");
    Run(*driver, "tap TestGame/panel/start");
    // With nothing typed all four hands are empty, and the first seat is the one reported.
    EXPECT_TRUE(Shows(*driver, "panel/statusText", "Opponent1 holds 0 cards; each hand needs 13."));

    // The last hand ends in 12,12 where TypeDeal has 12,13. It still counts 13 cards, so the deal
    // passes the count and is stopped by the repeated s12.
    const char* hands[] = {"1,5,9,13;1,5,9;1,5,9;1,5,9", "2,6,10;2,6,10,13;2,6,10;2,6,10",
                           "3,7,11;3,7,11;3,7,11,13;3,7,11", "4,8,12;4,8,12;4,8,12;4,8,12,12"};
    for (int i = 0; i < 4; ++i) {
        Run(*driver, "tap gameCards" + std::to_string(i));
        Run(*driver, std::string("type ") + hands[i]);
    }
    Run(*driver, "tap TestGame/panel/start");
    EXPECT_TRUE(Shows(*driver, "panel/statusText", "Player: s12 is there twice."));
}

TEST_F(DevPanelsJourney, ATypedDealIsPlayedWithItsHandsAndForcedBids) {
    auto driver = LaunchAtTheLauncher();
    ASSERT_TRUE(driver);
    Run(*driver, "tap dealers.tab3");
    TypeDeal(*driver);
    const char* bids[] = {"4", "3", "2"};
    for (int i = 0; i < 3; ++i) {
        Run(*driver, "tap bids" + std::to_string(i));
        Run(*driver, std::string("type ") + bids[i]);
    }
    Run(*driver, "tap TestGame/panel/start");
    Run(*driver, "wait 8");
    // The player deals, so the three bots have bid and the human is to bid.
    EXPECT_TRUE(Shows(*driver, "opponentAvatar.0/soloPanel/soloTexts/soloMB", "0/4"));
    EXPECT_TRUE(Shows(*driver, "opponentAvatar.1/soloPanel/soloTexts/soloMB", "0/3"));
    EXPECT_TRUE(Shows(*driver, "opponentAvatar.2/soloPanel/soloTexts/soloMB", "0/2"));
    // The human's own hand is not listed. Aces come last in their suit, so the typed 1,5,9,13
    // reads h5, h9, h13, h1.
    EXPECT_TRUE(Shows(*driver, "SpadeTestUI/playerCardsPanel/playerCards",
                      "Opponent1: h5, h9, h13, h1, c5, c9, c1, d5, d9, d1, s5, s9, s1, \n"
                      "Opponent2: h2, h6, h10, c2, c6, c10, c13, d2, d6, d10, s2, s6, s10, \n"
                      "Opponent3: h3, h7, h11, c3, c7, c11, d3, d7, d11, d13, s3, s7, s11, \n"));
}

// Settling a test match and starting the next one at once: the result screen would stay over the
// new match with its game time held still.
TEST_F(DevPanelsJourney, ATestMatchWaitsForTheOpenDialogToClose) {
    auto driver = LaunchAtTheLauncher();
    ASSERT_TRUE(driver);
    TypeDeal(*driver);
    Run(*driver, "tap TestGame/panel/start");
    Run(*driver, "wait 8");
    Run(*driver, "tap panelObj/gameSettleBtn");
    Run(*driver, "until SettlementDialog/contentPanel/continueBtn 20");
    Run(*driver, "wait 10");

    // continueBtn has not been tapped, so SettlementDialog is still open when the launcher is
    // asked for a new match.
    Run(*driver, "tap DevContext/switchBtn");
    Run(*driver, "tap launcherSlot/open");
    Run(*driver, "tap TestGame/panel/start");
    EXPECT_TRUE(Shows(*driver, "panel/statusText", "Close the SettlementDialog first."));
    // The panel stays open with its deal, for a start once the dialog is closed.
    EXPECT_TRUE(HasControl(*driver, "TestGame/panel/start"));
}

TEST_F(DevPanelsJourney, EveryPanelOpensOnItsOwn) {
    auto driver = Launch(true);
    ASSERT_TRUE(driver);
    // Without a name the command is refused, but the refusal lists the panels. Run would count
    // that as a failure.
    const nlohmann::json answer = driver->Execute("panel");
    ASSERT_FALSE(answer["ok"]);
    ASSERT_TRUE(answer["panels"].is_array());
    // Adding or removing a registered panel changes this number.
    EXPECT_EQ(answer["panels"].size(), 8u);
    Run(*driver, "panel SpadeTestUI");
    EXPECT_TRUE(HasControl(*driver, "SpadeTestUI/playerAISuggest"));
    // With no match started, the hands are those of an unshuffled deck dealt round the four seats.
    // For example, c4 is the 17th card and 16 % 4 = 0, so it goes to Opponent1.
    EXPECT_TRUE(Shows(*driver, "SpadeTestUI/playerCardsPanel/playerCards",
                      "Opponent1: h5, h9, h13, h1, c4, c8, c12, d3, d7, d11, s2, s6, s10, \n"
                      "Opponent2: h2, h6, h10, c5, c9, c13, c1, d4, d8, d12, s3, s7, s11, \n"
                      "Opponent3: h3, h7, h11, c2, c6, c10, d5, d9, d13, d1, s4, s8, s12, \n"));
    for (const auto& name : answer["panels"]) Run(*driver, "panel " + name.get<std::string>());
}

// On a 4:3 window the bid log keeps within the window, so that no line of it is cut off.
TEST_F(DevPanelsJourney, TheBidLogFitsANarrowWindow) {
    auto driver = Launch(true, 1440);
    ASSERT_TRUE(driver);
    Run(*driver, "panel SpadeTestUI");
    Run(*driver, "wait 1");
    const nlohmann::json screen = Run(*driver, "screen");
    bool found = false;
    for (const auto& entry : screen["controls"]) {
        if (entry["name"].get<std::string>().find("SpadeTestUI/fieldGO/scroll") == std::string::npos)
            continue;
        found = true;
        // Left edge plus width gives the right edge, which may touch 1440 but not pass it.
        const float right = entry["rect"][0].get<float>() + entry["rect"][2].get<float>();
        EXPECT_LE(right, 1440);
    }
    // Without this the test would pass with no scroll control on the screen at all.
    EXPECT_TRUE(found);
}

TEST_F(DevPanelsJourney, APlayersRunShowsNoDeveloperPanel) {
    // Launch registers the panels here as well, so their absence comes from the dev option alone.
    auto driver = Launch(false);
    ASSERT_TRUE(driver);
    EXPECT_FALSE(HasControl(*driver, "DevCanvas"));
    EXPECT_FALSE(HasControl(*driver, "DevContext"));
}

}  // namespace
}  // namespace pk
