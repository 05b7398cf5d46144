#pragma once
// Events of the ad layer on the game's event bus: the ad policy hides the banner on the first and
// follows the orientation on the second. Only the platform side could raise them; the game does not.

#include "foundation/Events.h"

namespace pk {

// Every ad should go: the banner is hidden.
struct RemoveAllAdEvt : Event {};
// A layout rectangle changed its size (the screen turned).
struct TransformDimensionChangeEvt : Event {};

}  // namespace pk
