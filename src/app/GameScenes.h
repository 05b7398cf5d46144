#pragma once
// Puts the game's scenes together at start-up: the boot scene with its camera, the application
// context, the task queue and the splash, the home scene's registration, and the roles that lower
// layers declare and higher ones implement.

#include <functional>
#include <string>

#include "app/LaunchOptions.h"

namespace pk {

struct GameScenes {
    // `onFatal` ends the game with one line for the player.
    static void Build(const LaunchOptions& options, std::function<void(const std::string&)> onFatal);
};

}  // namespace pk
