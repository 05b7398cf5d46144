// Three launches on one data folder, as a player meets them: a first evening, a second one that
// finds the first one's records, and one that dies mid-way and still leaves its launch behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "app/BootFixture.h"
#include "app/SplashScene.h"
#include "app/drive/Driver.h"
#include "platform/ScratchFolder.h"
#include "platform/assets/AssetFolder.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

using nlohmann::json;

class BootJourney : public testing::Test {
  protected:
    // Runs the lines of one launch through the driver's code; answers their results in order.
    std::vector<json> Play(const std::vector<std::string>& lines, const std::string& now) {
        std::string error;
        auto driver = Driver::Start(test::DriveOptions(data.Path(), now, 960, 540), error);
        EXPECT_TRUE(driver) << error;
        std::vector<json> answers;
        if (!driver) return answers;
        for (const auto& line : lines) {
            answers.push_back(driver->Execute(line));
            EXPECT_TRUE(answers.back()["ok"]) << line << ": " << answers.back().dump();
        }
        if (!driver->Finished()) driver->Execute("quit");
        return answers;
    }
    // The same through the real program, which `kill` ends with nothing saved.
    int PlayProgram(const std::vector<std::string>& lines, const std::string& now) {
        const auto script = data / "script.txt";
        std::ofstream(script) << [&] {
            std::string all;
            for (auto& line : lines) all += line + "\n";
            return all;
        }();
        const auto program = AssetFolder::RunningExecutable().parent_path() / "pikora-drive";
        const std::string command = program.string() + " --data-dir " + data.Path().string() + " --now " +
                                    now + " < " + script.string() + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    test::ScratchFolder data;
};

// Building the lobby and its first layout each take a frame of their own under the splash.
TEST_F(BootJourney, TheLobbyIsShownTheFrameAfterItIsBuilt) {
    std::string error;
    auto driver = Driver::Start(test::DriveOptions(data.Path(), "2026-12-20T21:00:00", 960, 540), error);
    ASSERT_TRUE(driver) << error;
    const auto lobby = []() -> Node* {
        Scene* home = World::Instance().FindScene(SplashScene::kHomeScene);
        for (std::size_t i = 0; home && i < home->RootCount(); ++i)
            if (home->Root(i).Name() == "HomeCanvas") return &home->Root(i);
        return nullptr;
    };
    long long built = -1, shown = -1;
    while (shown < 0 && driver->FramesRun() < 1200) {
        driver->RunFrames(1);
        Node* canvas = lobby();
        if (canvas && built < 0) built = driver->FramesRun();
        if (canvas && canvas->ActiveSelf()) shown = driver->FramesRun();
    }
    ASSERT_GE(built, 0) << "the lobby was never built";
    EXPECT_EQ(shown, built + 1);
    driver->Execute("quit");
}

TEST_F(BootJourney, ASecondLaunchFindsTheFirstOnesRecordsAndAKilledOneLeavesItsLaunch) {
    auto first = Play({"until HomeCanvas/HomeScene/background 10", "wait 1", "get key_launch_app_count",
                       "get Norvane.SoldLaunchCount", "get Norvane.FirstOpenDay", "set player_level int 4"},
                      "2026-12-20T21:00:00");
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[2]["value"], 1);
    EXPECT_EQ(first[3]["value"], 1);
    const auto firstDay = first[4]["value"];
    const auto statistic = Files::Read(data / "Tessolt_Statistic");
    ASSERT_TRUE(statistic) << "the statistics file is written on quit";
    EXPECT_TRUE(statistic->starts_with("\xEF\xBB\xBF{\"gameCount\":0,"));

    auto second = Play({"until HomeCanvas/HomeScene/background 10", "wait 1", "get key_launch_app_count",
                        "get Norvane.SoldLaunchCount", "get Norvane.FirstOpenDay", "get player_level",
                        "get Norvane.Version.InstallVersion"},
                       "2026-12-21T20:00:00");
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second[2]["value"], 2);
    EXPECT_EQ(second[3]["value"], 2);
    EXPECT_EQ(second[4]["value"], firstDay);
    EXPECT_EQ(second[5]["value"], 4);
    EXPECT_EQ(second[6]["value"], PIKORA_VERSION);

    // Killed after the splash: what it had not saved is gone, its launch is not.
    EXPECT_EQ(PlayProgram({"wait 2", "set player_level int 9", "kill"}, "2026-12-22T20:00:00"), 137);
    auto third =
        Play({"wait 1", "get key_launch_app_count", "get Norvane.SoldLaunchCount", "get player_level"},
             "2026-12-23T20:00:00");
    ASSERT_EQ(third.size(), 4u);
    EXPECT_EQ(third[1]["value"], 4);
    EXPECT_EQ(third[2]["value"], 4);
    EXPECT_EQ(third[3]["value"], 4);
}

}  // namespace
}  // namespace pk
