// Long runs of the whole game through the driver: the monkey's random input from new and advanced
// profiles with every ad kind on and with all off. A short form runs by default, the long form
// when PIKORA_SOAK=1 (`./check soak`).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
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
    long long sent = 0, plays = 0;
    int faults = 0;
    for (int s = first; s < first + seeds; ++s) {
        // Seeds take turns through the four starts: new or advanced, ads on or off.
        const Profile profile{s % 2 == 0, (s / 2) % 2 == 0};
        const json answer = RunMonkey(static_cast<std::uint64_t>(s), inputs, profile);
        if (!answer.value("ok", false)) ++faults;
        EXPECT_TRUE(answer.value("ok", false))
            << "seed " << s << (profile.advanced ? " advanced" : " new")
            << (profile.adsOn ? " ads on" : " ads off") << ": " << answer.dump();
        sent += answer.value("inputs", 0LL);
        plays += answer.value("plays", 0LL);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("monkey: %d seeds from %d, %lld inputs, %lld cards played, %.0f s, %d faults\n", seeds, first,
                sent, plays, wall, faults);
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

}  // namespace
}  // namespace pk
