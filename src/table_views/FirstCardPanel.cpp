/*
 * Picks the panel's background once, when the component begins, so a later cohort change leaves it
 * as it is; NewGame hides the card parts.
 */
#include "table_views/FirstCardPanel.h"

#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "table_views/CardLook.h"

namespace pk {

void FirstCardPanel::OnBegin() {
    if (cardPanelBg) cardPanelBg->SetSprite(cardPanelSprites[CardLook::newTheme ? 1 : 0]);
}

void FirstCardPanel::NewGame(Game::GameMode gameMode) {
    curGameMode = gameMode;
    if (cardCanvasGroup) cardCanvasGroup->SetAlpha(0);
    if (cardImage) cardImage->SetEnabled(false);
}

}  // namespace pk
