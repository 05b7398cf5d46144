#include "app/HomeWiring.h"

#include <memory>

#include "foundation/dialog/BaseDialog.h"
#include "home/LobbyRoles.h"
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/menu/MenuManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "table_scene/TableRoles.h"

namespace pk {
namespace {

class MenuForLobby : public LobbyMenu {
  public:
    explicit MenuForLobby(MenuManager& menu) : menu_(&menu) {}
    void ShowHomeMenu() override {
        if (menu_) menu_->ShowHomeMenu();
    }
    void ShowGameMenu() override {
        if (menu_) menu_->ShowGameMenu();
    }
    void Hide() override {
        if (menu_) menu_->Hide();
    }
    void AdjustSortingLayer(const std::string& layerName) override {
        if (menu_) menu_->AdjustSortingLayer(layerName);
    }
    Node* GuideButton() const override {
        Button* button = menu_ ? menu_->guideBtn.Get() : nullptr;
        return button ? &button->GetNode() : nullptr;
    }

  private:
    Weak<MenuManager> menu_;
};

// The lobby's dialogs: those that exist open; the rest tell the player they are coming soon.
class LobbyDialogsOpener : public LobbyDialogs {
  public:
    void OpenStatistic() override { BaseDialog::Build<StatisticDialog>(); }
    void OpenDailyReward() override { TipComingSoon::CommingSoon(); }
    void OpenLuckyWheel() override { TipComingSoon::CommingSoon(); }
    void OpenFreeCoins(int, bool) override { TipComingSoon::CommingSoon(); }
    void OpenGetCoin(std::int64_t rewardCoins) override {
        BaseDialog::Build<GetCoinDialog>(
            [rewardCoins](GetCoinDialog& dialog) { dialog.rewardCoinCount = static_cast<int>(rewardCoins); });
    }
};

// What the table opens of the home screen: the side menu in its table layout and the profile.
class MenusForTable : public TableMenus {
  public:
    explicit MenusForTable(MenuManager& menu) : menu_(&menu) {}
    void ShowGameMenu() override {
        if (menu_) menu_->ShowGameMenu();
    }
    void OpenStatistic() override { BaseDialog::Build<StatisticDialog>(); }

  private:
    Weak<MenuManager> menu_;
};

std::unique_ptr<MenuForLobby> menuForLobby;
std::unique_ptr<MenusForTable> menusForTable;
LobbyDialogsOpener lobbyDialogs;

}  // namespace

void HomeWiring::Install(Scene& kept) {
    Node& canvas = kept.AddRoot("MenuCanvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>().SetSortingLayer("UIAbove");
    MenuManager& menu = MenuManager::Create(canvas);
    menuForLobby = std::make_unique<MenuForLobby>(menu);
    LobbyMenu::Register(menuForLobby.get());
    menusForTable = std::make_unique<MenusForTable>(menu);
    TableMenus::Register(menusForTable.get());
    LobbyDialogs::Register(&lobbyDialogs);
}

}  // namespace pk
