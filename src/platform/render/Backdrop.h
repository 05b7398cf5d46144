#pragma once
// The pixels beneath a moving item, kept between redrawn regions on the software renderer. On a
// dialog most of what a redrawn region holds stands still (the screen beneath, the veil, the
// panel) while one item moves: the pixels of every batch beneath the lowest one that changed there
// are composited once, and each redraw of the region starts from them at that batch. Whether they
// still hold is told by marks of the items beneath (FrameDamage::AreaMarks): a batch beneath that
// moved, appeared, went, changed colour or picture, or moved in the order changes them.

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PixelPool.h"
#include "platform/render/SoftBlit.h"

struct SDL_Surface;

namespace pk {

// Copies between the window's pixels of `rect` and `kept`, which holds the pixels of `keptArea`
// row by row; both rectangles are pixels of `content`, which lies on the window at its corner.
// False when the window's pixels are not 32-bit or the content leaves the window.
bool CopyWindowPixels(SDL_Surface* window, const PixelRect& content, const PixelRect& rect,
                      std::uint32_t* kept, const PixelRect& keptArea, bool toWindow);

class Backdrops {
  public:
    struct Backdrop {
        PixelRect area;  // pixels of the content
        // The marks of the items over the area in the list last drawn over it.
        std::vector<std::uint64_t> marks;
        // The batch beneath which the pixels were composited; 0 while none are kept.
        std::size_t start = 0;
        // The area's pixels row by row once kept, in a buffer that may have held others before.
        PixelPool::Buffer pixels;
        std::uint64_t lastFrame = 0;
    };

    // Drops every backdrop kept for another content rectangle (window pixels) or background.
    void SetUp(const PixelRect& content, std::uint32_t background);
    // The smallest backdrop whose area holds `region`; nullptr when none does.
    Backdrop* Holding(const PixelRect& region);
    // A backdrop over `area` joined with the areas of the backdrops it overlaps, which go; nullptr
    // when the joined area exceeds `maxPixels`.
    Backdrop* Add(const PixelRect& area, double maxPixels, std::uint64_t frame);
    // The last batch at whose start both lists of marks agree, and at every one before.
    static std::size_t SameUpTo(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

    // Keeps the window's pixels of the backdrop's area as those beneath `start`, then gives back
    // the least used others while all of them take more than `maxBytes`.
    bool Keep(SDL_Surface* window, Backdrop& backdrop, std::size_t start, std::size_t maxBytes);
    // Puts the kept pixels of `region` back on the window.
    bool Restore(SDL_Surface* window, Backdrop& backdrop, const PixelRect& region);
    // The kept pixels of `region`, which the area holds, for a blit to put back; none while none
    // are kept.
    static softblit::Pixels KeptPixels(const Backdrop& backdrop, const PixelRect& region);
    // Holds the window's pixels of `area` meanwhile, and puts them back.
    bool Hold(SDL_Surface* window, const PixelRect& area, std::uint64_t frame);
    bool PutBack(SDL_Surface* window);

    // Gives back the backdrops that no region used for more than `idleFrames` frames.
    void Evict(std::uint64_t frame, std::uint64_t idleFrames);
    void Drop();
    // The bytes of the kept pixels, and of the buffers kept for the next ones.
    std::size_t KeptBytes() const;

  private:
    std::size_t BackdropBytes() const;
    void GiveBack(Backdrop& backdrop);

    std::vector<Backdrop> kept_;
    PixelRect content_;
    std::uint32_t background_ = 0;
    // The buffers of pixels given back, taken again by the next backdrops kept or held: a
    // breathing item makes a backdrop every few breaths.
    PixelPool spare_;
    PixelPool::Buffer held_;
    PixelRect heldArea_;
};

}  // namespace pk
