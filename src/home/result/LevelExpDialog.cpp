/*
 * Fills the rows with a round's experience items, then sends the total into the level bar and
 * closes the dialog. SetItems does the filling and schedules FlyIntoBar, which passes the bar a
 * closing step to run when it is done. Both pauses use real time and belong to the dialog's
 * lifetime, so closing it early drops what is pending.
 */
#include "home/result/LevelExpDialog.h"

#include <algorithm>
#include <string>

#include "foundation/GameData.h"
#include "home/ExpBar.h"
#include "home/GameExpItems.h"
#include "platform/async/Routines.h"
#include "platform/ui/Label.h"

namespace pk {

// Call it once per showing, since each call adds another `then` and schedules another flight.
void LevelExpDialog::SetItems(const std::vector<IExpCalculator*>& items, std::function<void()> then) {
    AppendAfterClose(std::move(then));
    total_ = 0;
    std::vector<const Node*> starts;
    // Items past the fourth are neither shown nor added to the total. The count also centres the
    // rows: two items stand at 48 + 52 = 100 and 48 - 52 = -4.
    const int shown = std::min<int>(static_cast<int>(items.size()), kMaxRows);
    for (int i = 0; i < kMaxRows; ++i) {
        const IExpCalculator* item = i < shown ? items[i] : nullptr;
        Node* row = itemRows[i].Get();
        if (row) row->SetActive(item != nullptr);
        if (!item) continue;
        // The rows shown stand together in the middle of the list's room.
        if (row)
            row->SetAnchoredPosition({0, kListCentreY + (static_cast<float>(shown - 1) / 2 - i) * kRowStep});
        total_ += item->ItemScore();
        if (Label* name = itemNameTxt[i].Get()) name->SetText(item->ItemText());
        if (Label* score = itemScoreTxt[i].Get()) score->SetText("+" + std::to_string(item->ItemScore()));
        if (const Node* icon = itemIcons[i].Get()) starts.push_back(icon);
    }
    Weak<LevelExpDialog> self(this);
    Routines::CallAfter(
        GetLifetime(), kPauseBeforeFlight,
        [self, starts] {
            if (LevelExpDialog* dialog = self.Get()) dialog->FlyIntoBar(starts);
        },
        TimeBase::Real);
}

void LevelExpDialog::FlyIntoBar(std::vector<const Node*> starts) {
    Weak<LevelExpDialog> self(this);
    auto close = [self] {
        LevelExpDialog* dialog = self.Get();
        if (!dialog) return;
        Routines::CallAfter(
            dialog->GetLifetime(), kPauseAfterFill,
            [self] {
                if (LevelExpDialog* shown = self.Get()) shown->Dismiss();
            },
            TimeBase::Real);
    };
    ExpBar* bar = expBar.Get();
    // With nothing to fly the bar has nothing to fill.
    if (!bar || starts.empty()) return close();
    bar->StartAddExpAnim(starts, total_, GameData::Instance().PlayerLevel(), close);
}

}  // namespace pk
