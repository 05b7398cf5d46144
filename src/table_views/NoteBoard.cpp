#include "table_views/NoteBoard.h"

#include <algorithm>

#include "foundation/EventBusEx.h"
#include "foundation/GameContext.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/NoteBoardGrid.h"

namespace pk {

void NoteBoard::OnCreate() {
    EventBusEx::Instance().AddListener(this, &NoteBoard::OnEatRaycaster);
    const Lifetime& owner = GetLifetime();
    if (zoomInBtn) zoomInBtn->onClick.Add(owner, [this] { ShowDetail(); });
    if (thumbnailBgBtn) thumbnailBgBtn->onClick.Add(owner, [this] { ShowDetail(); });
    if (zoomOutBtn) zoomOutBtn->onClick.Add(owner, [this] { ShowThumbnail(); });
    if (maskBtn) maskBtn->onClick.Add(owner, [this] { ShowThumbnail(); });
    // Taps on the detail panel itself are swallowed.
    if (detailBgBtn) detailBgBtn->onClick.Add(owner, [] {});
    for (auto* grid : {thumbnailWasteGrid.Get(), thumbnailOpponentHoldsGrid.Get()})
        if (grid) grid->thumbnail = true;
    for (auto* grid : {detailWasteGrid.Get(), detailOpponentHoldsGrid.Get()})
        if (grid) grid->thumbnail = false;
}

void NoteBoard::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &NoteBoard::OnEatRaycaster);
}

// A phase that blocks the table's input (a deal, an undo, a reward's pause) waits on game time,
// which the open detail holds still, and its blocker lies over the detail's close button: the
// detail gives way to the thumbnail, or the table would wait for ever.
void NoteBoard::OnEatRaycaster(const EatRaycasterEvt& evt) {
    tableBlocked_ = evt.eat;
    if (evt.eat && detailBoard && detailBoard->ActiveInHierarchy()) ShowThumbnail();
}

// The detail view holds the game: bots, the turn timer and every scaled animation wait for it.
void NoteBoard::Present(View view) {
    const bool detail = view == View::Detail;
    GameContext::SetGameSpeed(detail ? 0.0f : 1.0f);
    if (detail) log::Debug("TimeScale{}", 0);
    SafeActive(&GetNode(), view != View::Hidden);
    SafeActive(thumbnailBoard.Get(), view == View::Thumbnail);
    SafeActive(detailBoard.Get(), detail);
    if (maskImg) maskImg->SetEnabled(detail);
    if (continueHintTxt) continueHintTxt->SetEnabled(detail);
}

void NoteBoard::ShowThumbnail() {
    Present(View::Thumbnail);
}

// Nor does the detail open while the table is blocked: the phase that blocks it would wait on the
// game time that the detail stops.
void NoteBoard::ShowDetail() {
    if (tableBlocked_) return;
    Present(View::Detail);
}

void NoteBoard::Hide() {
    Present(View::Hidden);
}

void NoteBoard::Fill(NoteBoardGrid* grid, const std::vector<Entry>& entries, std::size_t from, bool typed) {
    if (!grid) return;
    CardList cards;
    std::vector<WasteType> types;
    for (std::size_t i = from; i < entries.size(); ++i) {
        cards.push_back(entries[i].card);
        types.push_back(entries[i].type);
    }
    grid->UpdateItemCount(cards);
    grid->UpdateItems(cards, typed ? &types : nullptr);
}

void NoteBoard::UpdateGame(const Game& game) {
    const std::vector<Entry> record = game.RoundRecord();
    std::vector<Entry> known;
    for (const CardPtr& card : game.GetOpponentCardsVisible()) known.push_back({card, WasteType::None});
    const auto lastThree = [](std::size_t n) { return n > kThumbnailCards ? n - kThumbnailCards : 0; };
    Fill(thumbnailWasteGrid.Get(), record, lastThree(record.size()), true);
    Fill(thumbnailOpponentHoldsGrid.Get(), known, lastThree(known.size()), false);
    Fill(detailWasteGrid.Get(), record, 0, true);
    Fill(detailOpponentHoldsGrid.Get(), known, 0, false);
}

}  // namespace pk
