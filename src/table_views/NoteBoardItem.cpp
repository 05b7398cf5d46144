/*
 * Draws a card's rank and suit into one cell, on the panel sprite of the current theme.
 */
#include "table_views/NoteBoardItem.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/CardLook.h"

namespace pk {

const char* NoteBoardItem::RankText(int rank) {
    static const char* const kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    // The blank at index 0 lets a rank index the table directly: 1 gives A, 13 gives K, 0 or 14 an
    // empty text.
    return rank >= 1 && rank <= 13 ? kRanks[rank] : "";
}

void NoteBoardItem::SetCard(int suit, int rank) {
    if (cardPanelBg) cardPanelBg->SetSprite(cardPanelSprites[CardLook::newTheme ? 1 : 0]);
    // The suit indexes four-entry arrays; outside 0 to 3 the old rank and badge stay.
    if (suit < 0 || suit > 3) return;
    if (suitImg) suitImg->SetSprite(suitSprites[suit]);
    if (rankTxt) {
        rankTxt->SetText(RankText(rank));
        rankTxt->SetTint(suitColors[suit]);
    }
    if (suitRect) {
        suitRect->SetAnchoredPosition(normalPos);
        suitRect->SetSizeDelta(normalSize);
    }
}

}  // namespace pk
