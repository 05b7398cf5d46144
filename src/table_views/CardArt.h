#pragma once
// The pictures of a card view: faces and back from the card theme once it has loaded, else
// straight from the art folder (the preview and the tests), and the parts every card shares.

#include <string>

#include "platform/render/Sprite.h"

namespace pk {

class CardArt {
  public:
    // The face of the card with id 1 to 52.
    static Sprite Face(int cardId);
    static Sprite Back();
    // A shared part: "shadow", "lie_shadow", "hint", "front_hint", "stock_count", "suit_badge_N".
    static Sprite Part(const std::string& name);
    // The avatar picture of that name ("B1", "G30"), the first of the set when none has it.
    static Sprite Avatar(const std::string& name);
};

}  // namespace pk
