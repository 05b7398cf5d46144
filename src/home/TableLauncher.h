#pragma once
// What the home screen asks of the card table. The table scene implements it and registers itself;
// until one is registered a tile only tells the player that the table is not open yet.

#include "model/Game.h"

namespace pk {

// One tile's table, as the home screen hands it over.
struct TableStart {
    int difficulty = 0;  // the page index
    Game::GameMode gameMode = Game::GameMode::SOLO;
    Game::NorvaneMode norvaneMode = Game::NorvaneMode::Round3;
    int bet = 0;
    int targetPoint = 0;
    int unlockLevel = 0;
    int maxMultiple = 1;
    bool isGuideGame = false;
    bool resizeTableDirect = true;
};

class TableLauncher {
  public:
    virtual ~TableLauncher() = default;

    // The table's root is active: a match runs or is being set up.
    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Starts a match; the bet is the table's to take.
    virtual void NewGame(const TableStart& start) = 0;
    // Resumes the saved match.
    virtual void LoadGame() = 0;
    // A saved match exists that LoadGame can resume.
    virtual bool HasSavedGame() const = 0;
    // The table accepts the next start (it has been left).
    virtual void SetInGame(bool inGame) = 0;

    static TableLauncher* Registered() { return current_; }
    static void Register(TableLauncher* launcher) { current_ = launcher; }

  private:
    static inline TableLauncher* current_ = nullptr;
};

}  // namespace pk
