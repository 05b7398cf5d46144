#pragma once
// Puts the game's scenes together at start-up: the boot scene with its camera, the application
// context, the task queue and the splash, the home scene's registration, and the roles that lower
// layers declare and higher ones implement.

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/LaunchOptions.h"
#include "foundation/GameTheme.h"
#include "platform/render/Sprite.h"

namespace pk {

struct GameScenes {
    // `onFatal` ends the game with one line for the player.
    static void Build(const LaunchOptions& options, std::function<void(const std::string&)> onFatal);
};

// Reads the pictures that the splash waits for, the cards, the avatars and the home's background,
// on a thread of its own while the window opens and the splash shows, and keeps them while it
// lives: the splash's loads then find them read instead of reading them after the asset list.
class PictureReadAhead {
  public:
    explicit PictureReadAhead(std::filesystem::path root);

  private:
    GameTheme::Sets theme_;
    Sprite homeBackground_;
    std::jthread reader_;  // last, so that it is joined before what it fills goes
};

}  // namespace pk
