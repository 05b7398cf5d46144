#pragma once
// Puts the game's scenes together at start-up: the boot scene with its camera, the application
// context, the task queue and the splash, the home scene's registration, and the roles that lower
// layers declare and higher ones implement.

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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
// Beside it, a second thread reads the widgets' and the tables' tiles' documents, which the
// scenes and the home are built from on the main thread, until the home is first shown.
class PictureReadAhead {
  public:
    explicit PictureReadAhead(std::filesystem::path root);
    // The widgets' documents that no scene took are let go, and the memory they held with them.
    void ReleaseKitArt();
    // The widgets' documents, which the scenes ask for first, then the tables' tiles, which the
    // home's build asks for; named as the widgets name them, so that the widgets find them read.
    static std::vector<Sprite> ReadKitArt(const std::filesystem::path& root);

  private:
    GameTheme::Sets theme_;
    Sprite homeBackground_;
    std::vector<Sprite> kitArt_;
    // Last, so that they are joined before what they fill goes.
    std::jthread reader_;
    std::jthread kitReader_;
};

}  // namespace pk
