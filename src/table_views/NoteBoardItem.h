#pragma once
// One cell of the card record: a card's rank and suit, underlined when the human played it and
// overlined when a bot did.

#include <array>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"

namespace pk {

class Image;
class Label;

class NoteBoardItem : public GameBehaviour {
  public:
    static constexpr Vec2 normalPos{-19.3f, 3.3f};
    static constexpr Vec2 normalSize{40, 48};

    Weak<Node> suitRect;
    Weak<Image> suitImg, overLineImg, underLineImg, cardPanelBg;
    Weak<Label> rankTxt;
    std::array<Sprite, 4> suitSprites;
    std::array<Sprite, 2> cardPanelSprites;
    std::array<Color, 4> suitColors{};

    void SetCard(int suit, int rank);
    static const char* RankText(int rank);
};

}  // namespace pk
