#include "app/HomeDialogPreview.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "home/PlayerLevelManager.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/menu/MenuManager.h"
#include "home/rate/RtDialogs.h"
#include "home/result/HandResultDialogs.h"
#include "home/result/MatchEndFlow.h"
#include "home/rewards/DailyRewardDialog.h"
#include "home/rewards/FreeCoinDialog.h"
#include "home/wheel/LuckyWheelDialog.h"
#include "model/Game.h"
#include "model/ScoreManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"

namespace pk {

namespace {

// A finished three-round match at the first table, as data: the human first (a win) or second;
// with `levelUp` it earns just what the player's level needs.
Game& FinishedMatch(bool humanWins, bool levelUp) {
    static std::unique_ptr<Game> own;
    Game* game = Game::Instance();
    if (!game) {
        own = std::make_unique<Game>();
        game = own.get();
    }
    game->gameMode = Game::GameMode::SOLO;
    game->norvaneMode = Game::NorvaneMode::Round3;
    game->bet = 100;
    game->maxMultiple = 1;
    game->betRatio = 1;
    if (levelUp)
        game->betRatio = static_cast<float>(PlayerLevelManager::Instance().GetExpToLevelUp(
                             GameData::Instance().PlayerLevel())) /
                         static_cast<float>(game->bet);
    ScoreManager& scores = ScoreManager::Instance();
    scores.Clear();
    const int human = humanWins ? 5 : 3;
    const std::array<int, 4> makes{humanWins ? 3 : 4, 2, 2, human};
    for (int round = 0; round < 3; ++round)
        for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player})
            scores.AddScore(seat, SpadeScore(makes[static_cast<std::size_t>(Index(seat))],
                                             makes[static_cast<std::size_t>(Index(seat))]));
    scores.SortScore();
    return *game;
}

// What the table does when its result screen closes: the match's scores go, and the level-up chain
// opens when a level was gained.
void AfterSettlement(bool exit) {
    // The made-up match ends here as a real one does, so that the next match at the table begins
    // with no rounds scored and can end.
    ScoreManager::Instance().Clear();
    GameData& data = GameData::Instance();
    data.iSClickExitBtn = exit;
    MatchEndScreens* screens = MatchEndScreens::Registered();
    if (!data.levelHasUp || !screens) return;
    data.levelHasUp = false;
    screens->ShowLevelUp(screens->BetForLevel(data.PlayerLevel()));
}

void OpenSettlement(bool humanWins, bool levelUp = false) {
    Game& game = FinishedMatch(humanWins, levelUp);
    // As the table does at a match's end: the match is booked in one save before the screen opens.
    MatchEndScreens* screens = MatchEndScreens::Registered();
    if (!screens) return;
    screens->BookMatch(game);
    GameData::Instance().Save();
    screens->OpenSettlement(
        game, [] { AfterSettlement(true); }, [] { AfterSettlement(false); });
}

const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers{
        {"SettingDialog", [] { BaseDialog::Build<SettingDialog>(); }},
        {"AvatarDialog", [] { BaseDialog::Build<AvatarDialog>(); }},
        {"StatisticDialog", [] { BaseDialog::Build<StatisticDialog>(); }},
        {"GetCoinDialog", [] { BaseDialog::Build<GetCoinDialog>(); }},
        {"RulesDialog", [] { BaseDialog::Build<RulesDialog>(); }},
        {"MessageDialog",
         [] {
             BaseDialog::Build<MessageDialog>(
                 [](MessageDialog& d) { d.SetContent(GameBehaviour::Language("comming_soon_msg")); });
         }},
        {"UpdateRewardDialog", [] { BaseDialog::Build<UpdateRewardDialog>(); }},
        {"RtDialogHighStars", [] { BaseDialog::Build<RtDialogHighStars>(); }},
        {"RtNormalDialog", [] { BaseDialog::Build<RtNormalDialog>(); }},
        {"FreeCoinDialog", [] { FreeCoinDialog::Build({}, 1, true); }},
        {"DailyRewardDialog", [] { BaseDialog::Build<DailyRewardDialog>(); }},
        {"LuckyWheelDialog", [] { BaseDialog::Build<LuckyWheelDialog>(); }},
        {"SettlementDialog", [] { OpenSettlement(true); }},
        {"settlement", [] { OpenSettlement(true); }},
        {"settlement-second", [] { OpenSettlement(false); }},
        {"settlement-levelup", [] { OpenSettlement(true, true); }},
        {"LevelUpPanel", [] { LevelUpChain::Start(0); }},
        {"levelup", [] { LevelUpChain::Start(0); }},
        {"IncomePanel", [] { BaseDialog::Build<IncomePanel>([](IncomePanel& p) { p.ShowAnime(0); }); }},
        {"UnlockPanel", [] { BaseDialog::Build<UnlockPanel>([](UnlockPanel& p) {
                                 p.ShowAnime({1, 2});
                             }); }},
        {"SettlementAnimDialog",
         [] {
             BaseDialog::Build<SettlementAnimDialog>([](SettlementAnimDialog& d) { d.ShowBigGin(); }, false);
         }},
        {"SpecialPointDialog",
         [] { BaseDialog::Build<SpecialPointDialog>([](SpecialPointDialog& d) { d.SetUndercut(); }); }},
    };
    return openers;
}

}  // namespace

std::vector<std::string> HomeDialogPreview::Names() {
    std::vector<std::string> names;
    for (const auto& [name, open] : Openers()) names.push_back(name);
    return names;
}

void HomeDialogPreview::Register() {
    Driver::Register("menu", [](Driver& driver, const std::vector<std::string>& words) {
        const bool game = words.size() == 2 && words[1] == "game";
        if (words.size() != 2 || (!game && words[1] != "home"))
            return nlohmann::json{{"ok", false}, {"error", "usage: menu home|game"}};
        Scene& scene = World::Instance().CreateScene("MenuPreview");
        Node& canvas = scene.AddRoot("MenuCanvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>().SetSortingLayer("UI");
        MenuManager& menu = MenuManager::Create(canvas);
        driver.RunSeconds(0.1f);
        if (game)
            menu.ShowGameMenu();
        else
            menu.ShowHomeMenu();
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
    Driver::Register("dialog", [](Driver& driver, const std::vector<std::string>& words) {
        const auto it = words.size() == 2 ? Openers().find(words[1]) : Openers().end();
        if (it == Openers().end()) return nlohmann::json{{"ok", false}, {"error", "usage: dialog NAME"}};
        it->second();
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
}

}  // namespace pk
