#pragma once
// The pictures that dress one page of tables, on its tiles and on the unlock panel: the tile, the
// page's pair of motifs that alternate over its columns, and the badges of its two match lengths.
// The art has ten pages' worth; later pages wear them again in turn.

#include <array>

#include "platform/render/Sprite.h"

namespace pk {

struct TablePagePictures {
    static constexpr int kArtPages = 10;

    Sprite background;
    std::array<Sprite, 2> spades;  // even columns take the first, odd columns the second
    std::array<Sprite, 2> rounds;  // the 3-round row's badge, the 5-round row's

    static TablePagePictures OfPage(int page);

    const Sprite& SpadeOfColumn(int column) const { return spades[static_cast<std::size_t>(column % 2)]; }
    const Sprite& RoundOf(bool fiveRounds) const { return rounds[fiveRounds ? 1 : 0]; }
};

}  // namespace pk
