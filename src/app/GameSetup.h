#pragma once
// The start-up that the application context runs from its creation hook, before any first-frame
// hook of the boot scene: frame rate, task queue, language, the launch bookkeeping and any coins
// left owed, the statistics record, the theme, the bot names, and the hook points of the services
// that come later (the ad policy, the experiment cohorts), which stay empty until they are wired.

#include <functional>
#include <vector>

namespace pk {

class GameContext;

struct GameSetup {
    // Binds the ad policy to the context and its ad manager; unset until the ad services exist.
    static inline std::function<void(GameContext&)> bindAdPolicy;
    // The experiment cohorts, run in order with the new-user flag.
    static inline std::vector<std::function<void(bool newUser)>> cohorts;

    static void Run(GameContext& context);
    // True when this start's launch count is 1.
    static bool NewUser() { return newUser_; }

  private:
    static inline bool newUser_ = false;
};

}  // namespace pk
