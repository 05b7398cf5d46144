#pragma once
// The real table under the driver, started on a fresh data folder: a match is reached by the
// driver's `match` commands and taps, then the model and the card views are looked at.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "model/Game.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/EventSystem.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"

namespace pk::test {

// The ids of a list of cards, -1 for an empty place.
inline std::vector<int> Ids(const CardList& cards) {
    std::vector<int> ids;
    for (const CardPtr& card : cards) ids.push_back(card ? card->Id() : -1);
    return ids;
}

// A match started on `seed` whose first round is dealt by `dealer`.
struct SeededDeal {
    int seed;
    Player dealer;
};

class RealTable : public ::testing::Test {
  protected:
    using Step = Game::GameStep;

    void SetUp() override { Launch(); }

    void Launch() {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        if (!config.empty()) {
            options.configPath = (settings.Path() / "config.json").string();
            std::ofstream(options.configPath) << config;
        }
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        driver->Execute("wait 6");
        GameData::Instance().SetPlayerIsRookie(false);
    }
    // The game is killed where it stands and opened again on the same folder.
    void KillAndReopen() {
        driver->Execute("kill");
        driver.reset();
        Launch();
    }
    nlohmann::json Play(const std::string& line) {
        nlohmann::json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }
    // Leaves the match as a player does: the menu, its Leave, and yes.
    void LeaveByTheMenu() {
        for (const char* step : {"tap menuBtn", "wait 1", "tap quitBtn", "until AskYesNoDialog/okBtn 5",
                                 "wait 1", "tap AskYesNoDialog/okBtn", "wait 2"})
            Play(step);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += Driver::kFrame) driver->RunFrames(1);
        return done();
    }
    // Runs on to the human's next open play turn; a one-time hint over the dimmed table is
    // tapped away as a player would.
    bool ToTheHumansPlay(double seconds = 20) {
        return RunUntil(
            [this] {
                if (Node* hint = driver->FindShown("guidanceCircle");
                    hint && EventSystem::Instance().Reachable(*hint))
                    driver->Execute("tap guidanceCircle");
                return HumansPlayOpen() && !EventSystem::Instance().Blocked();
            },
            seconds);
    }
    static bool HumansPlayOpen() {
        const Game& game = TheGame();
        return game.gameStep == Step::PlayCard && game.PlayerTurn() && Table().Hand().TurnOpen();
    }
    std::string Stored(const std::string& key) {
        const nlohmann::json value = Play("get " + key)["value"];
        return value.is_string() ? value.get<std::string>() : value.dump();
    }

    static SingleGameScene& Table() { return *SingleGameScene::Instance(); }
    static Game& TheGame() { return *Table().game; }

    ScratchFolder folder, settings;
    // Overrides of the game's settings, for a launch after the fixture's own.
    std::string config;
    std::unique_ptr<Driver> driver;
};

}  // namespace pk::test
