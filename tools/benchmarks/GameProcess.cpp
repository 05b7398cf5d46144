/*
 * Prepares data folders by feeding scripted commands to pikora-drive, and runs the game as a child
 * whose standard error comes back through a pipe. ReadSome does the reading from that pipe: it
 * appends each chunk to log_, which keeps everything, and to pending_, from which WaitForLine and
 * Drain remove whole lines as they look at them. CpuSeconds and PssKiB look the child up in /proc
 * by pid_, so they belong before Stop, which reaps the child and resets pid_ to -1.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <thread>

namespace pk::bench {

// Goes by the link to the running executable, so the result does not depend on the working
// directory.
std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pikora-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern then holds the real path. On failure path_
    // stays empty, and the destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    // The overload taking an error code does not throw when a file cannot be removed, which
    // matters in a destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

namespace {

// Feeds `lines` to a headless pikora-drive on `folder` (with `config` when given); `what` names
// the job in the error.
bool Drive(const std::filesystem::path& folder, const std::filesystem::path& config,
           std::initializer_list<const char*> lines, const char* what, std::string& error) {
    std::string command =
        "'" + (ProgramFolder() / "pikora-drive").string() + "' --data-dir '" + folder.string() + "'";
    if (!config.empty()) command += " --config '" + config.string() + "'";
    // The program's answers are discarded, so its exit status alone tells whether the job worked.
    command += " >/dev/null 2>&1";
    FILE* drive = popen(command.c_str(), "w");
    if (!drive) {
        error = "cannot run pikora-drive";
        return false;
    }
    for (const char* line : lines) std::fprintf(drive, "%s\n", line);
    // pclose ends the program's input and waits for it to exit, so the folder is no longer being
    // written when this returns.
    if (pclose(drive) != 0) {
        error = std::string("pikora-drive could not ") + what;
        return false;
    }
    return true;
}

}  // namespace

bool WriteAdvancedProfile(const std::filesystem::path& folder, std::string& error) {
    // Level 30 opens every table. The balance goes in through the old 32-bit key, which the game
    // moves to the current one when it next reads it.
    return Drive(folder, {},
                 {
                     "until HomeCanvas/HomeScene/background 10",
                     "set player_level int 30",
                     "set player_exp int 4200000",
                     "set player_exp_this_level int 90000",
                     "set coin_count int 2500000",
                     "set game_count int 180",
                     "set round_count int 640",
                     "set key_launch_app_count int 75",
                     "set Norvane.SoldLaunchCount int 75",
                     "set player_is_rookie int 0",
                     "set Norvane.Setting.FirstInGame int 0",
                     "set player_name text Rosalind",
                     "quit",
                 },
                 "write the profile", error);
}

bool TakeFreeCoinsAndSpin(const std::filesystem::path& folder, const std::filesystem::path& config,
                          std::string& error) {
    return Drive(folder, config,
                 {
                     "until HomeCanvas/HomeScene/background 10",
                     "wait 2",
                     "tap FreeCoinDialog/frame/buttons/collectBtn",
                     "wait 4",
                     "tap luckyWheelBtn",
                     "wait 3",
                     "tap spinBtn",
                     "wait 12",
                     "tap collectBtn",
                     "wait 6",
                     "tap LuckyWheelDialog/defaultCloseBtn",
                     "wait 3",
                     "quit",
                 },
                 "take the free coins and the spin", error);
}

GameProcess::GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env) {
    int pipeEnds[2];
    // Close-on-exec keeps the raw pipe ends out of the new program. The copy that dup2 makes on
    // standard error does not carry the flag and survives the exec.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `words`, which must not change from here to the
    // exec.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    start_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDIN_FILENO);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execv(argv[0], argv.data());
        // Reached when the exec failed. _exit leaves the parent's copied stdio buffers unflushed
        // and its exit handlers unrun.
        _exit(127);
    }
    // With the parent's write end still open, read would never report the end of the log after the
    // game exits.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

GameProcess::~GameProcess() {
    Stop();
    if (out_ >= 0) close(out_);
}

// Returns false at the end of the log or on a read error; a timeout without data still returns
// true.
bool GameProcess::ReadSome(int timeoutMs) {
    pollfd fd{out_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;  // the game closed its end: it has exited
    pending_.append(buffer, static_cast<std::size_t>(n));
    log_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::optional<double> GameProcess::WaitForLine(const std::string& text, double timeout) {
    if (!Started()) return std::nullopt;
    // The limit counts from the start of the process, not from this call: with a timeout of 10, a
    // call made 4 s after the start waits at most 6 s more.
    const auto limit =
        start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    while (Clock::now() < limit) {
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const bool found = std::string_view(pending_).substr(0, end).find(text) != std::string_view::npos;
            // Lines up to and including the match are used up, and later ones stay for the next
            // call, so successive waits must follow the order of the log.
            pending_.erase(0, end + 1);
            if (found) return std::chrono::duration<double>(Clock::now() - start_).count();
        }
        if (!ReadSome(5)) return std::nullopt;
    }
    return std::nullopt;
}

void GameProcess::Drain(double seconds) {
    Drain(seconds, "");
}

bool GameProcess::Drain(double seconds, const std::string& text) {
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool seen = false;
    const auto look = [&] {
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            seen = seen || (!text.empty() &&
                            std::string_view(pending_).substr(0, end).find(text) != std::string_view::npos);
    };
    while (Clock::now() < until) {
        // Once the log has ended, poll would return at once each time; sleeping keeps the full
        // duration without spinning.
        if (!ReadSome(50)) std::this_thread::sleep_until(until);
        look();
    }
    return seen;
}

double GameProcess::CpuSeconds() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    // The first field left is the third of the stat line; 14 and 15 are user and system time in
    // clock ticks. At 100 ticks a second, 250 and 50 give 3 s.
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long GameProcess::PssKiB() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/smaps_rollup");
    for (std::string line; std::getline(file, line);)
        if (line.rfind("Pss:", 0) == 0) return std::stol(line.substr(4));
    return 0;
}

int GameProcess::Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    if (pid_ <= 0) return 0;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // A death by signal is reported as 128 plus its number, so an unhandled SIGTERM (15)
            // gives 143.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        // Reading goes on during the wait, since a game blocked on a full pipe could not finish
        // closing. Each of the 500 rounds waits about 10 ms at most, some 5 s in all.
        if (!ReadSome(10)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
}

}  // namespace pk::bench
