/*
 * Gives a test a lobby it can press. SetUp prepares the store, templates, profile and launcher
 * first and builds the lobby last, so a derived fixture steers the build by setting rookie, level
 * or pages in its constructor. A start then reaches FakeTable, which notes the request and changes
 * the balance in GameData. Store, templates and launcher are shared by the whole process, which is
 * why TearDown resets them.
 */
#pragma once
// The lobby as the game builds it, on a canvas with the dialog host and the toast, over a store in
// memory, with ten pages of known tables and a table launcher that records what it is asked.

#include <memory>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/HomeSceneState.h"
#include "foundation/WorldFixture.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/widgets/GameToast.h"
#include "home/ButtonGrid.h"
#include "home/HomeItem.h"
#include "home/HomeScene.h"
#include "home/TableLauncher.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Canvas.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"

namespace pk::test {

class FakeTable : public TableLauncher {
  public:
    bool showing = false;
    bool savedGame = false;
    std::vector<TableStart> started;
    int loaded = 0;

    bool IsShowing() const override { return showing; }
    void Show() override { showing = true; }
    void Hide() override { showing = false; }
    // Takes the bet as the table does when its match starts.
    void NewGame(const TableStart& start) override {
        started.push_back(start);
        GameData& data = GameData::Instance();
        // A guide game is free. Any other start costs its bet, so 500 coins and a bet of 100 leave
        // 400; the balance is not compared with the bet here.
        if (!start.isGuideGame) data.SetCoinCount(data.CoinCount() - start.bet);
    }
    void LoadGame() override { ++loaded; }
    bool HasSavedGame() const override { return savedGame; }
    void SetInGame(bool) override {}
};

// Page p: 3-round bets 100 (p + 1) .. 400 (p + 1), 5-round twice that; columns 0 and 1 open at
// level 1 + 6p, columns 2 and 3 at level 4 + 6p.
inline TableConfigPages KnownPages() {
    std::vector<TablePage> pages;
    for (int p = 0; p < 10; ++p) {
        TablePage page;
        for (int c = 0; c < 4; ++c) {
            // Page 2, column 3 for example: level 4 + 12 = 16, a 3-round bet of 100 * 4 * 3 = 1200
            // and a 5-round bet of 2400.
            const int level = (c < 2 ? 1 : 4) + 6 * p;
            page.round3[static_cast<std::size_t>(c)] = {Game::NorvaneMode::Round3, 100 * (c + 1) * (p + 1),
                                                        200, level};
            page.round5[static_cast<std::size_t>(c)] = {Game::NorvaneMode::Round5, 200 * (c + 1) * (p + 1),
                                                        200, level};
        }
        pages.push_back(page);
    }
    TableConfigPages result;
    result.SetPages(std::move(pages));
    return result;
}

class LobbyTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        NodeTemplates::Clear();
        AskYesNoDialog::RegisterTemplates();
        HomeSceneState::sceneLoading = false;
        // Set before the build, because a rookie's lobby opens with the lesson offer.
        GameData::Instance().SetPlayerIsRookie(rookie);
        GameData::Instance().SetPlayerLevel(level);
        TableLauncher::Register(&table);
        // The dialog host must stand before the lobby, which can open a dialog as it starts.
        Node& dialogCanvas = scene->AddRoot("DialogCanvas");
        dialogCanvas.AddComponent<CanvasScaler>();
        dialogCanvas.AddComponent<Canvas>().SetSortingLayer("UIAbove");
        host = &GameDialogManager::Create(dialogCanvas);
        toast = &GameToast::Create(dialogCanvas);
        Node& canvas = scene->AddRoot("HomeCanvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>().SetSortingLayer("UI");
        home = &HomeScene::Build(canvas, pages);
        // Past the cool-down that follows the start.
        RunSeconds(HomeScene::kInteractionCoolDown + 0.1f);
    }
    void TearDown() override {
        // The launcher is a member of this fixture, so its pointer must be withdrawn before the
        // fixture dies.
        TableLauncher::Register(nullptr);
        HomeScene::quitApplication = nullptr;
        World::Instance().Clear();
        NodeTemplates::Clear();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        WorldTest::TearDown();
    }

    ButtonGrid& Grid() const { return *home->GetCurrentButtonGrid(); }
    void Tap(HomeItem* item) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(item, nullptr);
        item->btn.Get()->Press();
        Frames(2);
    }
    template <class T>
    T* Opened() {
        return BaseDialog::Opened<T>();
    }
    void Answer(bool yes) {
        auto* dialog = Opened<AskYesNoDialog>();
        ASSERT_NE(dialog, nullptr);
        (yes ? dialog->okBtn : dialog->cancelBtn).Get()->Press();
        RunSeconds(0.6f);
    }

    bool rookie = false;
    // At level 1, page 0 has columns 0 and 1 open and columns 2 and 3 locked.
    int level = 1;
    TableConfigPages pages = KnownPages();
    FakeTable table;
    // These three belong to the scene and dangle once TearDown has cleared the world.
    GameDialogManager* host = nullptr;
    GameToast* toast = nullptr;
    HomeScene* home = nullptr;
};

}  // namespace pk::test
