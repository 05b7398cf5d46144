#pragma once
// The kit's pictures under art/ui/, with the nine-slice insets of art/ui/slices.json applied.

#include <string>

#include "foundation/kit/KitStyle.h"
#include "platform/render/Sprite.h"

namespace pk {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class KitArt {
  public:
    // "panel.svg" under art/ui/, sliced when slices.json lists it.
    static Sprite Ui(const std::string& file);
    static Sprite Button(ButtonTone tone, ButtonState state);
    // A white line icon of art/ui/icons/ ("settings"), for tinting.
    static Sprite Icon(const std::string& name);
};

}  // namespace pk
