#pragma once
// The game put together: the data folder and its lock, the settings, the log, the store, the
// scenes, and one frame at a time. The window's program and the driver both run the game through
// this class, so that the driver plays exactly what a player plays.

#include <functional>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"

namespace pk {

class DataFolder;
class Window;
class Renderer;
class Presenter;
class PictureReadAhead;

class GameApp {
  public:
    // The windowed program: opens the window and runs until the player quits. Returns the exit code.
    static int RunWindowed(const LaunchOptions& options);
    // Starts the game without a window; nullptr with one line in `error` when it cannot start.
    static std::unique_ptr<GameApp> Start(const LaunchOptions& options, std::string& error);
    ~GameApp();

    // Runs one frame of `seconds`.
    void Frame(double seconds);
    // Closes as the window's button does: the game saves, then the scenes are torn down.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // Ends the run as a kill would: nothing more is saved.
    void Abandon();
    // Ends the game after this frame: it saves and closes, and the program exits with `reason`.
    void Fail(const std::string& reason);
    // Why the game ended itself; empty after a normal quit.
    const std::string& FailureReason() const { return failure_; }

    // Draws the current picture offscreen into a PNG file.
    bool Screenshot(const std::string& path, std::string& error);
    // Without a window: the size of the picture asked for. The game is laid out for its
    // letterboxed part from the next frame on, as in a window.
    void SetOutputSize(int width, int height);

    const DataFolder& Data() const { return *dataFolder_; }
    const LaunchOptions& Options() const { return options_; }

  private:
    GameApp() = default;
    // Runs `beforeScenes` (the window's opening) once the settings, the log and the store are
    // open and before the scenes are built; a false from it fails the start with its `error`.
    using BeforeScenes = std::function<bool(std::string& error)>;
    static std::unique_ptr<GameApp> Start(const LaunchOptions& options, const BeforeScenes& beforeScenes,
                                          std::string& error);
    bool Boot(const BeforeScenes& beforeScenes, std::string& error);

    LaunchOptions options_;
    std::unique_ptr<PictureReadAhead> readAhead_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Renderer> renderer_;  // offscreen, made for the first screenshot
    std::unique_ptr<Presenter> presenter_;
    int outputWidth_ = 1920, outputHeight_ = 1080;
    std::string failure_;
    bool quitRequested_ = false;
    bool quitAsked_ = false;
    bool closed_ = false;
};

}  // namespace pk
