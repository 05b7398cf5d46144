// The lobby's unlocks: tables that a level opened stay locked until the lobby shows them opening,
// page by page.

#include "foundation/input/InputHelpers.h"
#include "foundation/widgets/ScrollList.h"
#include "home/ButtonGrid.h"
#include "home/HomeItem.h"
#include "home/HomeScene.h"
#include "home/TableUnlocks.h"
#include "platform/async/Wait.h"

namespace pk {

// While ShowUnlockAnime runs, keeps both halves of a page locked if it is the first pending page
// or a later one, so that a table does not look open before its animation. Earlier pages keep
// their state. The empty check must come before front().
void HomeScene::HoldPendingUnlocks(ButtonGrid& grid, int page) {
    const std::vector<int>& pending = TableUnlocks::unplayedUnlockAnim;
    if (!isUnlocking || pending.empty()) return;
    if (page >= TableUnlocks::PageOfIndex(pending.front())) {
        grid.SetLock(0);
        grid.SetLock(1);
    }
    UpdatePageSwitchButton();
    ShowPageLabel();
}

void HomeScene::UnlockItem() {
    ButtonGrid* grid = GetCurrentButtonGrid();
    if (!grid) return;
    for (int i = 0; i < ButtonGrid::kColumns; ++i) {
        if (HomeItem* item = grid->Pick(i)) item->InitItemState();
        if (HomeItem* item = grid->PickTeam(i)) item->InitItemState();
    }
}

Task HomeScene::ShowUnlockAnime(std::function<void()> onComplete) {
    EatRaycasterEvt::DispatchEvt(true);
    isUnlocking = true;
    co_await Wait::Seconds(kUnlockStartWait);
    TableUnlocks::shouldShowUnlockAnime = false;
    // A copy, since the loop is suspended at each wait and the shared list could change meanwhile.
    const std::vector<int> queue = TableUnlocks::unplayedUnlockAnim;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int k = queue[i];
        const int half = k % 2;
        bool whole = false;
        // An even index with another entry behind it takes that entry as the page's other half. A
        // queue of 4, 5, 7 plays both halves for 4 and 5 in one step, then half 1 alone for 7.
        if (half == 0 && i + 1 < queue.size()) {
            ++i;
            whole = true;
        }
        const int page = TableUnlocks::PageOfIndex(k);
        if (page != currentPage && page <= maxPage) {
            currentPage = page;
            if (ScrollList* list = gameTable.Get()) list->ChangePage(page);
            UpdatePageSwitchButton();
            ShowPageLabel();
            co_await Wait::Seconds(kUnlockStepWait);
        }
        if (ButtonGrid* grid = GetCurrentButtonGrid()) {
            if (whole) {
                grid->PlayUnlockAnim(0);
                grid->PlayUnlockAnim(1);
            } else {
                grid->PlayUnlockAnim(half);
            }
        }
        co_await Wait::Seconds(kUnlockStepWait);
    }
    TableUnlocks::unplayedUnlockAnim.clear();
    UnlockItem();
    // Input returns and isUnlocking drops before onComplete runs, so the callback meets a lobby
    // that reacts again.
    EatRaycasterEvt::DispatchEvt(false);
    isUnlocking = false;
    SafeInvoke(onComplete);
}

}  // namespace pk
