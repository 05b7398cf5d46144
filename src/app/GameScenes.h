#pragma once
// Puts the game's scenes together at start-up: the boot scene with its camera and canvases, and
// the roles that lower layers declare and higher ones implement.

#include "app/LaunchOptions.h"

namespace pk {

struct GameScenes {
    static void Build(const LaunchOptions& options);
};

}  // namespace pk
