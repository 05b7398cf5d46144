/*
 * Builds one page's tile, motif and badge sprites from file names that carry the art number.
 */
#include "home/TablePagePictures.h"

#include <fmt/format.h>

namespace pk {

TablePagePictures TablePagePictures::OfPage(int page) {
    // The second remainder brings negative pages into range: -1 gives -1, then (-1 + 10) % 10 = 9.
    // Page 23 wears art 3.
    const int art = ((page % kArtPages) + kArtPages) % kArtPages;
    TablePagePictures pictures;
    pictures.background = Sprite::FromSvgFile(fmt::format("art/tiles/page_{}.svg", art));
    pictures.spades = {Sprite::FromSvgFile(fmt::format("art/tiles/spade_{}_1.svg", art)),
                       Sprite::FromSvgFile(fmt::format("art/tiles/spade_{}_2.svg", art))};
    pictures.rounds = {Sprite::FromSvgFile(fmt::format("art/tiles/round3_{}.svg", art)),
                       Sprite::FromSvgFile(fmt::format("art/tiles/round5_{}.svg", art))};
    return pictures;
}

}  // namespace pk
