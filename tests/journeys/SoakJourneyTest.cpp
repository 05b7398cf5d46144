// Long runs of the whole game through the driver: the monkey's random input from new and advanced
// profiles with every ad kind on and with all off. A short form runs by default, the long form
// when PIKORA_SOAK=1 (`./check soak`); PIKORA_SOAK_SEEDS, PIKORA_SOAK_FIRST_SEED,
// PIKORA_SOAK_INPUTS and PIKORA_SOAK_START choose a share of it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/drive/Driver.h"
#include "app/drive/MonkeyDrive.h"
#include "foundation/GameData.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/ScratchFolder.h"

namespace pk {
namespace {

using nlohmann::json;

bool Long() {
    const char* soak = std::getenv("PIKORA_SOAK");
    return soak && std::string(soak) == "1";
}

// A whole number from the environment, or the fallback.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

struct Profile {
    bool advanced = false;
    bool adsOn = false;
};

// The start of seed s: PIKORA_SOAK_START pins one for every seed ("new-on", "new-off",
// "advanced-on", "advanced-off"), so that each can run in a process of its own; by default the
// seeds take turns through the four.
Profile StartOf(int s) {
    const char* pinned = std::getenv("PIKORA_SOAK_START");
    if (!pinned || !*pinned) return {s % 2 == 0, (s / 2) % 2 == 0};
    const std::string start = pinned;
    return {start.rfind("advanced", 0) == 0,
            start.size() > 3 && start.compare(start.size() - 3, 3, "-on") == 0};
}

std::unique_ptr<Driver> Launch(const test::ScratchFolder& folder, std::uint64_t seed, bool adsOn) {
    const std::string config = (folder.Path() / "ads.json").string();
    const char* kind = adsOn ? "house" : "none";
    std::ofstream(config) << json{
        {"ads",
         {{"rewardedVideo", kind},
          {"rewardedInterstitial", kind},
          {"interstitial", kind},
          {"banner", kind}}}}.dump();
    LaunchOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.configPath = config;
    options.seed = seed;
    // The wall clock as well comes from the seed, so that a failing seed fails again: the hourly
    // income, the daily reward and the wheel all read it.
    options.now = fmt::format("2026-{:02}-{:02}T{:02}:{:02}:00", 1 + seed % 12, 1 + seed % 28, seed % 24,
                              (seed * 7) % 60);
    std::string error;
    auto driver = Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
    return driver;
}

// A player well into the game: a high level, a full purse, boosts in stock, the lesson behind him.
void MakeAdvanced(Driver& driver) {
    for (const char* line :
         {"set player_level int 27", "set player_is_rookie int 0", "set coin_count_long text 2500000",
          "set player_exp text 180000", "set undo_item_count int 7", "set note_board_count int 5"})
        ASSERT_EQ(driver.Execute(line).value("ok", false), true) << line;
}

// One monkey run from a fresh data folder; the profile is written and the game started again.
json RunMonkey(std::uint64_t seed, int inputs, Profile profile) {
    test::ScratchFolder folder;
    auto driver = Launch(folder, seed, profile.adsOn);
    if (!driver) return {{"ok", false}, {"error", "the game did not start"}};
    if (profile.advanced) {
        MakeAdvanced(*driver);
        driver->Execute("quit");
        driver.reset();
        driver = Launch(folder, seed, profile.adsOn);
        if (!driver) return {{"ok", false}, {"error", "the game did not start again"}};
    }
    json answer = driver->Execute("monkey " + std::to_string(seed) + " " + std::to_string(inputs));
    if (!driver->Finished()) driver->Execute("quit");
    return answer;
}

TEST(SoakMonkey, RandomInputBreaksNoInvariantFromAnyProfile) {
    const int seeds = Long() ? FromEnvironment("PIKORA_SOAK_SEEDS", 200) : 4;
    const int inputs = Long() ? FromEnvironment("PIKORA_SOAK_INPUTS", 5000) : 250;
    const int first = FromEnvironment("PIKORA_SOAK_FIRST_SEED", 1);
    const auto start = std::chrono::steady_clock::now();
    long long sent = 0, plays = 0, restarts = 0;
    int faults = 0;
    for (int s = first; s < first + seeds; ++s) {
        const Profile profile = StartOf(s);
        const json answer = RunMonkey(static_cast<std::uint64_t>(s), inputs, profile);
        if (!answer.value("ok", false)) ++faults;
        EXPECT_TRUE(answer.value("ok", false))
            << "seed " << s << (profile.advanced ? " advanced" : " new")
            << (profile.adsOn ? " ads on" : " ads off") << ": " << answer.dump();
        sent += answer.value("inputs", 0LL);
        plays += answer.value("plays", 0LL);
        restarts += answer.value("restarts", 0LL);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "monkey: %d seeds from %d, %lld inputs, %lld cards played, %lld restarts, %.0f s, %d faults\n", seeds,
        first, sent, plays, restarts, wall, faults);
    // The runs reached the table, or the checks of play would have had nothing to check.
    EXPECT_GT(plays, 0);
}

TEST(SoakMonkey, ANegativeBalanceFailsTheRunAndNamesTheInput) {
    test::ScratchFolder folder;
    auto driver = Launch(folder, 3, false);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->Execute("monkey 3 x")["ok"], false);
    // A negative balance in the store is caught after the next input, though the profile reads
    // it back as its magnitude.
    ASSERT_EQ(driver->Execute("set coin_count_long text -5")["ok"], true);
    const json answer = driver->Execute("monkey 3 5");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer.value("error", "").find("input 1 "), std::string::npos) << answer.dump();
    EXPECT_NE(answer.value("error", "").find("negative"), std::string::npos) << answer.dump();
    GameData::Instance().SetCoinCount(500);
    driver->Execute("quit");
}

// A seeded match deals and plays the same however many times the game has started in the
// process before it (the driver's restarts, the long runs' thousand starts), and however long
// the lobby ran before it: the names on the table, the scores and the coins.
TEST(SeededReplay, AMatchPlaysTheSameFromEveryStartOfTheGame) {
    const auto play = [](double lobby) {
        test::ScratchFolder folder;
        auto driver = Launch(folder, 8, false);
        if (!driver) return json();
        driver->Execute(fmt::format("wait {}", lobby));
        GameData::Instance().SetPlayerIsRookie(false);
        json seen = {{"stopped", driver->Execute("match 3 seed 8 stop-trick 1").value("ok", false)}};
        for (const json& text : driver->Execute("screen").value("texts", json::array()))
            if (text.value("name", "").ends_with("soloName")) seen["names"].push_back(text["text"]);
        const json match = driver->Execute("match 3 seed 8");
        seen["totals"] = match.value("totals", json());
        seen["coins"] = match.value("coins", json());
        driver->Execute("quit");
        return seen;
    };
    const json first = play(6);
    ASSERT_EQ(first["names"].size(), 4u) << first.dump();  // the bots' and the human's
    for (double lobby : {6.0, 6.05, 9.0}) EXPECT_EQ(play(lobby), first) << lobby << " s in the lobby";
}

// A card of the human's hand that the rules forbid him now, or nullptr.
CardPtr ForbiddenCard(Game& game) {
    const CardList legal = GameRuleCommon::CardPlayable(game, Player::Player);
    for (const CardPtr& card : game.playerCards[Index(Player::Player)])
        if (std::none_of(legal.begin(), legal.end(), [&](const CardPtr& c) { return c->Id() == card->Id(); }))
            return card;
    return nullptr;
}

// The monkey's checks of play can fail: a card slipped past the table's rules, or taken out of
// the deck, stops the run at the input after which it happened.
TEST(SoakMonkey, AnIllegalPlayOrALostCardFailsTheRun) {
    struct Case {
        const char* name;
        const char* expected;
        std::function<bool(Game&)> cheat;  // true once done
    };
    const Case cases[] = {
        {"a forbidden card played", "which the rules do not allow",
         [](Game& game) {
             if (game.gameStep != Game::GameStep::PlayCard || !game.PlayerTurn()) return false;
             const CardPtr card = ForbiddenCard(game);
             if (card) game.TakeFromHand(Player::Player, card);
             return card != nullptr;
         }},
        {"a card gone from a bot's hand", "the deck held 51 cards",
         [](Game& game) {
             CardList& hand = game.playerCards[Index(Player::Opponent1)];
             if (hand.size() < 2) return false;
             hand.pop_back();
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder folder;
        auto driver = Launch(folder, 11, false);
        ASSERT_TRUE(driver);
        driver->Execute("wait 6");
        GameData::Instance().SetPlayerIsRookie(false);
        // On the human's turn, following a led card, with a card he may not play in his hand.
        bool ready = false;
        for (int trick = 0; trick < 13 && !ready; ++trick) {
            const json stop = driver->Execute("match seed 11 stop-trick " + std::to_string(trick));
            ASSERT_EQ(stop["ok"], true) << stop.dump();
            ready = Game::Instance() && ForbiddenCard(*Game::Instance());
        }
        ASSERT_TRUE(ready) << "no hand held a forbidden card";
        bool cheated = false;
        MonkeyDrive::afterInput = [&] {
            if (!cheated && Game::Instance()) cheated = c.cheat(*Game::Instance());
        };
        const json answer = driver->Execute("monkey 11 300");
        MonkeyDrive::afterInput = nullptr;
        EXPECT_TRUE(cheated);
        EXPECT_EQ(answer["ok"], false) << answer.dump();
        EXPECT_NE(answer.value("error", "").find(c.expected), std::string::npos) << answer.dump();
        driver->Execute("kill");
    }
}

// Closing the game by the exit prompt ends no run: the game starts again on its folder.
TEST(SoakMonkey, AClosedGameStartsAgainAndTheRunGoesOn) {
    test::ScratchFolder folder;
    auto driver = Launch(folder, 12, false);
    ASSERT_TRUE(driver);
    int closes = 0;
    MonkeyDrive::afterInput = [&] {
        if (closes < 2) {
            ++closes;
            driver->Execute("quit");
        }
    };
    const json answer = driver->Execute("monkey 12 40");
    MonkeyDrive::afterInput = nullptr;
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["restarts"], 2);
    EXPECT_EQ(answer["inputs"], 40);
    EXPECT_FALSE(driver->Finished());
    EXPECT_EQ(driver->Execute("screen")["ok"], true);
    driver->Execute("quit");
}

}  // namespace
}  // namespace pk
