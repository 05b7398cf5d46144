// The real program killed at random moments, each kill followed by a start on the same folder.
// Every trial runs one flow of the game twice from the same data: once to its end, which tells
// what the flow pays and how long it takes, and once on the player's folder, killed by a signal at
// a random moment of that time. The next start must boot to the home screen with no error, pay
// what was owed, and end on the balance, level and experience from before the flow or on those
// after it: never a coin or a point in between, never a payout twice.
//
// The short form runs 20 kills; PIKORA_SOAK=1 runs 1,000 (PIKORA_SOAK_KILLS sets another number).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "home/PlayerLevelManager.h"
#include "model/GameRecord.h"
#include "platform/ScratchFolder.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "support/CoinJourney.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr const char* kHome = "HomeCanvas/HomeScene/background";
constexpr long long kBet = 100;  // the first table's, where the driver's match sits down

int KillCount() {
    const char* soak = std::getenv("PIKORA_SOAK");
    if (!soak || std::string(soak) != "1") return 20;
    const char* kills = std::getenv("PIKORA_SOAK_KILLS");
    return kills ? std::max(1, std::atoi(kills)) : 1000;
}

// The wall clock of trial `n`: five hours apart, so the free coins are ready at every start and a
// new day's bonus comes every few trials.
std::string TrialTime(int n) {
    const std::time_t base = 1767607200;  // 2026-01-05 10:00 UTC
    const std::time_t at = base + static_cast<std::time_t>(n) * 5 * 3600;
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

struct Flow {
    std::string name;
    std::vector<std::string> lines;
};

// The flows a kill can land in; `day` is the daily bonus's next day, 1 to 7.
std::vector<Flow> Flows(int day) {
    return {
        {"free coins",
         {"tap collectBtn", "wait 1", "tap freeCoinBtn", "wait 1", "tap collectBtn", "wait 4",
          "tap defaultCloseBtn"}},
        {"daily bonus",
         {"tap defaultCloseBtn", "wait 1", "tap dailyBounsBtn", "wait 2", fmt::format("tap day.{}", day),
          "tap day.1", "wait 4", "tap collect", "wait 4"}},
        {"wheel",
         {"tap defaultCloseBtn", "wait 1", "tap luckyWheelBtn", "wait 2", "tap spinBtn", "wait 6",
          "tap continueBtn", "wait 7", "tap collectBtn", "wait 4", "tap defaultCloseBtn"}},
        {"result", {"tap defaultCloseBtn", "wait 1", "dialog settlement", "wait 4", "tap exitBtn", "wait 4"}},
        {"result with a level",
         {"tap defaultCloseBtn", "wait 1", "dialog settlement-levelup", "wait 4", "tap exitBtn", "wait 5.8",
          "tap collectBtn", "wait 4.5", "tap emptyBtn", "wait 1"}},
        {"match", {"tap defaultCloseBtn", "wait 1", "match 3"}},
        {"settings and a video",
         {"tap defaultCloseBtn", "wait 1", "tap menuBtn", "wait 1", "tap settingsBtn", "wait 1",
          "tap leftHandToggle", "tap soundToggle", "tap defaultCloseBtn", "wait 1", "tap videoBtn", "wait 7",
          "tap continueBtn", "wait 4"}},
    };
}

class KillJourney : public testing::Test {
  protected:
    // Runs pikora-drive on `folder` with `lines` as its input; kills it after `killAfter` when
    // given. Answers how long it ran.
    static double RunProgram(const fs::path& folder, const std::vector<std::string>& lines, int seed,
                             const std::string& now, std::optional<double> killAfter, int& status) {
        const fs::path script = folder.parent_path() / (folder.filename().string() + ".script");
        {
            std::ofstream out(script);
            for (const std::string& line : lines) out << line << "\n";
        }
        const std::string program =
            (AssetFolder::RunningExecutable().parent_path() / "pikora-drive").string();
        const std::string dataDir = folder.string(), seedText = std::to_string(seed);
        const auto start = Clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            const int in = ::open(script.c_str(), O_RDONLY), out = ::open("/dev/null", O_WRONLY);
            const int err = ::open(ErrorsOf(folder).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            ::execl(program.c_str(), program.c_str(), "--data-dir", dataDir.c_str(), "--now", now.c_str(),
                    "--seed", seedText.c_str(), "--dev", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (killAfter) {
            std::this_thread::sleep_for(std::chrono::duration<double>(*killAfter));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, &status, 0);
        fs::remove(script);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // Where a run's warnings and errors go; the last lines tell why a run failed.
    static fs::path ErrorsOf(const fs::path& folder) {
        return folder.parent_path() / (folder.filename().string() + ".stderr");
    }
    static std::string Tail(const fs::path& file) {
        std::ifstream in(file);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.size() > 1500 ? all.substr(all.size() - 1500) : all;
    }
    static std::string Status(int status) {
        if (WIFEXITED(status)) return fmt::format("exit {}", WEXITSTATUS(status));
        if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
        return fmt::format("status {}", status);
    }

    struct Boot {
        bool home = false;
        long long coins = -1;
        long long level = -1, exp = -1;
        bool owes = true;
        int day = 1;
        bool saved = false;  // a match was saved, and resumed to its end
        nlohmann::json resumed;
        long long coinsAfterResume = -1, levelBonus = 0;
        int errors = 0;
        std::string lastError;
    };

    // Starts the game in this process on `folder`, lets it pay what it owes, reads the balance,
    // checks that it plays on, and quits.
    static Boot Start(const fs::path& folder, const std::string& now) {
        Boot boot;
        const int errorsBefore = log::ErrorCount();
        LaunchOptions options;
        options.dataDir = folder.string();
        options.now = now;
        options.seed = 1;
        options.dev = true;
        std::string error;
        {
            auto driver = Driver::Start(options, error);
            if (!driver) {
                boot.lastError = error;
                return boot;
            }
            boot.home = driver->Execute(fmt::format("until {} 10", kHome)).value("ok", false);
            driver->Execute("wait 5");
            boot.coins = Long(*driver, "coin_count_long", 500);
            boot.level = Long(*driver, "player_level", 1);
            boot.exp = Long(*driver, "player_exp", 0);
            boot.owes = test::OwedInStore(*driver) > 0;
            boot.day = static_cast<int>(Long(*driver, "Norvane.SignInAccumulate", 0)) + 1;
            driver->Execute("tap defaultCloseBtn");
            driver->Execute("wait 1");
            boot.saved = GameRecord::HasRecord();
            if (boot.saved) {
                const int level = GameData::Instance().PlayerLevel();
                boot.resumed = driver->Execute("match resume");
                boot.coinsAfterResume = GameData::Instance().CoinCount();
                const int reached = GameData::Instance().PlayerLevel();
                if (reached > level) boot.levelBonus = PlayerLevelManager::Instance().GetLevelBonus(reached);
                driver->Execute("wait 3");
                driver->Execute("tap defaultCloseBtn");
                driver->Execute("wait 1");
            }
            // After a resumed match the next start looks at the lobby (see the trial loop).
            if (!boot.saved) boot.home = boot.home && driver->Execute("tap menuBtn").value("ok", false);
            driver->Execute("quit");
        }
        boot.errors = log::ErrorCount() - errorsBefore;
        if (boot.errors > 0) boot.lastError = log::LastError();
        test::ExpectErrors(boot.errors);  // judged below, with the trial's name
        return boot;
    }
    static long long Long(Driver& driver, const std::string& key, long long absent) {
        const nlohmann::json value = driver.Execute("get " + key)["value"];
        if (value.is_string()) return std::stoll(value.get<std::string>());
        return value.is_number() ? value.get<long long>() : absent;
    }
    static void CopyFolder(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != "pikora.lock")
                fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
    }
};

TEST_F(KillJourney, SoakEveryKillIsFollowedByASoundStartAndAnExactBalance) {
    const test::ScratchFolder scratch;
    const fs::path player = scratch / "player", reference = scratch / "reference";
    fs::create_directories(player);
    {  // a player past the lesson offer and its pointer
        int status = 0;
        RunProgram(player,
                   {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5", "tap bgBtn", "wait 1", "quit"}, 0,
                   TrialTime(0), std::nullopt, status);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Status(status) << "\n"
                                                                   << Tail(ErrorsOf(player));
    }
    Boot last = Start(player, TrialTime(0));
    ASSERT_TRUE(last.home) << last.lastError;

    const int kills = KillCount();
    std::mt19937 random(20261229);
    std::map<std::string, int> landed;  // kills per flow: before, during or after its payout
    int paid = 0, unpaid = 0, resumes = 0;
    int killedInFlight = 0;  // the others had ended by themselves just before the signal
    const auto began = Clock::now();
    for (int trial = 1; trial <= kills; ++trial) {
        const std::vector<Flow> flows = Flows(last.day);
        const Flow& flow = flows[random() % flows.size()];
        const std::string now = TrialTime(trial);
        std::vector<std::string> lines{fmt::format("until {} 10", kHome), "wait 4"};
        lines.insert(lines.end(), flow.lines.begin(), flow.lines.end());
        lines.push_back("quit");
        const int seed = static_cast<int>(random() % 1000);

        CopyFolder(player, reference);
        int status = 0;
        const double full = RunProgram(reference, lines, seed, now, std::nullopt, status);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "trial " << trial << ": " << flow.name << " ends by itself, not by " << Status(status) << "\n"
            << Tail(ErrorsOf(reference));
        const Boot after = Start(reference, now);

        const double at = std::uniform_real_distribution<double>(0, full)(random);
        RunProgram(player, lines, seed, now, at, status);
        if (WIFSIGNALED(status)) ++killedInFlight;
        const Boot boot = Start(player, now);

        const std::string what =
            fmt::format("trial {} ({}, killed after {:.3f} of {:.3f} s)", trial, flow.name, at, full);
        ASSERT_TRUE(boot.home) << what << ": " << boot.lastError;
        EXPECT_EQ(boot.errors, 0) << what << ": " << boot.lastError;
        EXPECT_FALSE(boot.owes) << what << ": the next start pays what is owed";
        ++landed[flow.name];
        if (boot.saved) {
            // Killed in the match: the bet was taken once, and the match resumes to its end and
            // pays one of its prizes (none, the bet, or 2.6 bets) with the bonus of a level reached.
            ++resumes;
            ASSERT_EQ(boot.coins, last.coins - kBet) << what;
            ASSERT_TRUE(boot.resumed.value("ok", false) && boot.resumed.value("finished", false))
                << what << ": " << boot.resumed.dump().substr(0, 300);
            const long long prize = boot.coinsAfterResume - boot.coins - boot.levelBonus;
            ASSERT_TRUE(prize == 0 || prize == kBet || prize == kBet * 26 / 10)
                << what << ": a prize of " << prize;
            last = Start(player, now);
            ASSERT_TRUE(last.home && !last.saved && !last.owes) << what << ": after the resumed match";
            ASSERT_EQ(last.coins, boot.coinsAfterResume) << what;
            continue;
        }
        // The balance, the level and the experience move together: a payout is booked whole or not
        // at all.
        const auto state = [](const Boot& b) { return std::tuple(b.coins, b.level, b.exp); };
        const auto text = [](const Boot& b) {
            return fmt::format("{} coins at level {} with {} experience", b.coins, b.level, b.exp);
        };
        ASSERT_TRUE(state(boot) == state(last) || state(boot) == state(after))
            << what << ": " << text(boot) << ", not " << text(last) << " (before) or " << text(after)
            << " (after)";
        if (after.coins != last.coins) (boot.coins == after.coins ? paid : unpaid)++;
        last = boot;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::string perFlow;
    for (auto& [name, count] : landed) perFlow += fmt::format(" {}: {};", name, count);
    std::fprintf(stderr,
                 "[kills] %d kills (%d in flight) in %.0f s;%s payouts killed before they were owed %d, "
                 "after %d; matches resumed and finished %d; final balance %lld\n",
                 kills, killedInFlight, seconds, perFlow.c_str(), unpaid, paid, resumes, last.coins);
    EXPECT_GT(killedInFlight, kills / 2) << "most signals land while the program runs";
}

// The table's free coins while the bet is still owed back (from the start of the match to its first
// save): they pay their own 100 and leave the bet owed, so that the match's save drops the bet and
// the balance ends where it began plus the free coins, less the bet. Killed after every step in
// turn, the next start gives back the bet only for a match that was never saved.
TEST_F(KillJourney, TheTablesFreeCoinsLeaveTheBetOwedUntilTheMatchIsSaved) {
    struct Step {
        std::string line;
        long long afterKill;  // the balance the next start shows when killed after this step
    };
    const std::vector<Step> steps{
        {"tap bgBtn", 500},      // the lobby's first table: the bet taken, owed back
        {"wait 4", 500},         // the dealer draw
        {"tap gameADBtn", 500},  // the free coins' video
        {"wait 7", 500},
        {"tap continueBtn", 500},  // watched; the reward comes on the next turn of the main loop
        {"wait 0.5", 600},         // 100 paid and flying in, the bet still owed back
        {"wait 1", 600},
        {"match 3 seed 1 stop-at bid", 500},  // the match saved with the human's bid: the bet is spent
        {"wait 1", 500},
    };
    const auto run = [](Driver& driver, const std::string& line) {
        const nlohmann::json answer = driver.Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
    };
    for (std::size_t killAfter = 1; killAfter <= steps.size(); ++killAfter) {
        const std::string where =
            fmt::format("killed after {} (step {})", steps[killAfter - 1].line, killAfter);
        const test::ScratchFolder folder;
        {
            auto driver = test::StartOn(folder);
            ASSERT_TRUE(driver);
            for (const char* line : {"until cancelBtn 10", "tap cancelBtn", "until bgBtn 5"})
                run(*driver, line);
            for (std::size_t i = 0; i < killAfter; ++i) {
                run(*driver, steps[i].line);
                if (i == 5) {
                    EXPECT_EQ(Long(*driver, "coin_count_long", 0), 500) << where;
                    EXPECT_EQ(test::OwedInStore(*driver), kBet) << where << ": the bet is still owed back";
                }
            }
            if (killAfter == steps.size()) {
                EXPECT_EQ(Long(*driver, "coin_count_long", 0), 400 + 100)
                    << "the bet spent, the free coins kept";
                EXPECT_EQ(test::OwedInStore(*driver), 0) << "the save dropped the bet's record";
                EXPECT_TRUE(GameRecord::HasRecord());
            }
            run(*driver, "kill");
        }
        auto driver = test::StartOn(folder);
        ASSERT_TRUE(driver);
        run(*driver, "wait 1");
        EXPECT_EQ(Long(*driver, "coin_count_long", 500), steps[killAfter - 1].afterKill) << where;
        EXPECT_EQ(test::OwedInStore(*driver), 0) << where;
        run(*driver, "quit");
    }
}

}  // namespace
}  // namespace pk
