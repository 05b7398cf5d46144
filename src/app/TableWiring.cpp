/*
 * Builds the card table once and puts adapters between it and the rest of the game. Calls from the
 * home screen, the side menu and the dialog host arrive at one roles component on the table's
 * root, which forwards them through a weak reference; the table's own calls outward go through the
 * menu adapter and the callbacks set during installation. The bots' tree and the roster are static
 * objects here, so they outlast any scene. Home screen, menus and lesson are looked up at the
 * moment of use, and a call to one that is absent does nothing.
 */
#include "app/TableWiring.h"

#include "app/drive/MatchDrive.h"
#include "app/drive/MonkeyDrive.h"

#include <memory>
#include <string>

#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/widgets/CanvasController.h"
#include "home/HomeScene.h"
#include "home/LobbyRoles.h"
#include "home/TableLauncher.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/menu/MenuRoles.h"
#include "model/GameRecord.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/TableRoles.h"
#include "table_scene/TableSceneLayout.h"
#include "table_views/ScoreDialog.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

// The table as the home screen, the side menu and the dialog host see it; it sits on the table's
// root, so it is active exactly while the table shows.
class TableSceneRoles : public Component, public TableLauncher, public MenuTableRole, public TurnTimerRole {
  public:
    // Weak, so once the table is destroyed the forwarding methods do nothing and `IsNearTime`
    // answers false.
    Weak<SingleGameScene> scene;

    // TableLauncher
    bool IsShowing() const override { return GetNode().ActiveInHierarchy(); }
    void Show() override {
        if (SingleGameScene* table = scene.Get()) table->Show();
    }
    void Hide() override {
        if (SingleGameScene* table = scene.Get()) table->Hide();
    }
    // The fields are passed by position, so their order here must follow the parameters of
    // `SingleGameScene::NewGame`.
    void NewGame(const TableStart& start) override {
        if (SingleGameScene* table = scene.Get())
            table->NewGame(start.gameMode, start.norvaneMode, start.bet, start.targetPoint, start.unlockLevel,
                           start.maxMultiple, start.isGuideGame, start.resizeTableDirect);
    }
    void LoadGame() override {
        if (SingleGameScene* table = scene.Get()) table->LoadGame();
    }
    // Asks the stored record, not the table, so the answer does not depend on a table being there.
    bool HasSavedGame() const override { return GameRecord::HasRecord(); }
    void SetInGame(bool inGame) override {
        if (SingleGameScene* table = scene.Get()) table->isInGame = inGame;
    }

    // MenuTableRole
    void ClearMatch() override {
        if (SingleGameScene* table = scene.Get()) table->ClearMatch();
    }
    void HideSeatPanels() override {
        SingleGameScene* table = scene.Get();
        if (!table) return;
        for (Player seat : kSeats)
            if (TableAvatar* avatar = table->Avatar(seat)) avatar->Hide();
    }
    void ResetLesson() override {
        if (GameRuleGuide* lesson = GameRuleGuide::Registered()) lesson->GuideReset();
    }
    void HideTable() override { Hide(); }

    // TurnTimerRole
    bool IsNearTime() const override {
        const SingleGameScene* table = scene.Get();
        return table && table->isNearTime;
    }
};

// The lobby as the side menu sees it.
class LobbyRoles : public Component, public MenuLobbyRole {
  public:
    // False while there is no home scene, while it has no root, or while that root or a parent of
    // it is inactive.
    bool IsLobbyShown() const override {
        HomeScene* home = HomeScene::Instance();
        return home && home->homeRoot && home->homeRoot->ActiveInHierarchy();
    }
    void OpenNewGuideGame(bool fromLobby) override {
        if (HomeScene* home = HomeScene::Instance()) home->OpenNewGuideGame(fromLobby);
    }
    // Through the lobby's own tile flow: the saved-match offer, the coin check and the entry ad.
    void StartFirstTable() override {
        if (HomeScene* home = HomeScene::Instance()) home->StartFirstTable();
    }
    void ShowLobby() override {
        if (HomeScene* home = HomeScene::Instance()) home->Show();
    }
};

// The menu and the profile, for the table's buttons and the lesson's skip.
class MenusForTable : public TableMenus {
  public:
    // Registered by plain pointer in `TableWiring::Install`, so its one instance is a static
    // object. It keeps no menu pointer: the menu or the dialogs may be built later than the table.
    void ShowGameMenu() override {
        if (LobbyMenu* menu = LobbyMenu::Registered()) menu->ShowGameMenu();
    }
    void HideMenu() override {
        if (LobbyMenu* menu = LobbyMenu::Registered()) menu->Hide();
    }
    void LiftMenu(const std::string& layerName) override {
        if (LobbyMenu* menu = LobbyMenu::Registered()) menu->AdjustSortingLayer(layerName);
    }
    void OpenStatistic() override {
        if (LobbyDialogs* dialogs = LobbyDialogs::Registered()) dialogs->OpenStatistic();
    }
};

std::unique_ptr<AIManager> botTree;
BotSeats botSeats;
MenusForTable menusForTable;

void LoadBotTree() {
    // A second installation replaces the tree of the first.
    botTree = std::make_unique<AIManager>();
    std::string error;
    // A failed load is logged and start-up goes on, so the manager object exists even when its
    // tree could not be read.
    if (!botTree->LoadTrees(AssetFolder::Path("bots").string(), &error))
        log::Error("[Bot] the bots' tree cannot be read: {}", error);
}

}  // namespace

// The score dialog's template, the bots' tree, the roster and the table's menus are in place
// before the table is built, and the table before the hooks that refer to it.
void TableWiring::Install(Scene& kept) {
    MatchDrive::Register();
    MonkeyDrive::Register();
    ScoreDialog::RegisterTemplate();
    LoadBotTree();
    GameRecord::SetRoster(&botSeats);
    TableMenus::Register(&menusForTable);

    SingleGameScene& table = TableSceneLayout::Build(kept);
    TableSceneRoles& roles = table.GetNode().AddComponent<TableSceneRoles>();
    // The component cannot take the table in `AddComponent<TableSceneRoles>()`, so the link is set
    // here, before the roles are registered and can be called.
    roles.scene.Reset(&table);
    TableLauncher::Register(&roles);
    table.showHome = [] {
        if (HomeScene* home = HomeScene::Instance()) home->Show();
    };
    // The level-up panels end where the player was going when he left the result screen. Shown
    // with no table behind them (the developer's preview), they end on the home screen.
    LevelUpChain::tryPlayGame = [] {
        // The table is looked up when the panels end and must also be showing, since it stays in
        // the kept scene while hidden. With no table showing and no home scene either, nothing
        // happens.
        SingleGameScene* scene = SingleGameScene::Instance();
        if (scene && scene->Showing())
            scene->TryPlayGame();
        else if (HomeScene* home = HomeScene::Instance())
            home->Show();
    };
    LevelUpChain::tryExitGame = [] {
        SingleGameScene* scene = SingleGameScene::Instance();
        if (scene && scene->Showing())
            scene->TryExitGame();
        else if (HomeScene* home = HomeScene::Instance())
            home->Show();
    };

    Node& links = kept.AddRoot("CanvasController");
    CanvasController& canvas = links.AddComponent<CanvasController>();
    // The same roles object serves as launcher and as the dialog host's view of the game, so both
    // report one state. The lobby's adapter sits on the controller's own root instead, which does
    // not follow the table's visibility.
    canvas.gameScene.Reset(&roles);
    canvas.homeScene.Reset(&links.AddComponent<LobbyRoles>());
}

}  // namespace pk
