// The whole game's frames at 1920 x 1080 under the driver: each frame's update and draw list, timed
// together (the drawing itself is left out), for the start and the idle home screen, the first
// opening of every dialog the developer build can open, and whole matches played by autoplay. Each benchmark
// runs in a forked process of its own, so that "first" means the first time in a process, with every cache
// cold. Reported: the frames' 99th percentile and the slowest, in milliseconds.

#include <benchmark/benchmark.h>

#include "FrameTimes.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"
#include "app/HomeDialogPreview.h"
#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "platform/core/Log.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The main thread's CPU time in microseconds: on a shared machine it tells a frame's own work
// from the time the thread waited for a core.
double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Times each frame of the driver with the draw list that the window would then draw.
class FrameClock : public Driver::FrameWatch {
  public:
    FrameClock() { Driver::Watch(this); }
    ~FrameClock() override { Driver::Watch(nullptr); }

    void BeforeFrame() override {
        start_ = openedAt_.value_or(SteadyClock::now());
        cpuStart_ = openedAt_ ? openedCpu_ : ThreadCpuMicros();
    }
    void AfterFrame() override {
        // The window draws only frames that changed the picture.
        if (const auto revision = World::Instance().Revision(); revision != drawnRevision_) {
            drawnRevision_ = revision;
            ++redraws_;
        }
        builder_.Build(list_, DrawOrder::Current());
        benchmark::DoNotOptimize(list_.TriangleCount());
        const double micros = std::chrono::duration<double, std::micro>(SteadyClock::now() - start_).count();
        const double cpu = ThreadCpuMicros() - cpuStart_;
        if (openedAt_) {
            opening_ = micros;
            openingCpu_ = cpu;
            openedAt_.reset();
        }
        frames_.push_back(micros);
        cpuFrames_.push_back(cpu);
    }
    // The next frame counts from now: what runs before it (a dialog being built, as a tap would
    // build it inside the frame) belongs to it.
    void OpenNow() {
        openedAt_ = SteadyClock::now();
        openedCpu_ = ThreadCpuMicros();
    }
    double Opening() const { return opening_; }
    // The same frame's CPU time on the main thread.
    double OpeningCpu() const { return openingCpu_; }
    // The frames since the last call.
    std::vector<double> Take() {
        cpuFrames_.clear();
        return std::exchange(frames_, {});
    }
    // The same frames' CPU time on the main thread; call before Take.
    std::vector<double> TakeCpu() { return std::exchange(cpuFrames_, {}); }
    // How many of the frames since the last call changed the picture.
    int TakeRedraws() { return std::exchange(redraws_, 0); }

  private:
    DrawListBuilder builder_;
    DrawList list_;
    SteadyClock::time_point start_;
    std::optional<SteadyClock::time_point> openedAt_;
    double opening_ = 0, openingCpu_ = 0, openedCpu_ = 0;
    std::vector<double> frames_;
    std::vector<double> cpuFrames_;
    double cpuStart_ = 0;
    std::uint64_t drawnRevision_ = 0;
    int redraws_ = 0;
};

// What a forked run sends back: named groups of frame times in microseconds, and under kRedraws
// the number of frames that changed the picture.
constexpr const char* kRedraws = "idle_redraws";
struct Run {
    std::vector<std::pair<std::string, std::vector<double>>> groups;
    std::string error;
};

void WriteAll(int fd, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, at, size);
        if (n <= 0) return;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Names the descriptor to which a run started by RunForked writes its groups.
constexpr const char* kRunFd = "PIKORA_BENCH_RUN_FD";

void SendRun(int fd, const Run& run) {
    for (const auto& [name, micros] : run.groups) {
        const std::size_t sizes[2] = {name.size(), micros.size()};
        WriteAll(fd, sizes, sizeof sizes);
        WriteAll(fd, name.data(), name.size());
        WriteAll(fd, micros.data(), micros.size() * sizeof(double));
    }
    close(fd);
}

// Runs `body` for the benchmark named `benchmark` in a process of its own and brings back its
// groups; the process tells its error on standard error. The process is this program started
// afresh for that benchmark alone: a forked copy would inherit the state of the worker threads
// that the benchmarks before it started, without the threads, and wait for them for ever.
Run RunForked(const std::string& benchmark, const std::function<Run()>& body) {
    if (const char* fd = std::getenv(kRunFd)) {
        const Run run = body();
        SendRun(std::atoi(fd), run);
        if (!run.error.empty()) std::fprintf(stderr, "%s\n", run.error.c_str());
        std::fflush(stderr);
        _exit(run.error.empty() ? 0 : 3);
    }
    int ends[2];
    if (pipe(ends) != 0) return {{}, "no pipe"};
    // Made before the fork: the child of a process with threads may only exec.
    const std::string program = "/proc/self/exe", filter = "--benchmark_filter=^" + benchmark + "/",
                      format = "--benchmark_format=json",
                      fd = std::string(kRunFd) + "=" + std::to_string(ends[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                            const_cast<char*>(format.c_str()), nullptr};
    std::vector<char*> env;
    for (char** at = environ; *at; ++at)
        if (std::strncmp(*at, kRunFd, std::strlen(kRunFd)) != 0) env.push_back(*at);
    env.push_back(const_cast<char*>(fd.c_str()));
    env.push_back(nullptr);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        // The child's own report of the benchmark is not wanted; its errors are.
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        execve(program.c_str(), argv.data(), env.data());
        _exit(127);
    }
    if (quiet >= 0) close(quiet);
    close(ends[1]);
    Run run;
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    for (std::size_t at = 0; at + 2 * sizeof(std::size_t) <= bytes.size();) {
        std::size_t sizes[2];
        std::memcpy(sizes, bytes.data() + at, sizeof sizes);
        at += sizeof sizes;
        std::string name = bytes.substr(at, sizes[0]);
        at += sizes[0];
        std::vector<double> micros(sizes[1]);
        std::memcpy(micros.data(), bytes.data() + at, sizes[1] * sizeof(double));
        at += sizes[1] * sizeof(double);
        run.groups.emplace_back(std::move(name), std::move(micros));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.error = "the run failed (status " + std::to_string(status) + ")";
    return run;
}

// A driver on a new profile at 1920 x 1080, with the developer commands; nullptr when it cannot
// start (`error` says why).
std::unique_ptr<Driver> StartGame(const bench::TempFolder& data, std::string& error) {
    log::SetLevel(log::Level::Warning);
    // As in the window: pictures are drawn on worker threads, and a frame does not wait for them.
    Sprite::SetRasteriseInBackground(true);
    LaunchOptions options;
    options.dataDir = data.Path().string();
    options.width = 1920;
    options.height = 1080;
    options.seed = 1;
    options.dev = true;
    return Driver::Start(options, error);
}

bool Ok(const nlohmann::json& answer) {
    return answer.value("ok", false);
}

constexpr const char* kUntilHome = "until HomeCanvas/HomeScene/background 20";

void Report(benchmark::State& state, const Run& run) {
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) {
        double total = 0;
        for (const auto& [name, micros] : run.groups)
            if (!name.ends_with("_cpu"))
                for (double m : micros) total += m;
        state.SetIterationTime(total / 1e6);
    }
    for (const auto& [name, micros] : run.groups) {
        if (name == kRedraws) {
            state.counters[name] = micros.front();
            continue;
        }
        bench::FrameTimes times(micros.size());
        for (double m : micros) times.Add(m);
        times.ReportWorst(state, (name + "_worst_ms").c_str(), 1000);
        times.ReportP99(state, (name + "_p99_ms").c_str(), 1000);
        state.counters[name + "_frames"] = static_cast<double>(micros.size());
    }
}

// From the first frame to the home screen taking input, then ten seconds of the idle home.
void HomeScreen(benchmark::State& state) {
    Report(state, RunForked("HomeScreen", [] {
               bench::TempFolder data;
               FrameClock clock;
               std::string error;
               auto driver = StartGame(data, error);
               if (!driver || !Ok(driver->Execute(kUntilHome))) return Run{{}, "no home screen " + error};
               Run run;
               run.groups.emplace_back("start_cpu", clock.TakeCpu());
               run.groups.emplace_back("start", clock.Take());
               clock.TakeRedraws();
               driver->Execute("wait 10");
               run.groups.emplace_back("idle", clock.Take());
               run.groups.emplace_back(kRedraws,
                                       std::vector<double>{static_cast<double>(clock.TakeRedraws())});
               return run;
           }));
}
BENCHMARK(HomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frame in which the dialog is built and shown for the first time, then two seconds with it open.
void DialogFirstOpening(benchmark::State& state, const std::string& name) {
    Report(state, RunForked("DialogFirstOpening/" + name, [name] {
               bench::TempFolder data;
               FrameClock clock;
               std::string error;
               auto driver = StartGame(data, error);
               if (!driver || !Ok(driver->Execute(kUntilHome))) return Run{{}, "no home screen " + error};
               driver->Execute("wait 2");
               clock.Take();
               clock.OpenNow();
               if (!Ok(driver->Execute("dialog " + name))) return Run{{}, "cannot open " + name};
               driver->Execute("wait 1");
               Run run;
               run.groups.emplace_back("open", std::vector<double>{clock.Opening()});
               run.groups.emplace_back("open_cpu", std::vector<double>{clock.OpeningCpu()});
               run.groups.emplace_back("dialog", clock.Take());
               return run;
           }));
}

// A whole match from the home screen's tile to the home screen again: the deal, the bids, every
// trick, the score dialogs and the result screen, the human's cards chosen by the bots' own play.
void WholeMatch(benchmark::State& state, const std::string& name, int rounds) {
    Report(state, RunForked("WholeMatch/" + name, [rounds] {
               bench::TempFolder data;
               FrameClock clock;
               std::string error;
               auto driver = StartGame(data, error);
               if (!driver || !Ok(driver->Execute(kUntilHome))) return Run{{}, "no home screen " + error};
               driver->Execute("wait 6");
               // Past the lesson: the first match is an ordinary one.
               GameData::Instance().SetPlayerIsRookie(false);
               clock.Take();
               const nlohmann::json answer =
                   driver->Execute("autoplay " + std::to_string(rounds) + " seed 11");
               if (!Ok(answer) || !answer.value("finished", false))
                   return Run{{}, "the match failed: " + answer.dump()};
               Run run;
               run.groups.emplace_back("match_cpu", clock.TakeCpu());
               run.groups.emplace_back("match", clock.Take());
               return run;
           }));
}
BENCHMARK_CAPTURE(WholeMatch, three_rounds, "three_rounds", 3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeMatch, five_rounds, "five_rounds", 5)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const std::string& name : HomeDialogPreview::Names())
        benchmark::RegisterBenchmark(("DialogFirstOpening/" + name).c_str(), DialogFirstOpening, name)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace pk
