#pragma once
// Events of the ad layer on the game's event bus. The ad policy listens for them; no screen sends them.

#include "foundation/Events.h"

namespace pk {

// Every ad should go: the banner is hidden.
struct RemoveAllAdEvt : Event {};
// A layout rectangle changed its size (the screen turned).
struct TransformDimensionChangeEvt : Event {};

}  // namespace pk
