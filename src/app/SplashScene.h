#pragma once
// The splash screen: it starts the asset catalogue, records the installed and current version,
// loads the card and avatar pictures, counts the launch, reports it, and loads the home scene
// "Home_New" beside the boot scene behind a gold progress bar; then it removes itself.
//
// The bar's position is the progress: -906 empty, 0 full. It eases towards a target that follows
// the home scene's load, 0.1 of the way a frame, and once the load is done half the way a frame.
// When a picture set cannot be loaded, or the home scene cannot be built, the game ends with the
// reason (`onFatal`) instead of waiting for ever.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/base/GameBehaviour.h"
#include "platform/async/Task.h"
#include "platform/core/Weak.h"

namespace pk {

class AssetCatalogue;
class GameTheme;
class KitBar;
class SceneLoad;

class SplashScene : public GameBehaviour {
  public:
    static constexpr float kEmpty = -906;
    static constexpr float kBarWidth = 906;
    static constexpr const char* kHomeScene = "Home_New";

    // Asks the connectivity probe to ping a reachable host; unset until the device services exist.
    static inline std::function<void()> pingReachableHost;
    // Ends the game with one line for the player.
    std::function<void(const std::string& reason)> onFatal;
    // The bar as drawn; it shows (position + 906) / 906 of its length.
    Weak<KitBar> barView;

    float BarPosition() const { return bar_; }
    // The bar's target while the load reports `progress` (below 1).
    static float BarTarget(float progress);
    // One frame's move of the bar towards `target`.
    void MoveBar(float target);

    void VersionRecord();
    void OnResourceLoaded();
    Task WaitResourceLoaded(float minWaitTime);

  protected:
    void OnBegin() override;

  private:
    void ShowBar();
    void Fatal(const std::string& reason);
    GameTheme* Theme() const;

    float bar_ = kEmpty;
    float speed_ = 0.1f;
    std::int64_t enterTime_ = 0;
    std::shared_ptr<SceneLoad> load_;
};

}  // namespace pk
