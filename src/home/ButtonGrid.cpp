/*
 * Tells its two rows apart by role, not by match length: partnerButtons_ holds the row in view,
 * buttons_ the waiting one, and curButtonR3_ says whether the 3-round row is the one in view.
 * Whoever changes the view swaps the arrays, flips the flag and then calls PlaceRows; these three
 * belong together. Setup fills the tiles and returns to the 5-round row.
 */
#include "home/ButtonGrid.h"

#include "home/HomeItem.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {

void ButtonGrid::Setup(const TableRow& round3, const TableRow& round5, Color color) {
    // A switch still running would swap the freshly filled rows when it completes.
    SafeKill(switchSeq_);
    curButtonR3_ = false;
    FillRow(partnerButtons_, round5, 0, color, Language("home_mode_round5"));
    FillRow(buttons_, round3, 1, color, Language("home_mode_round3"));
}

void ButtonGrid::FillRow(Row& row, const TableRow& entries, int slot, Color color, const std::string& badge) {
    // The slot stands for the length here, which holds because Setup fills slot 0 with the 5-round
    // row and slot 1 with the 3-round row.
    const int rounds = slot == 0 ? 5 : 3;
    for (int i = 0; i < kColumns; ++i) {
        Weak<HomeItem>& cell = row[static_cast<std::size_t>(i)];
        // Tiles are made once and refilled later. After a switch a cell may hold a tile from the
        // other row, so name, sprites and badge are set again each time.
        if (!cell.Get() && itemTemplate) cell.Reset(&itemTemplate(GetNode(), i));
        HomeItem* item = cell.Get();
        if (!item) {
            log::Error("[Home] page tile {} has no template", i);
            return;
        }
        item->GetNode().SetName("tile." + std::to_string(rounds) + "." + std::to_string(i));
        item->GetNode().SetLocalScale(1);
        item->GetNode().SetAnchoredPosition(SlotPosition(i, slot));
        if (Image* bg = item->bgImage.Get()) bg->SetSprite(itemBgSprite);
        if (Image* spade = item->spadeImage.Get())
            spade->SetSprite(spadeSprite[static_cast<std::size_t>(i % 2)]);
        if (Image* flag = item->flagImg.Get()) flag->SetSprite(roundSprite[rounds == 5 ? 1 : 0]);
        // The page's accent marks the match-length pill; the pill itself stays dark for contrast.
        if (Label* round = item->roundTxt.Get()) {
            round->SetText(badge);
            round->SetTint(color);
        }
        const TableEntry& entry = entries[static_cast<std::size_t>(i)];
        item->SetData(Game::GameMode::SOLO, entry.mode, entry.bet, entry.target, 1, entry.unlockLevel);
    }
}

// Runs after the swap, so the waiting row is the one that just left, shrunk to nothing below. It
// goes back to full size above, ready to slide down at the next switch.
void ButtonGrid::PlaceRows() {
    for (int i = 0; i < kColumns; ++i) {
        if (HomeItem* item = Waiting(i)) {
            item->GetNode().SetLocalScale(1);
            item->GetNode().SetAnchoredPosition(SlotPosition(i, 1));
        }
        if (HomeItem* item = InView(i)) {
            item->GetNode().SetLocalScale(1);
            item->GetNode().SetAnchoredPosition(SlotPosition(i, 0));
        }
    }
}

void ButtonGrid::AdjustGameMode(bool r3Active) {
    if (r3Active == curButtonR3_) return;
    SafeKill(switchSeq_);
    std::swap(buttons_, partnerButtons_);
    curButtonR3_ = !curButtonR3_;
    PlaceRows();
}

void ButtonGrid::SwitchGameMode(std::function<void()> onFinished) {
    // The earlier switch's completion must not run: the new one swaps the rows itself.
    SafeKill(switchSeq_);
    switchSeq_ = Tweens::Sequence();
    for (int i = 0; i < kColumns; ++i) {
        // Columns start one after the other: column 3 starts at 0.3 s and ends at 1.0 s, which is
        // the length of the whole switch.
        const float at = kColumnDelay * static_cast<float>(i);
        if (HomeItem* coming = Waiting(i))
            switchSeq_.Insert(at, Tweens::MoveAnchored(coming->GetNode(), SlotPosition(i, 0), kSwitchSeconds)
                                      .SetEase(Ease::OutBack));
        if (HomeItem* leaving = InView(i)) {
            switchSeq_.Insert(at,
                              Tweens::MoveAnchored(leaving->GetNode(), SlotPosition(i, -1), kSwitchSeconds));
            switchSeq_.Insert(at, Tweens::Scale(leaving->GetNode(), 0.0f, kSwitchSeconds));
        }
    }
    Weak<ButtonGrid> self(this);
    switchSeq_
        .OnComplete([self, onFinished] {
            ButtonGrid* grid = self.Get();
            if (!grid) return;
            // The rows change roles at the end of the motion, so until then InView still answers
            // the leaving row. onFinished comes last and finds the new state.
            std::swap(grid->buttons_, grid->partnerButtons_);
            grid->curButtonR3_ = !grid->curButtonR3_;
            grid->PlaceRows();
            SafeInvoke(onFinished);
        })
        .SetOwner(GetNode().GetLifetime());
}

void ButtonGrid::ForHalf(int index, const std::function<void(HomeItem&)>& apply) {
    // Index 0 covers columns 0 and 1, any other value columns 2 and 3, in both rows, so a lock or
    // unlock does not depend on which row is in view.
    const int first = index == 0 ? 0 : 2;
    for (const Row* row : {&buttons_, &partnerButtons_})
        for (int column = first; column < first + 2; ++column)
            if (HomeItem* item = (*row)[static_cast<std::size_t>(column)].Get()) apply(*item);
}

void ButtonGrid::SetLock(int index) {
    ForHalf(index, [](HomeItem& item) { item.SetLock(); });
}

void ButtonGrid::PlayUnlockAnim(int index) {
    ForHalf(index, [](HomeItem& item) { item.ShowUnlockAnime(); });
}

HomeItem* ButtonGrid::Pick(int i) const {
    // With the flag false the 5-round row is in view, so the 3-round tile is found in the waiting
    // row; PickTeam is the mirror of this.
    return curButtonR3_ ? InView(i) : Waiting(i);
}

HomeItem* ButtonGrid::PickTeam(int i) const {
    return curButtonR3_ ? Waiting(i) : InView(i);
}

void ButtonGrid::OnRemove() {
    SafeKill(switchSeq_);
}

}  // namespace pk
