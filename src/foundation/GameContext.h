#pragma once
// The application context: one component on the boot scene's root, kept for the whole run. It owns
// the localisation table and the language decider (class-wide), the statistics record and the card
// theme, holds the running match, and saves the player's state when the app is paused, quits or
// the context is removed. The shared views (toast, canvas controller, side menu, main camera)
// register in GameContextLinks, where the components below the app find them.
//
// Its creation hook registers it, wipes the stored data when clearData is set, and runs the start-
// up that the app hands it in `gameSetup` (the start-up knows every subsystem, so it lives above).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"

namespace pk {

class ChatManager;
class Game;
class GameTheme;
class LanguageDecider;
class LanguageLocalLization;
class PersistentPropData;
class Statistic;

class GameContext : public SceneSingleton<GameContext> {
  public:
    GameContext();
    ~GameContext() override;

    // ---- class-wide
    static LanguageLocalLization& Language();
    static LanguageDecider& s_LanguageDecider();
    static inline Weak<ChatManager> chatManager;

    // ---- set in the scene
    std::string languageTxt;
    std::string botNameTxt;
    bool clearData = false;
    bool isTest = false;
    bool lastCoolLaunch = false;
    bool adClose = false;
    std::function<void(GameContext&)> gameSetup;

    // ---- registered by the table scene
    Game* game = nullptr;

    // ---- owned
    std::unique_ptr<GameTheme> gameTheme;
    std::unique_ptr<Statistic> statistic;
    // Property files restored by the start-up and written with every save of the state.
    std::vector<PersistentPropData*> propertyFiles;
    Signal<> languageChangeAction;

    // The experience multiplier of a match: any value below 2 reads 1.
    int BetRatio() const { return betRatio; }
    void SetBetRatio(int value) { betRatio = value < 2 ? 1 : value; }
    // Game time's scale; holds with or without a context, so a dialog or the lesson may call it
    // before the start-up has built one.
    static void SetGameSpeed(float scale);

    // Flushes the profile, writes the statistics file and the property files.
    void SaveState();
    void AddRoundToStatistic();
    void AddGameToStastic(Game* match, bool playerWin);

    void UpdateLanguage();
    void UpdateToLanguage(const std::string& code);

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    void WipeStoredData();
    void LoadLanguage(const std::string& code);

    int betRatio = 1;
    bool registered_ = false;
};

}  // namespace pk
