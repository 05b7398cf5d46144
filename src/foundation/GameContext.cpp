/*
 * Brings up the application context, switches the language and saves the player's state. OnCreate
 * registers the context, fills the links, wipes the store if asked and then runs the start-up;
 * pause, quit and removal all lead to SaveState. The registered_ flag keeps an instance that is
 * not the current one out of all of this.
 */
#include "foundation/GameContext.h"

#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "foundation/PersistenceData.h"
#include "foundation/Statistic.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/data/PropertiesData.h"
#include "foundation/text/LanguageDecider.h"
#include "foundation/text/LanguageLocalLization.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"

namespace pk {

GameContext::GameContext() = default;
GameContext::~GameContext() = default;

LanguageLocalLization& GameContext::Language() {
    static LanguageLocalLization table;
    return table;
}

LanguageDecider& GameContext::s_LanguageDecider() {
    static LanguageDecider decider;
    return decider;
}

void GameContext::OnCreate() {
    SceneSingleton<GameContext>::OnCreate();
    registered_ = Instance() == this;
    if (!registered_) return;
    GameContextLinks::SetLanguage(&Language());
    GameContextLinks::SetContext(this);
    // The wipe comes before the start-up, which would otherwise read the old values.
    if (clearData) WipeStoredData();
    if (gameSetup) gameSetup(*this);
}

void GameContext::WipeStoredData() {
    log::Warn("[GameContext] clearing every stored value and data file");
    PersistenceData::Clear();
    PersistenceData::Save();
    if (const DataFolder* folder = DataFolder::Current())
        folder->DeleteLooseFiles({"store.db", "pikora.log"});
}

void GameContext::SetGameSpeed(float scale) {
    Time::SetTimeScale(scale);
}

void GameContext::SaveState() {
    GameData::Instance().Save();
    if (statistic) statistic->Save();
    for (PersistentPropData* file : propertyFiles)
        if (file) file->Save();
}

void GameContext::AddRoundToStatistic() {
    if (statistic) statistic->AppendRound();
}

void GameContext::AddGameToStastic(Game*, bool playerWin) {
    if (statistic) statistic->AppendGame(playerWin);
}

void GameContext::LoadLanguage(const std::string& code) {
    // The code is chosen before the table is parsed, so an unreadable table leaves the new choice
    // standing with only a warning.
    s_LanguageDecider().ChooseLanguage(code);
    log::Info("language 1: {}", code);
    if (!Language().Parse(languageTxt, code)) log::Warn("[Language] the language table is not a JSON object");
}

// Loads the decider's language without raising languageChangeAction; only UpdateToLanguage tells
// the listeners.
void GameContext::UpdateLanguage() {
    LoadLanguage(s_LanguageDecider().GetLanguage());
}

void GameContext::UpdateToLanguage(const std::string& code) {
    LoadLanguage(code);
    // Raised after the load, so that listeners read the new table.
    languageChangeAction.Invoke();
}

void GameContext::OnAppPause(bool paused) {
    if (paused && registered_) SaveState();
}

void GameContext::OnAppQuit() {
    if (registered_) SaveState();
}

void GameContext::OnRemove() {
    if (!registered_) return;
    SaveState();
    if (gameTheme) gameTheme->Release();
}

}  // namespace pk
