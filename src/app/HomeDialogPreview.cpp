#include "app/HomeDialogPreview.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "home/HomeScene.h"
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
#include "services/RewardedInterstitialAdDialog.h"
#include "services/RewardedOffer.h"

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
bool madeUpMatchOpen = false;

void AfterSettlement(bool exit) {
    // The made-up match ends here as a real one does, so that the next match at the table begins
    // with no rounds scored and can end.
    madeUpMatchOpen = false;
    ScoreManager::Instance().Clear();
    GameData& data = GameData::Instance();
    data.iSClickExitBtn = exit;
    MatchEndScreens* screens = MatchEndScreens::Registered();
    if (!data.levelHasUp || !screens) return;
    data.levelHasUp = false;
    screens->ShowLevelUp(screens->BetForLevel(data.PlayerLevel()));
}

// With no match behind it, the chain ends on the home screen; the bonus it shows is owed as a
// match would have owed it, so that collecting pays what the panel counts in.
void OpenLevelUp() {
    GameData& data = GameData::Instance();
    data.iSClickExitBtn = true;
    const OwedId bonus =
        data.OweCoins(PlayerLevelManager::Instance().GetLevelBonus(data.PlayerLevel()), "level bonus");
    data.Save();
    LevelUpChain::Start(0, bonus);
}

void OpenSettlement(bool humanWins, bool levelUp = false) {
    Game& game = FinishedMatch(humanWins, levelUp);
    // As the table does at a match's end: the match is booked in one save before the screen opens.
    MatchEndScreens* screens = MatchEndScreens::Registered();
    if (!screens) return;
    screens->BookMatch(game);
    GameData::Instance().Save();
    madeUpMatchOpen = true;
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
        {"LevelUpPanel", [] { OpenLevelUp(); }},
        {"levelup", [] { OpenLevelUp(); }},
        {"IncomePanel", [] { BaseDialog::Build<IncomePanel>([](IncomePanel& p) { p.ShowAnime(0); }); }},
        {"UnlockPanel", [] { BaseDialog::Build<UnlockPanel>([](UnlockPanel& p) {
                                 p.ShowAnime({1, 2});
                             }); }},
        {"LevelExpDialog",
         [] {
             if (MatchEndScreens* screens = MatchEndScreens::Registered())
                 screens->ShowExpDialog(FinishedMatch(true, false), {});
         }},
        {"SettlementAnimDialog",
         [] {
             BaseDialog::Build<SettlementAnimDialog>([](SettlementAnimDialog& d) { d.ShowBigGin(); }, false);
         }},
        {"exit-question",
         [] {
             if (HomeScene* home = HomeScene::Instance()) home->ShowExitDialog();
         }},
        {"resume-question",
         [] {
             BaseDialog::Build<AskYesNoDialog>([](AskYesNoDialog& dialog) {
                 dialog.SetContent(GameBehaviour::Language("load_his_game"));
                 dialog.SetPositiveBtn(GameBehaviour::Language("load_his_game_yes"));
                 dialog.SetNegativeBtn(GameBehaviour::Language("load_his_game_no"));
             });
         }},
        {"RewardedInterstitialAdDialog",
         [] {
             RewardedInterstitialAdDialog::Build<RewardedInterstitialAdDialog>(
                 [](RewardedInterstitialAdDialog& dialog) {
                     dialog.SetTexts(
                         GameBehaviour::Language(RewardedOffer::kMoreCoinsTitle),
                         GameBehaviour::LanFormat("rewarded_interstitial_ad_dialog_msg_more_coins",
                                                  HomeScene::kVideoRewardCoins));
                 });
         }},
        {"SpecialPointDialog",
         [] { BaseDialog::Build<SpecialPointDialog>([](SpecialPointDialog& d) { d.SetUndercut(); }); }},
    };
    return openers;
}

// Puts away every open dialog, the offer of a rewarded interstitial too, as if each had been
// answered; a made-up match left open ends as its screen's exit would end it.
void CloseAll(Driver& driver) {
    for (const std::string& name : BaseDialog::OpenedNames())
        if (BaseDialog* dialog = BaseDialog::OpenedByName(name)) dialog->Dismiss();
    if (madeUpMatchOpen) {
        madeUpMatchOpen = false;
        ScoreManager::Instance().Clear();
        GameData::Instance().levelHasUp = false;
    }
    driver.RunSeconds(0.6);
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
        const bool close = words.size() == 2 && words[1] == "close";
        if (words.size() != 2 || (!game && !close && words[1] != "home"))
            return nlohmann::json{{"ok", false}, {"error", "usage: menu home|game|close"}};
        // One menu at a time, as the game has.
        World& world = World::Instance();
        if (Scene* before = world.FindScene("MenuPreview")) {
            // Closed as its close button does, which gives a paused table its time back.
            if (Node* menu = before->RootCount() ? before->Root(0).FindByTail("MenuManager") : nullptr)
                if (auto* manager = menu->GetComponent<MenuManager>()) manager->OnCloseBtnClick();
            world.UnloadScene(*before);
            driver.RunFrames(1);
        }
        if (close) return nlohmann::json{{"ok", true}};
        Scene& scene = world.CreateScene("MenuPreview");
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
        if (words.size() == 2 && words[1] == "close") {
            CloseAll(driver);
            return nlohmann::json{{"ok", true}};
        }
        const auto it = words.size() == 2 ? Openers().find(words[1]) : Openers().end();
        if (it == Openers().end())
            return nlohmann::json{{"ok", false}, {"error", "usage: dialog NAME|close"}};
        it->second();
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
}

}  // namespace pk
