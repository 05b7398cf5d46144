/*
 * Drives the one menu that serves both the lobby and the table, and checks its side, its sorting
 * layer and its hold on game time. Opening it at the table sets the time scale to 0 and closing it
 * sets 1 again, while going on to the settings leaves it at 0. The slide runs even when game time
 * stands still, so the tests wait 0.4 seconds for the panel to come to rest.
 */
#include "home/menu/MenuManager.h"

#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "home/HomeDialogFixture.h"
#include "home/dialogs/SettingDialog.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"

namespace pk {
namespace {

class MenuManagerTest : public test::HomeDialogTest {
  protected:
    void SetUp() override {
        HomeDialogTest::SetUp();
        Node& canvas = scene->AddRoot("MenuCanvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>().SetSortingLayer("UI");
        // The canvas gets its layer before this call, so that the menu knows "UI" as its own.
        menu = &MenuManager::Create(canvas);
        Frames(1);
    }
    // 0 is fully in view; a hidden panel lies below 0 on the left side and above 0 on the right.
    float PanelX() const { return menu->menuRtf->AnchoredPosition().x; }
    Vec2 PanelAnchor() const { return menu->menuRtf->AnchorMin(); }
    MenuManager* menu = nullptr;
};

// The lobby's pointer lifts the menu above its spotlight, opens it and closes it again.
TEST_F(MenuManagerTest, AfterThePointerTheMenuGoesBackToItsOwnLayer) {
    EXPECT_EQ(menu->OwnSortingLayer(), "UI");
    menu->AdjustSortingLayer("Guidance");
    menu->ShowGameMenu();
    RunSeconds(0.4f);
    EXPECT_EQ(menu->menuCanvas->SortingLayer(), "Guidance");
    menu->Hide();
    // Still sliding out: dropping the layer now would put the visible panel under the spotlight.
    RunSeconds(0.1f);
    EXPECT_EQ(menu->menuCanvas->SortingLayer(), "Guidance");
    RunSeconds(0.3f);
    EXPECT_EQ(menu->menuCanvas->SortingLayer(), "UI");
    // A layer asked for while the menu is shown stays until it is hidden.
    menu->ShowHomeMenu();
    menu->AdjustSortingLayer("UIAbove");
    RunSeconds(1);
    EXPECT_EQ(menu->menuCanvas->SortingLayer(), "UIAbove");
}

TEST_F(MenuManagerTest, AtTheTableTheMenuPausesAndCloseResumesAtOnce) {
    menu->ShowGameMenu();
    // Checked before a frame has run: the pause does not wait for the slide.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(PanelX(), 0);
    EXPECT_TRUE(menu->quitBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(menu->evaluationBtn->GetNode().ActiveSelf());
    menu->closeBtn->onClick.Invoke();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    RunSeconds(0.4f);
    EXPECT_FALSE(menu->MenuShow());
    EXPECT_LT(PanelX(), 0);
}

TEST_F(MenuManagerTest, LeavingThroughSettingsKeepsTheGamePaused) {
    menu->ShowGameMenu();
    RunSeconds(0.4f);
    menu->settingsBtn->onClick.Invoke();
    // Time comes back only when the dialog host has no dimmed dialog left over the table.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(menu->MenuShow());
    RunSeconds(0.4f);
    EXPECT_NE(BaseDialog::Opened<SettingDialog>(), nullptr);
}

TEST_F(MenuManagerTest, LeftHandedTheTableMenuComesFromTheRightAndTheLobbyMenuFromTheLeft) {
    // Set before the menu is shown, which is when the panel's side has to be known.
    GameData::Instance().SetLeftHand(true);
    menu->ShowGameMenu();
    RunSeconds(0.4f);
    EXPECT_TRUE(menu->MenuOnRight());
    EXPECT_FLOAT_EQ(PanelAnchor().x, 1);
    menu->OnCloseBtnClick();
    RunSeconds(0.4f);
    EXPECT_GT(PanelX(), 0);
    // The left-hand setting is still on, yet the lobby's menu ignores it.
    menu->ShowHomeMenu();
    RunSeconds(0.4f);
    EXPECT_FALSE(menu->MenuOnRight());
    EXPECT_FLOAT_EQ(PanelAnchor().x, 0);
    EXPECT_TRUE(menu->evaluationBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(menu->quitBtn->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pk
