/*
 * Connects the side menu, the dialogs and the device's links to the roles that the home screen
 * calls. Install builds the menu on its own canvas, wraps it in an adapter and registers that
 * adapter with two stateless ones. From then on a call to a role goes through its adapter to the
 * menu, a dialog's Build or the platform toolkit. The adapters are handed over as plain pointers,
 * so this file keeps them alive.
 */
#include "app/HomeWiring.h"

#include <memory>

#include "foundation/dialog/BaseDialog.h"
#include "home/LobbyRoles.h"
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/HomeLinks.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/menu/MenuManager.h"
#include "home/menu/MenuRoles.h"
#include "home/result/MatchEndFlow.h"
#include "home/rewards/DailyRewardDialog.h"
#include "home/rewards/FreeCoinDialog.h"
#include "home/wheel/LuckyWheelDialog.h"
#include "platform/core/Config.h"
#include "platform/host/Opener.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "services/AdStrategy.h"
#include "services/DeviceBridges.h"

namespace pk {
namespace {

// Holds the menu weakly: once the menu is gone, the calls do nothing and GuideButton gives null.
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
    // Null also when the menu lives but has no guide button set.
    Node* GuideButton() const override {
        Button* button = menu_ ? menu_->guideBtn.Get() : nullptr;
        return button ? &button->GetNode() : nullptr;
    }

  private:
    Weak<MenuManager> menu_;
};

class LobbyDialogsOpener : public LobbyDialogs {
  public:
    void OpenStatistic() override { BaseDialog::Build<StatisticDialog>(); }
    void OpenDailyReward() override { BaseDialog::Build<DailyRewardDialog>(); }
    void OpenLuckyWheel() override { BaseDialog::Build<LuckyWheelDialog>(); }
    void OpenFreeCoins(int showPlace, bool showAnyway) override {
        FreeCoinDialog::Build({}, showPlace, showAnyway);
    }
    void OpenGetCoin(std::int64_t rewardCoins, std::function<void(bool)> answer) override {
        // The amount and the answer are captured by value, so the setup does not lean on this
        // call's parameters. The dialog counts in int, so the amount must fit one.
        BaseDialog::Build<GetCoinDialog>([rewardCoins, answer](GetCoinDialog& dialog) {
            dialog.rewardCoinCount = static_cast<int>(rewardCoins);
            dialog.onWatchAction = answer;
        });
    }
};

// The device side of the menu's and the rate prompt's links: the store's rating page from the
// settings, the privacy page and the feedback mail through the platform toolkit.
class DeviceLinks : public HomeLinks {
  public:
    bool OpenStoreRating() override {
        const std::string address = Config::Main().Text("store.ratingAddress");
        // With no address configured this answers false and opens nothing.
        return !address.empty() && host::Opener::Open(address);
    }
    // The toolkit answers with text, and just "0" counts as opened.
    bool OpenPrivacyPolicy() override { return ToolkitManager().ShowPolicy() == "0"; }
    bool Contact(int stars) override {
        return ToolkitManager().Contact(ToolkitManager::FeedbackAddress(), ToolkitManager::FeedbackSubject(),
                                        stars);
    }
};

// Made in Install, since it needs the menu; the other two hold no state and can exist from the
// start.
std::unique_ptr<MenuForLobby> menuForLobby;
LobbyDialogsOpener lobbyDialogs;
DeviceLinks deviceLinks;

}  // namespace

void HomeWiring::Install(Scene& kept) {
    Node& canvas = kept.AddRoot("MenuCanvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>().SetSortingLayer("UIAbove");
    MenuManager& menu = MenuManager::Create(canvas);
    menuForLobby = std::make_unique<MenuForLobby>(menu);
    LobbyMenu::Register(menuForLobby.get());
    LobbyDialogs::Register(&lobbyDialogs);
    HomeLinks::Set(&deviceLinks);
    // Leaving a match offers its interstitial through the ad policy, which answers on the main loop.
    MenuAds::Set([](const std::string& placement, std::function<void()> done) {
        // The placement arrives as a name and is matched against the enum's member names, from 0
        // up to and including draw_round. A type placed after draw_round would not be found. An
        // unmatched name stays `none`, and the call is still made, so that `done` is handed on
        // either way.
        auto type = AdStrategy::InterAdType::none;
        for (int i = 0; i <= static_cast<int>(AdStrategy::InterAdType::draw_round); ++i)
            if (AdStrategy::MemberName(static_cast<AdStrategy::InterAdType>(i)) == placement)
                type = static_cast<AdStrategy::InterAdType>(i);
        AdStrategy::Instance().ShowInterstial(std::move(done), type);
    });
    MatchEndFlow::Install();
}

}  // namespace pk
