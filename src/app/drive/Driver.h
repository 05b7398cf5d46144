#pragma once
// The test harness: the real game, wired as in pikora, on a virtual clock at 60 frames a second,
// with no display or sound. Each command line gets one line of JSON in answer.

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace pk {

class GameApp;
class Node;

class Driver {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Starts the game; nullptr with a reason when it cannot start.
    static std::unique_ptr<Driver> Start(const LaunchOptions& options, std::string& error);
    ~Driver();

    // Runs one command line and answers it.
    nlohmann::json Execute(const std::string& line);
    // True once `quit` or `kill` ran, or the game closed itself.
    bool Finished() const { return finished_; }
    int ExitCode() const { return exitCode_; }
    // Once the game has closed: starts it again on the same data folder with the same options, as
    // a player opens it once more. False with a reason when it cannot start; the driver is then
    // finished for good.
    bool Restart(std::string& error);

    // Game-specific commands (`match`, `autoplay`, `monkey`) register here.
    using Command = std::function<nlohmann::json(Driver&, const std::vector<std::string>& words)>;
    static void Register(const std::string& name, Command command);
    // Fields that later layers add to the `screen` answer (the open dialogs, say).
    using ScreenProbe = std::function<nlohmann::json()>;
    static void RegisterScreenProbe(const std::string& field, ScreenProbe probe);

    // Told about every frame the driver runs, from the first one of a start: the benchmarks time
    // the frame's work between the two calls. One watch at a time; nullptr for none.
    class FrameWatch {
      public:
        virtual ~FrameWatch() = default;
        virtual void BeforeFrame() = 0;
        virtual void AfterFrame() = 0;
    };
    static void Watch(FrameWatch* watch);

    // Runs frames of the virtual clock.
    void RunFrames(int count);
    void RunSeconds(double seconds);
    // Finds a shown node whose path ends in `tail`.
    Node* FindShown(const std::string& tail) const;
    // Presses and releases at a point (pixels from the top-left), through the real hit test.
    void TapAt(float x, float y);
    GameApp& App() { return *app_; }
    // Frames run since the start: the virtual clock's time, in frames.
    long long FramesRun() const { return framesRun_; }

  private:
    Driver() = default;
    nlohmann::json Run(const std::string& line);
    nlohmann::json Wait(const std::vector<std::string>& words);
    nlohmann::json Until(const std::vector<std::string>& words);
    nlohmann::json Tap(const std::vector<std::string>& words);
    nlohmann::json Drag(const std::vector<std::string>& words);
    nlohmann::json Type(const std::vector<std::string>& words);
    nlohmann::json Screen() const;
    nlohmann::json Get(const std::vector<std::string>& words) const;
    nlohmann::json Set(const std::vector<std::string>& words);
    nlohmann::json Shot(const std::vector<std::string>& words);
    nlohmann::json Clock(const std::vector<std::string>& words);
    nlohmann::json Resize(const std::vector<std::string>& words);
    nlohmann::json Counts() const;
    bool Boot(std::string& error);

    LaunchOptions options_;
    std::unique_ptr<GameApp> app_;
    bool paused_ = false;
    bool finished_ = false;
    int exitCode_ = 0;
    long long framesRun_ = 0;
};

}  // namespace pk
