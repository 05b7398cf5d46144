/*
 * Checks that pixels of a window surface can be kept by area and put back later, exactly and
 * nowhere else. Each test follows the same path: paint the window with seeded noise, keep or hold
 * an area, paint over it with another seed, put the area back and compare the whole window with
 * two snapshots, one for inside the area and one for outside. Areas are given in content
 * coordinates, while the snapshots cover the whole window. The tests also follow the buffers
 * behind the areas: when they are given back, reused and freed.
 */
#include "platform/render/Backdrop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace pk {
namespace {

// SDL allocates the surface, so the smart pointer has to release it through SDL and not with
// delete.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The content lies off the window's corner, so that a pixel taken at the wrong place shows.
constexpr PixelRect kContent{6, 4, 200, 150};
// Far above the 4800 bytes of a 40 by 30 area, so no buffer is given back unless a test passes a
// smaller limit.
constexpr std::size_t kPlenty = 1u << 20;

class BackdropTest : public ::testing::Test {
  protected:
    // The content of 200 by 150 at (6, 4) leaves a margin on all sides: 6 pixels left, 8 right, 4
    // above and 6 below. A write that strays out of the content lands there and is found.
    BackdropTest() : window_(SDL_CreateRGBSurfaceWithFormat(0, 214, 160, 32, SDL_PIXELFORMAT_RGB888)) {
        backdrops_.SetUp(kContent, 0);
        Paint(1);
    }

    // The same seed gives the same picture every time, so a test can undo a restore by painting
    // again and still compare with an earlier snapshot.
    void Paint(unsigned seed) {
        std::mt19937 random(seed);
        for (int y = 0; y < window_->h; ++y)
            for (int x = 0; x < window_->w; ++x) *At(x, y) = random();
    }
    // The pitch counts bytes, so the row is stepped on a byte pointer and only x is added in whole
    // pixels.
    std::uint32_t* At(int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(window_->pixels) +
                                                y * window_->pitch) +
               x;
    }
    std::vector<std::uint32_t> Pixels() {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < window_->h; ++y)
            for (int x = 0; x < window_->w; ++x) pixels.push_back(*At(x, y));
        return pixels;
    }
    // `want` where `rect` of the content lies, `otherwise` elsewhere: the first pixel that differs.
    std::string FirstDifference(const std::vector<std::uint32_t>& want, const PixelRect& rect,
                                const std::vector<std::uint32_t>& otherwise) {
        // From content to window coordinates: an area at (20, 10) starts at pixel (26, 14) of the
        // window.
        const PixelRect on{rect.x + kContent.x, rect.y + kContent.y, rect.width, rect.height};
        for (int y = 0; y < window_->h; ++y)
            for (int x = 0; x < window_->w; ++x) {
                const bool inside = !Intersect(on, {x, y, 1, 1}).Empty();
                const std::size_t i = static_cast<std::size_t>(y) * window_->w + x;
                // All 32 bits are compared, including the byte that the pixel format leaves
                // unused, so a copy has to carry it over as well.
                if (*At(x, y) != (inside ? want : otherwise)[i])
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")" +
                           (inside ? " inside" : " outside");
            }
        return "";
    }
    // Adds an area and keeps its present pixels in one go. A low `maxBytes` forces the buffer of
    // an older area out.
    Backdrops::Backdrop& Kept(const PixelRect& area, std::uint64_t frame, std::size_t maxBytes = kPlenty) {
        Backdrops::Backdrop* added = backdrops_.Add(area, 1e9, frame);
        EXPECT_TRUE(added && added->area == area);
        EXPECT_TRUE(backdrops_.Keep(window_.get(), *added, 3, maxBytes));
        return *added;
    }

    Surface window_;
    Backdrops backdrops_;
};

TEST_F(BackdropTest, PutsBackOnlyTheKeptPixelsOfItsOwnArea) {
    const PixelRect area{20, 10, 40, 30};
    Kept(area, 1);
    const auto keptThen = Pixels();
    Paint(2);
    const auto now = Pixels();
    struct Case {
        const char* what;
        PixelRect region, shows;
    };
    // In the last case the region spans x 10 to 39 and y 5 to 24, while the area starts at (20,
    // 10); what they share is 20 by 15 pixels.
    const Case cases[] = {
        {"a region inside the area", {25, 12, 9, 7}, {25, 12, 9, 7}},
        {"the whole area", area, area},
        {"a region reaching past the area", {10, 5, 30, 20}, {20, 10, 20, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(2);
        // The lookup gets only the part inside the area, but Restore gets the full region and has
        // to cut it itself.
        Backdrops::Backdrop* backdrop = backdrops_.Holding(Intersect(c.region, area));
        ASSERT_TRUE(backdrop);
        ASSERT_TRUE(backdrops_.Restore(window_.get(), *backdrop, c.region));
        EXPECT_EQ(FirstDifference(keptThen, c.shows, now), "");
    }
}

TEST_F(BackdropTest, KeepsAnAreaInABufferGivenBackWithItsOwnPixels) {
    const PixelRect first{10, 10, 40, 30}, second{100, 20, 40, 30}, third{60, 90, 40, 30};
    const std::size_t bytes = 40 * 30 * 4;
    Backdrops::Backdrop& a = Kept(first, 1);
    // Only the address is compared later; the buffer is not read through this pointer, as it may
    // belong to another area by then.
    const std::uint32_t* firstBuffer = a.pixels.pixels.get();
    const auto painted = Pixels();
    // Keeping a second one within the bytes of one gives the first one's buffer back.
    Kept(second, 2, bytes);
    // The first area is still found after losing its buffer, but its start is 0 and Restore
    // refuses it.
    EXPECT_EQ(backdrops_.Holding(first)->start, 0u);
    EXPECT_FALSE(backdrops_.Restore(window_.get(), *backdrops_.Holding(first), first));

    Paint(3);
    const auto repainted = Pixels();
    Backdrops::Backdrop& c = Kept(third, 3);
    EXPECT_EQ(c.pixels.pixels.get(), firstBuffer);
    // The second and third areas hold 4800 bytes each; the first counts for nothing.
    EXPECT_EQ(backdrops_.KeptBytes(), 2 * bytes);
    Paint(4);
    const auto now = Pixels();
    ASSERT_TRUE(backdrops_.Restore(window_.get(), *backdrops_.Holding(third), third));
    EXPECT_EQ(FirstDifference(repainted, third, now), "");
    // Brings back the picture of `now`, wiping out the third area just restored, so the next
    // comparison sees the second area alone.
    Paint(4);
    ASSERT_TRUE(backdrops_.Restore(window_.get(), *backdrops_.Holding(second), second));
    EXPECT_EQ(FirstDifference(painted, second, now), "");
}

TEST_F(BackdropTest, PutsBackWhatItHeldThoughItsBufferHeldAnotherArea) {
    unsigned seed = 5;
    // Both areas have the same size but lie apart, so pixels left in the buffer from the first
    // round would show up in the second.
    for (const PixelRect& area : {PixelRect{10, 10, 50, 40}, PixelRect{120, 90, 50, 40}}) {
        const auto before = Pixels();
        ASSERT_TRUE(backdrops_.Hold(window_.get(), area, 1));
        Paint(++seed);
        const auto drawn = Pixels();
        ASSERT_TRUE(backdrops_.PutBack(window_.get()));
        EXPECT_EQ(FirstDifference(before, area, drawn), "");
    }
    // The buffer held stays for the next one, and goes with the rest once idle.
    EXPECT_GT(backdrops_.KeptBytes(), 0u);
    backdrops_.Evict(100, 10);
    EXPECT_EQ(backdrops_.KeptBytes(), 0u);
}

}  // namespace
}  // namespace pk
