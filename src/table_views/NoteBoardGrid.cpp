/*
 * Grows a pool of card cells on demand and shows one cell per card, hiding the surplus.
 * UpdateItemCount has to run before UpdateItems, which skips cards that have no cell yet.
 */
#include "table_views/NoteBoardGrid.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "table_views/NoteBoardItem.h"

namespace pk {

void NoteBoardGrid::UpdateItemCount(const CardList& cards) {
    // Without a template no cell can be added, so testing it here also keeps the loop from running
    // forever.
    while (cells_.size() < cards.size() && noteBoardItemTemplate) {
        NoteBoardItem& cell = noteBoardItemTemplate(GetNode());
        if (thumbnail) cell.GetNode().SetLocalScale(kThumbnailScale);
        cells_.push_back(&cell);
    }
}

void NoteBoardGrid::UpdateItems(const CardList& cards, const std::vector<WasteType>* wasteTypes) {
    for (NoteBoardItem* cell : cells_) SafeActive(&cell->GetNode(), false);
    for (std::size_t i = 0; i < cards.size() && i < cells_.size(); ++i) {
        NoteBoardItem& cell = *cells_[i];
        SafeActive(&cell.GetNode(), true);
        cell.SetCard(Index(cards[i]->suit()), cards[i]->rank());
        // A type list shorter than the cards gives the rest None. Both marks are then written
        // either way, since a reused cell still carries the last card's.
        const WasteType type = wasteTypes && i < wasteTypes->size() ? (*wasteTypes)[i] : WasteType::None;
        if (cell.overLineImg) cell.overLineImg->SetEnabled(type == WasteType::DiscardByOpponent);
        if (cell.underLineImg) cell.underLineImg->SetEnabled(type == WasteType::DiscardByPlayer);
    }
}

}  // namespace pk
