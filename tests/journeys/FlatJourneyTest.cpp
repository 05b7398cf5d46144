// Many matches in a row, each from the home screen back to it: what the game holds at the home
// screen (nodes, tweens, routines, listeners, memory) stays the same once the first matches have
// warmed its caches. A short form runs by default, the long form of 100 matches when
// PIKORA_SOAK=1 (`./check soak`; PIKORA_SOAK_MATCHES sets another number).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/dialog/BaseDialog.h"
#include "home/HomeScene.h"
#include "platform/ScratchFolder.h"
#include "table_scene/SingleGameScene.h"

namespace pk {
namespace {

using nlohmann::json;

int Matches() {
    const char* soak = std::getenv("PIKORA_SOAK");
    if (!soak || std::string(soak) != "1") return 10;
    const char* matches = std::getenv("PIKORA_SOAK_MATCHES");
    return matches && *matches ? std::atoi(matches) : 100;
}

// Matches played before the first sample that later ones are held to: the first opening of each
// dialog, sprite and text size fills caches that stay.
constexpr int kWarmUp = 3;
// Growth of the resident memory allowed from the first held sample to the last: room for the
// allocator's own bookkeeping, far below what a match's leaked nodes or textures would add up to.
[[maybe_unused]] constexpr long long kRssSlackKiB = 12 * 1024;

struct Counts {
    long long nodes = 0, tweens = 0, routines = 0, listeners = 0, rssKiB = 0;
};

Counts Read(const json& answer) {
    return {answer.value("nodes", -1LL), answer.value("tweens", -1LL), answer.value("routines", -1LL),
            answer.value("listeners", -1LL), answer.value("rssKiB", -1LL)};
}

class Flat : public testing::Test {
  protected:
    void SetUp() override {
        const std::string config = (folder.Path() / "ads.json").string();
        // No ads: an offer between matches would be a screen of its own, not part of a match.
        std::ofstream(config) << R"({"ads":{"rewardedVideo":"none","rewardedInterstitial":"none",)"
                                 R"("interstitial":"none","banner":"none"}})";
        LaunchOptions options;
        options.dataDir = (folder.Path() / "data").string();
        options.configPath = config;
        options.seed = 21;
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        // A player past the lesson, at the first level, with coins for every bet of the run.
        for (const char* line : {"set player_is_rookie int 0", "set coin_count_long text 5000000"})
            ASSERT_EQ(driver->Execute(line)["ok"], true) << line;
        driver->Execute("quit");
        driver.reset();
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
    }
    void TearDown() override {
        if (driver && !driver->Finished()) driver->Execute("quit");
    }

    static bool HomeShown() {
        const HomeScene* home = HomeScene::Instance();
        const SingleGameScene* table = SingleGameScene::Instance();
        return home && home->homeRoot && home->homeRoot->ActiveInHierarchy() && !(table && table->Showing());
    }

    // The home screen with nothing over it for two seconds; offers that open on their own (the
    // daily reward, a rate prompt) are put away. False when it does not come within a minute.
    bool SettleAtHome() {
        int quiet = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const std::vector<std::string> open = BaseDialog::OpenedNames();
            for (const std::string& name : open)
                if (BaseDialog* dialog = BaseDialog::OpenedByName(name)) dialog->Dismiss();
            quiet = open.empty() && HomeShown() ? quiet + 1 : 0;
            if (quiet >= 120) return true;
            driver->RunFrames(1);
        }
        return false;
    }

    // From the home screen's first table to the home screen again, by taps.
    void PlayOneMatch(int match) {
        SCOPED_TRACE("match " + std::to_string(match));
        ASSERT_TRUE(SettleAtHome()) << "the home screen did not settle";
        // The home screen opens on the row of the length last played; the three-round row is
        // a toggle away.
        if (!driver->FindShown("tile.3.0")) {
            ASSERT_EQ(driver->Execute("tap soloToggle")["ok"], true);
            driver->RunSeconds(1);
        }
        const json tap = driver->Execute("tap tile.3.0");
        ASSERT_EQ(tap["ok"], true) << tap.dump();
        const SingleGameScene* table = nullptr;
        for (int frame = 0; frame < 60 * 10 && !(table && table->isInGame); ++frame) {
            driver->RunFrames(1);
            table = SingleGameScene::Instance();
        }
        ASSERT_TRUE(table && table->isInGame) << "the tile did not start a match";
        const json played = driver->Execute("autoplay");
        ASSERT_EQ(played["ok"], true) << played.dump();
        ASSERT_TRUE(SettleAtHome()) << "the match did not end on the home screen";
    }

    // The counts at rest: the least of readings over three seconds, so that a coin's shine or a
    // toast passing by is not taken for growth; what leaked stays in every reading.
    Counts Quiet() {
        Counts least = Read(driver->Execute("counts"));
        for (int i = 0; i < 6; ++i) {
            driver->RunSeconds(0.5);
            const Counts c = Read(driver->Execute("counts"));
            least = {std::min(least.nodes, c.nodes), std::min(least.tweens, c.tweens),
                     std::min(least.routines, c.routines), std::min(least.listeners, c.listeners), c.rssKiB};
        }
        return least;
    }

    test::ScratchFolder folder;
    std::unique_ptr<Driver> driver;
};

TEST_F(Flat, SoakCountsStayFlatOverMatchesFromHomeToHome) {
    const int matches = Matches();
    ASSERT_GT(matches, kWarmUp);
    std::vector<Counts> samples;
    for (int m = 1; m <= matches; ++m) {
        PlayOneMatch(m);
        if (HasFatalFailure()) return;
        const Counts c = Quiet();
        std::printf("match %d: nodes %lld, tweens %lld, routines %lld, listeners %lld, rss %lld KiB\n", m,
                    c.nodes, c.tweens, c.routines, c.listeners, c.rssKiB);
        samples.push_back(c);
    }
    // Every count at the home screen is the one after the warm-up: a match that left one node,
    // tween, routine or listener behind would add one more each time.
    const Counts& held = samples[kWarmUp - 1];
    for (std::size_t i = kWarmUp; i < samples.size(); ++i) {
        const Counts& c = samples[i];
        SCOPED_TRACE("after match " + std::to_string(i + 1));
        EXPECT_EQ(c.nodes, held.nodes);
        EXPECT_EQ(c.tweens, held.tweens);
        EXPECT_EQ(c.routines, held.routines);
        EXPECT_EQ(c.listeners, held.listeners);
    }
#ifndef PIKORA_SANITIZED
    // AddressSanitizer keeps freed blocks in quarantine, so its memory grows match by match
    // without a leak; the counts above still hold there.
    if (held.rssKiB > 0) {
        EXPECT_LE(samples.back().rssKiB - held.rssKiB, kRssSlackKiB);
    }
#endif
}

}  // namespace
}  // namespace pk
