#pragma once
// What the home screen opens that the app puts together: the side menu and the lobby's dialogs.
// Each registers itself when it exists; the home screen tells the player "Coming soon" for one that
// does not.

#include <cstdint>
#include <functional>
#include <string>

namespace pk {

class Node;

class LobbyMenu {
  public:
    virtual ~LobbyMenu() = default;
    virtual void ShowHomeMenu() = 0;
    // The menu in its table layout, which pauses game time while it is open.
    virtual void ShowGameMenu() = 0;
    virtual void Hide() = 0;
    virtual void AdjustSortingLayer(const std::string& layerName) = 0;
    // The menu's lesson button, at which the first-start pointer points.
    virtual Node* GuideButton() const = 0;

    static LobbyMenu* Registered() { return current_; }
    static void Register(LobbyMenu* menu) { current_ = menu; }

  private:
    static inline LobbyMenu* current_ = nullptr;
};

class LobbyDialogs {
  public:
    virtual ~LobbyDialogs() = default;
    virtual void OpenStatistic() = 0;
    virtual void OpenDailyReward() = 0;
    virtual void OpenLuckyWheel() = 0;
    // showPlace 1 is the lobby; showAnyway opens it also when it was shown for this reward.
    virtual void OpenFreeCoins(int showPlace, bool showAnyway) = 0;
    // The coin-shortage offer of a video for `rewardCoins`; `answer` hears whether the player chose
    // to watch, once the offer is gone.
    virtual void OpenGetCoin(std::int64_t rewardCoins, std::function<void(bool watch)> answer) = 0;

    static LobbyDialogs* Registered() { return current_; }
    static void Register(LobbyDialogs* dialogs) { current_ = dialogs; }

  private:
    static inline LobbyDialogs* current_ = nullptr;
};

}  // namespace pk
