#pragma once
// The panel of the heads-up display that takes its background by the card-theme cohort and is
// reset at every match start. It shows no card of its own.

#include <array>

#include "foundation/base/GameBehaviour.h"
#include "model/Game.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"

namespace pk {

class CanvasGroup;
class Image;

class FirstCardPanel : public GameBehaviour {
  public:
    Weak<Image> cardPanelBg, cardImage;
    Weak<CanvasGroup> cardCanvasGroup;
    // Index 0 for the old card theme, 1 for the new one.
    std::array<Sprite, 2> cardPanelSprites;
    Game::GameMode curGameMode = Game::GameMode::SOLO;

    void NewGame(Game::GameMode gameMode);

  protected:
    void OnBegin() override;
};

}  // namespace pk
