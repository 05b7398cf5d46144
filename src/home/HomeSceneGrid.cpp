// The lobby's grid: its pages of table tiles, the swipes and arrows between them, and the label of
// the page in view.

#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/ScrollList.h"
#include "home/ButtonGrid.h"
#include "home/GameModeControl.h"
#include "home/HomeItem.h"
#include "home/HomeScene.h"
#include "home/TableConfigPages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

// One action serves both the first fill and each later showing, so a view that the list reuses for
// another page gets that page's tables. The layout turns the list's own start off, and Init()
// comes last because it needs these actions in place.
void HomeScene::SetupPages() {
    ScrollList* list = gameTable.Get();
    if (!list) return;
    Weak<HomeScene> self(this);
    auto show = [self](ScrollList::ScrollItem& item) {
        HomeScene* home = self.Get();
        ButtonGrid* grid =
            item.transform ? item.transform->GetComponentInChildren<ButtonGrid>(true) : nullptr;
        if (home && grid) home->SetupPage(*grid, item.index);
    };
    list->SetInitAction(show);
    list->SetBeforeShow(show);
    list->SetStepStart([self] {
        if (HomeScene* home = self.Get()) home->isGameTableSteping = true;
    });
    list->SetStepComplete([self](ScrollList::ScrollItem&) {
        if (HomeScene* home = self.Get()) home->isGameTableSteping = false;
    });
    list->Init();
}

void HomeScene::SetupPage(ButtonGrid& grid, int page) {
    // An index outside the configured pages leaves the grid untouched.
    if (!pages || page < 0 || page >= pages->PageCount()) return;
    if (page < static_cast<int>(tablesInfo.size())) {
        const TablePagePictures& pictures = tablesInfo[static_cast<std::size_t>(page)];
        grid.itemBgSprite = pictures.background;
        grid.spadeSprite = pictures.spades;
        grid.roundSprite = pictures.rounds;
    }
    const Color color = page < static_cast<int>(configColors.size())
                            ? configColors[static_cast<std::size_t>(page)]
                            : Color::White();
    const TablePage& entries = pages->Pages()[static_cast<std::size_t>(page)];
    grid.Setup(entries.round3, entries.round5, color);
    Weak<HomeScene> self(this);
    for (int i = 0; i < ButtonGrid::kColumns; ++i) {
        for (HomeItem* item : {grid.Pick(i), grid.PickTeam(i)}) {
            if (!item) continue;
            Button* button = item->btn.Get();
            if (!button) continue;
            // A page is set up again whenever it is about to show. Without clearing, each pass
            // would add another pair of handlers and one tap would start the flow several times.
            button->onClick.Clear();
            // The tile's own guard comes first: it holds the tile for the tap that starts.
            button->onClick.Add([tile = Weak<HomeItem>(item)] {
                if (HomeItem* held = tile.Get()) held->OnBtnClick();
            });
            // Each column holds two tiles: Pick(i) belongs to the Round3 row, PickTeam(i) to the
            // Round5 row.
            const Game::NorvaneMode length =
                item == grid.Pick(i) ? Game::NorvaneMode::Round3 : Game::NorvaneMode::Round5;
            // The page index doubles as the difficulty: a tile on page 2 starts a match of
            // difficulty 2.
            button->onClick.Add(PlayBtnClick(page, item->gameMode, length, item->bet, item->targetPoint,
                                             item->unlockLevel, item->maxMultiple));
        }
    }
    const GameModeControl* control = gameModeControl.Get();
    // Setup may have left either row in view, so the toggle's choice is applied again. With no
    // toggle the Round5 row is chosen.
    grid.AdjustGameMode(control && control->CurR3Active());
    HoldPendingUnlocks(grid, page);
}

ButtonGrid* HomeScene::GetCurrentButtonGrid() const {
    const ScrollList* list = gameTable.Get();
    // The list shows one page at a time, so item 0 is the page in view.
    Node* view = list ? list->Item(0) : nullptr;
    return view ? view->GetComponentInChildren<ButtonGrid>(true) : nullptr;
}

void HomeScene::PrePageSwitch() {
    const GameModeControl* control = gameModeControl.Get();
    ScrollList* list = gameTable.Get();
    // Previous() stands last because it moves the list: it is called once the other tests have
    // passed. If it refuses, currentPage stays, and arrows and label remain in step with the list.
    if (currentPage == 0 || (control && control->switching) || !list || !list->Previous()) return;
    GameAudios::Play("游戏首页翻页按钮点击.mp3");
    --currentPage;
    UpdatePageSwitchButton();
    ShowPageLabel();
}

void HomeScene::NextPageSwitch() {
    const GameModeControl* control = gameModeControl.Get();
    ScrollList* list = gameTable.Get();
    // maxPage is the last index, not a count: with ten pages it is 9, and page 9 goes no further.
    if (currentPage >= maxPage || (control && control->switching) || !list || !list->Next()) return;
    GameAudios::Play("游戏首页翻页按钮点击.mp3");
    ++currentPage;
    UpdatePageSwitchButton();
    ShowPageLabel();
}

void HomeScene::UpdatePageSwitchButton() {
    if (Button* pre = prePageBtn.Get()) pre->SetInteractable(currentPage > 0);
    if (Button* next = nextPageBtn.Get()) next->SetInteractable(currentPage < maxPage);
}

void HomeScene::ShowPageLabel() {
    if (Label* label = difficultyTxt.Get()) {
        // Pages count from 0 inside and from 1 on screen. A page without a colour of its own keeps
        // the previous tint.
        label->SetText(LanFormat("home_page_label", currentPage + 1));
        if (currentPage < static_cast<int>(configColors.size()))
            label->SetTint(configColors[static_cast<std::size_t>(currentPage)]);
    }
}

}  // namespace pk
