#pragma once
// The real game as a child process, for the benchmarks that time a start or watch a running game:
// its standard error (the log) is read line by line, and its CPU time and memory come from /proc.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk::bench {

// The folder of the running benchmark, where the game's programs are built too.
std::filesystem::path ProgramFolder();

// A data folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Fills `folder` with the profile of a player who has played for weeks: a high level, a large
// balance, many matches and the first match's lesson behind them. Runs pikora-drive to write it.
bool WriteAdvancedProfile(const std::filesystem::path& folder, std::string& error);
// Takes the free coins and the day's free spin of the wheel in the profile in `folder`, with the
// game's settings in `config`, so that only the daily reward is left waiting.
bool TakeFreeCoinsAndSpin(const std::filesystem::path& folder, const std::filesystem::path& config,
                          std::string& error);

class GameProcess {
  public:
    using Clock = std::chrono::steady_clock;

    // Starts `program` with `args`; `env` adds to the environment. The clock starts just before
    // the fork, so that the time counted includes loading the program.
    GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Seconds from the start to the first log line holding `text`; nothing when the game exits or
    // `timeout` passes first.
    std::optional<double> WaitForLine(const std::string& text, double timeout);
    // Keeps reading the log for `seconds`, so that the game never blocks on a full pipe.
    void Drain(double seconds);
    // The same; true when a line holding `text` came meanwhile.
    bool Drain(double seconds, const std::string& text);
    // User and system CPU seconds of all the game's threads so far.
    double CpuSeconds() const;
    // Proportional set size in KiB (/proc/PID/smaps_rollup); 0 when unreadable.
    long PssKiB() const;
    // Asks the game to close as the window manager does (SIGTERM), and kills it if it has not
    // exited within a few seconds. Returns the exit status, -1 when it had to be killed.
    int Stop();
    const std::string& Log() const { return log_; }

  private:
    bool ReadSome(int timeoutMs);

    pid_t pid_ = -1;
    int out_ = -1;
    Clock::time_point start_;
    std::string pending_;
    std::string log_;
};

}  // namespace pk::bench
