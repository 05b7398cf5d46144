#pragma once
// The screens after a match, as the table asks for them: the result dialog, the level-up chain
// and the home screen. Registered at start-up, with the home screen's roles.

#include <optional>

#include "home/MatchSettlement.h"
#include "table_scene/TableRoles.h"

namespace pk {

class MatchEndFlow : public MatchEndScreens {
  public:
    void BookMatch(Game& game) override;
    void OpenSettlement(Game& game, std::function<void()> onExit, std::function<void()> onContinue) override;
    std::int64_t BetForLevel(int level) const override;
    void ShowLevelUp(std::int64_t bet) override;
    void ShowHome() override;
    void ShowExpDialog(const Game& game, std::function<void()> then) override;

    static void Install();

  private:
    // What BookMatch wrote, until the result dialog takes it.
    std::optional<MatchSettlement::Booking> booked_;
    // The record of the level bonus of the match shown last, which the level-up chain pays.
    OwedId bonusOwed_ = 0;
};

// The templates of the result dialog, the level-up panels and the hand-result dialogs.
struct MatchEndDialogs {
    static void RegisterTemplates();
};

}  // namespace pk
