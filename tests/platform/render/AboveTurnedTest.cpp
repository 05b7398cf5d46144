#include "platform/render/AboveTurned.h"

#include <gtest/gtest.h>

#include <vector>

namespace pk {
namespace {

TEST(AboveTurnedBands, LeaveOutWhatTheCoverTakesInEveryRowOfABand) {
    // The content's corner lies at (100, 50) of the window. Rows 16 to 47 of the content are
    // covered from column 20 to 40; rows 48 to 55 from 10 to 30, rows 56 to 63 not at all.
    RowCover cover;
    cover.Reset(50, 64);
    for (int y = 16; y < 48; ++y) cover.Add(y + 50, 120, 140);
    for (int y = 48; y < 56; ++y) cover.Add(y + 50, 110, 130);
    std::vector<PixelRect> bands{{5, 5, 1, 1}};
    AboveTurned::AddBands({0, 0, 64, 64}, {}, cover, 100, 50, 16, bands);
    const std::vector<PixelRect> expected{
        {5, 5, 1, 1},                       // what was there stays
        {0, 0, 64, 16},                     // nothing covered
        {0, 16, 20, 32},                    // two bands beside the same cover, joined
        {40, 16, 24, 32}, {0, 48, 64, 16},  // covered only in some rows of the band
    };
    EXPECT_EQ(bands, expected);
}

TEST(AboveTurnedBands, CutTheLastBandToTheArea) {
    RowCover cover;
    cover.Reset(0, 40);
    for (int y = 0; y < 40; ++y) cover.Add(y, 0, 30);
    std::vector<PixelRect> bands;
    AboveTurned::AddBands({10, 4, 50, 30}, {}, cover, 0, 0, 16, bands);
    const std::vector<PixelRect> expected{{30, 4, 30, 30}};
    EXPECT_EQ(bands, expected);
}

TEST(AboveTurnedBands, KeepToTheCirclesThatTheTurnedPictureShowsIn) {
    // A glow of radius 20 about (50, 50), then and now: each band holds the widest chord of its
    // rows; a glow whose circle is not known takes its whole area.
    RowCover cover;
    cover.Reset(0, 100);
    std::vector<PixelRect> bands;
    const AboveTurned::Disc disc{50, 50, 20};
    AboveTurned::AddBands({0, 0, 100, 100}, {disc, disc}, cover, 0, 0, 16, bands);
    const std::vector<PixelRect> expected{{41, 16, 18, 16}, {30, 32, 40, 32}, {35, 64, 30, 16}};
    EXPECT_EQ(bands, expected);
    bands.clear();
    AboveTurned::AddBands({0, 0, 100, 40}, {disc, AboveTurned::Disc{}}, cover, 0, 0, 16, bands);
    EXPECT_EQ(bands, (std::vector<PixelRect>{{0, 0, 100, 40}}));
}

}  // namespace
}  // namespace pk
