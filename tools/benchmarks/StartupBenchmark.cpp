// The real pikora in a 1920 x 1080 window on the X display in DISPLAY (Xvfb in CI).
// TimeStart: from the fork that starts the process to the log line of the first frame in which
// the home screen takes a tap, with a new profile (each start from an empty data folder) and with
// an advanced one. Every iteration is one start; the times are wall-clock seconds, with their
// median and worst.
// StillScreen: the CPU time the process spends over ten seconds of a screen left alone, as a share
// of one core, and its proportional set size at the end.
// Each draws with the renderer that the game chooses (on a machine without a GPU, such as Xvfb's,
// the software renderer), and some with a renderer named by SDL_RENDER_DRIVER too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"

namespace pk {
namespace {

using bench::GameProcess;
using bench::TempFolder;

constexpr const char* kHomeTakesInput = "[Splash] the home screen takes input";

// The window's settings: 1920 x 1080 pixels times `scale`, and more settings when given.
std::filesystem::path WriteWindowConfig(const std::filesystem::path& folder, int scale = 1,
                                        const std::string& more = "") {
    const auto path = folder / "window.json";
    std::ofstream(path) << R"({"window": {"width": )" << 1920 * scale << R"(, "height": )" << 1080 * scale
                        << "}" << more << "}";
    return path;
}

// The game's own choice of renderer, or one named outright.
enum class Drawing { Chosen, OpenGl, Software };

std::vector<std::pair<std::string, std::string>> DrawingEnvironment(Drawing drawing) {
    switch (drawing) {
        case Drawing::Chosen:
            return {};
        case Drawing::OpenGl:
            return {{"SDL_RENDER_DRIVER", "opengl"}};
        case Drawing::Software:
            return {{"SDL_RENDER_DRIVER", "software"}};
    }
    return {};
}

void ReportMedianAndWorst(benchmark::State& state, std::vector<double> seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["worst_ms"] = seconds.back() * 1000;
}

void TimeStart(benchmark::State& state, bool advanced, Drawing drawing) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (DISPLAY), such as Xvfb :150 -screen 0 3840x2160x24");
        return;
    }
    TempFolder setup;
    const auto config = WriteWindowConfig(setup.Path());
    const auto profile = setup.Path() / "profile";
    std::string error;
    if (advanced && !bench::WriteAdvancedProfile(profile, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto env = DrawingEnvironment(drawing);
    std::vector<double> seconds;
    for (auto _ : state) {
        TempFolder data;
        if (advanced) std::filesystem::copy(profile, data.Path(), std::filesystem::copy_options::recursive);
        GameProcess game(bench::ProgramFolder() / "pikora",
                         {"--data-dir", data.Path().string(), "--config", config.string()}, env);
        const auto took = game.WaitForLine(kHomeTakesInput, 20);
        if (!took) {
            state.SkipWithError(("the home screen never took input:\n" + game.Log()).c_str());
            return;
        }
        state.SetIterationTime(*took);
        seconds.push_back(*took);
        if (game.Stop() != 0) {
            state.SkipWithError(("the game did not close cleanly:\n" + game.Log()).c_str());
            return;
        }
    }
    ReportMedianAndWorst(state, seconds);
}

// Clicks at a point of the window (pixels from its top-left; the window sits at the display's
// origin, as Xvfb has no window manager to move it) with real mouse events.
bool Click(int x, int y) {
    const std::string command =
        "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1";
    return std::system(command.c_str()) == 0;
}

// The profile a still screen starts from.
enum class Profile {
    New,       // opens with the lesson's invitation
    Advanced,  // opens with the free coins, every other reward on offer too
    Quiet,     // no adverts, the free coins and the wheel's spin taken: only the daily reward waits
};

// A click at a point of the window, then the seconds to let the game settle. With `playUntil`, the
// click is followed by the player's side of the match, by clicks, until the log shows that line.
struct Step {
    int x = 0, y = 0;
    double settle = 0;
    const char* playUntil = nullptr;
};

// The free coins' close button, which leaves the home screen with its offers.
constexpr Step kCloseFreeCoins{1452, 208, 2};
// The first table of the page (a level-30 player's); the dealer draw and the deal end within the
// seconds given, on the bid panel.
constexpr Step kFirstTable{398, 600, 22};
// The bid panel's confirm.
constexpr Step kConfirmBid{1175, 609, 1};
// The lines that the game logs as the score dialog of a round opens, and as the result screen of
// the match opens after the last score dialog.
constexpr const char* kRoundOver = "[Analytics][Round_result_";
constexpr const char* kMatchOver = "[Analytics][Game_result_";
constexpr double kLongestMatch = 1200;

// Plays the player's seat as a player in a hurry does: confirms the bid panel's bid, continues from
// each score dialog, and taps across the hand until a card goes (a card that may not be played, or
// a tap while the others play, only shows a hint). The deal is random, so the clicks go on until
// the log shows `line`; false when it does not within the longest match.
bool PlayUntil(GameProcess& game, const char* line, int scale) {
    const auto limit = GameProcess::Clock::now() + std::chrono::seconds(static_cast<int>(kLongestMatch));
    const auto click = [&](int x, int y) { return Click(x * scale, y * scale) && !game.Drain(0.1, line); };
    while (GameProcess::Clock::now() < limit) {
        if (!click(kConfirmBid.x, kConfirmBid.y) || !click(1374, 881)) return true;
        for (int x = 560; x <= 1400; x += 70)
            if (!click(x, 960)) return true;
    }
    return false;
}

// A screen that the player waits on, reached by clicks from the start of a profile.
struct StillScreenCase {
    const char* name;
    Profile profile;
    std::vector<Step> steps;
    Drawing drawing = Drawing::Chosen;
    int scale = 1;  // the window is 1920 x 1080 pixels times this; the clicks scale with it
};

// Without rewarded adverts nothing offers a video, so no button breathes for one.
constexpr const char* kNoAds = R"(, "ads": {"rewardedVideo": "none", "rewardedInterstitial": "none"})";

void StillScreen(benchmark::State& state, const StillScreenCase& screen) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (DISPLAY), such as Xvfb :150 -screen 0 3840x2160x24");
        return;
    }
    TempFolder setup;
    const bool quiet = screen.profile == Profile::Quiet;
    const auto config = WriteWindowConfig(setup.Path(), screen.scale, quiet ? kNoAds : "");
    std::string error;
    if (screen.profile != Profile::New && !bench::WriteAdvancedProfile(setup.Path() / "profile", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The quiet home: no adverts, the free coins and the wheel's free spin taken before, and the
    // daily reward taken by clicks in the run, after which the home stops every button loop.
    if (quiet && !bench::TakeFreeCoinsAndSpin(setup.Path() / "profile", config, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto env = DrawingEnvironment(screen.drawing);
    for (auto _ : state) {
        GameProcess game(bench::ProgramFolder() / "pikora",
                         {"--data-dir", (setup.Path() / "profile").string(), "--config", config.string()},
                         env);
        if (!game.WaitForLine(kHomeTakesInput, 20)) {
            state.SkipWithError(("the home screen never took input:\n" + game.Log()).c_str());
            return;
        }
        game.Drain(2);
        for (const Step& step : screen.steps) {
            if (!Click(step.x * screen.scale, step.y * screen.scale)) {
                state.SkipWithError("cannot click with xdotool");
                return;
            }
            if (step.playUntil && !PlayUntil(game, step.playUntil, screen.scale)) {
                state.SkipWithError(("the log never showed " + std::string(step.playUntil)).c_str());
                return;
            }
            game.Drain(step.settle);
        }
        // Opening and closing animations end well within these seconds.
        game.Drain(3);
        const double before = game.CpuSeconds();
        const auto start = GameProcess::Clock::now();
        game.Drain(10);
        const double seconds = std::chrono::duration<double>(GameProcess::Clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["core_percent"] = (game.CpuSeconds() - before) / seconds * 100;
        state.counters["pss_mib"] = static_cast<double>(game.PssKiB()) / 1024;
        if (game.Stop() != 0) {
            state.SkipWithError(("the game did not close cleanly:\n" + game.Log()).c_str());
            return;
        }
    }
}

// Each still screen is one ten-second run; each start, nine starts. The benchmarks without a
// renderer in their name draw with the one that the game chooses.
const bool registered = [] {
    // Points of the 1920 x 1080 window: the home's side menu, avatar, daily reward and wheel
    // buttons; the daily reward's first day and its collect button; the bid panel's confirm; the
    // result screen's Home and Play again.
    static const StillScreenCase stills[] = {
        {"lesson_offer", Profile::New, {}},
        {"home", Profile::Advanced, {kCloseFreeCoins}},
        {"free_coins", Profile::Advanced, {}},
        {"side_menu", Profile::Advanced, {kCloseFreeCoins, {84, 68, 2}}},
        {"avatar", Profile::Advanced, {kCloseFreeCoins, {208, 68, 2}}},
        {"daily_reward", Profile::Advanced, {kCloseFreeCoins, {819, 941, 2}}},
        {"wheel", Profile::Advanced, {kCloseFreeCoins, {1088, 920, 2}}},
        {"bid_panel", Profile::Advanced, {kCloseFreeCoins, kFirstTable}},
        {"play_turn", Profile::Advanced, {kCloseFreeCoins, kFirstTable, kConfirmBid}},
        {"score_dialog", Profile::Advanced, {kCloseFreeCoins, kFirstTable, {1175, 609, 4, kRoundOver}}},
        {"result", Profile::Advanced, {kCloseFreeCoins, kFirstTable, {1175, 609, 8, kMatchOver}}},
        {"home_after_match",
         Profile::Advanced,
         {kCloseFreeCoins, kFirstTable, {1175, 609, 8, kMatchOver}, {600, 876, 4}}},
        {"table_after_match",
         Profile::Advanced,
         {kCloseFreeCoins, kFirstTable, {1175, 609, 8, kMatchOver}, {960, 876, 22}}},
        {"quiet_home", Profile::Quiet, {{819, 941, 2}, {288, 524, 6}, {756, 876, 4}}},
        {"table_software", Profile::Advanced, {kCloseFreeCoins, {398, 600, 5}}, Drawing::Software},
        {"home_opengl", Profile::Advanced, {kCloseFreeCoins}, Drawing::OpenGl},
        {"lesson_offer_4k", Profile::New, {}, Drawing::Chosen, 2},
        {"home_4k", Profile::Advanced, {kCloseFreeCoins}, Drawing::Chosen, 2},
        {"quiet_home_opengl", Profile::Quiet, {{819, 941, 2}, {288, 524, 6}, {756, 876, 4}}, Drawing::OpenGl},
    };
    for (const auto& s : stills)
        benchmark::RegisterBenchmark((std::string("StillScreen/") + s.name).c_str(), StillScreen, s)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    const struct {
        const char* name;
        bool advanced;
        Drawing drawing;
    } starts[] = {
        {"new_profile", false, Drawing::Chosen},
        {"advanced_profile", true, Drawing::Chosen},
        {"new_profile_software", false, Drawing::Software},
        {"new_profile_opengl", false, Drawing::OpenGl},
    };
    for (const auto& s : starts)
        benchmark::RegisterBenchmark((std::string("TimeStart/") + s.name).c_str(), TimeStart, s.advanced,
                                     s.drawing)
            ->Iterations(9)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace pk
