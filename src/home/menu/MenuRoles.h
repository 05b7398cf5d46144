#pragma once
// What the side menu asks of the lobby and of the table. The home screen and the table scene
// implement these and are registered in the canvas controller; with none, the entries that need
// them do nothing.

#include <functional>
#include <string>

namespace pk {

class MenuLobbyRole {
  public:
    virtual ~MenuLobbyRole() = default;
    virtual bool IsLobbyShown() const = 0;
    // The lesson match; from the lobby it first moves over to the table.
    virtual void OpenNewGuideGame(bool fromLobby) = 0;
    // The first table's ordinary start (5 rounds, bet 100, target 200).
    virtual void StartFirstTable() = 0;
    virtual void ShowLobby() = 0;
};

class MenuTableRole {
  public:
    virtual ~MenuTableRole() = default;
    // Clears the finished round and the match from the table.
    virtual void ClearMatch() = 0;
    virtual void HideSeatPanels() = 0;
    virtual void ResetLesson() = 0;
    virtual void HideTable() = 0;
};

// The interstitial the menu offers when a match is left; `done` runs once, on the main thread,
// also when no ad shows. Set by the ad policy's owner; unset, `done` runs at once.
class MenuAds {
  public:
    using Show = std::function<void(const std::string& placement, std::function<void()> done)>;
    static void Set(Show show) { show_ = std::move(show); }
    static void Interstitial(const std::string& placement, std::function<void()> done) {
        if (show_)
            show_(placement, std::move(done));
        else if (done)
            done();
    }

  private:
    static inline Show show_;
};

}  // namespace pk
