/*
 * Saves rectangles of window pixels in buffers and copies them back, so that a redraw can start
 * partway up the batches. SetUp() comes first, as its content rectangle places every copy on the
 * window. Holding() or Add() then yields a backdrop, Keep() fills it, and Restore() or
 * KeptPixels() reads it. Those pointers lead into kept_, so they last only until the next Add(),
 * Evict() or Drop(). Hold() and PutBack() use one separate buffer, and buffers given up pass
 * through spare_ for reuse.
 */
#include "platform/render/Backdrop.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace pk {
namespace {

// At most as much as the backdrops themselves keep: an area is at most an eighth of the content.
constexpr std::size_t kSpareBytes = 6u << 20;

// Multiplies as double, so a large rectangle cannot overflow an int.
double Area(const PixelRect& r) {
    return static_cast<double>(r.width) * r.height;
}

std::size_t Count(const PixelRect& r) {
    return static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
}

}  // namespace

bool CopyWindowPixels(SDL_Surface* window, const PixelRect& content, const PixelRect& rect,
                      std::uint32_t* kept, const PixelRect& keptArea, bool toWindow) {
    if (window->format->BytesPerPixel != 4 || content.x < 0 || content.y < 0 ||
        content.x + content.width > window->w || content.y + content.height > window->h)
        return false;
    // Clipping to both the kept area and the content keeps every row copied below inside both
    // buffers.
    const PixelRect within = Intersect(Intersect(rect, keptArea), {0, 0, content.width, content.height});
    if (within.Empty()) return true;
    const bool locked = SDL_MUSTLOCK(window) && SDL_LockSurface(window) == 0;
    if (SDL_MUSTLOCK(window) && !locked) return false;
    const auto width = static_cast<std::size_t>(within.width) * 4;
    for (int y = within.y; y < within.y + within.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(window->pixels) +
                    static_cast<std::ptrdiff_t>(y + content.y) * window->pitch +
                    static_cast<std::ptrdiff_t>(within.x + content.x) * 4;
        // Kept rows are packed with no padding, unlike window rows, which are `pitch` bytes apart.
        // With keptArea {10, 20, 50, 40}, the pixel (15, 22) lies at 2 * 50 + 5 = 105.
        std::uint32_t* at =
            kept + static_cast<std::size_t>(y - keptArea.y) * keptArea.width + (within.x - keptArea.x);
        if (toWindow)
            std::memcpy(row, at, width);
        else
            std::memcpy(at, row, width);
    }
    if (locked) SDL_UnlockSurface(window);
    return true;
}

void Backdrops::SetUp(const PixelRect& content, std::uint32_t background) {
    if (content == content_ && background == background_) return;
    Drop();
    content_ = content;
    background_ = background;
}

Backdrops::Backdrop* Backdrops::Holding(const PixelRect& region) {
    Backdrop* found = nullptr;
    // An intersection equal to the region means that the area holds all of it.
    for (Backdrop& backdrop : kept_)
        if (Intersect(backdrop.area, region) == region && (!found || Area(backdrop.area) < Area(found->area)))
            found = &backdrop;
    return found;
}

Backdrops::Backdrop* Backdrops::Add(const PixelRect& area, double maxPixels, std::uint64_t frame) {
    PixelRect joined = area;
    // Joining one backdrop can make the area reach another, so the pass repeats until nothing
    // grows. From {0, 0, 10, 10}, joining {5, 0, 10, 10} gives width 15, which now overlaps {14,
    // 0, 10, 10} and grows to 24. Backdrops already wholly inside are passed over, or the loop
    // would not end.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Backdrop& backdrop : kept_)
            if (!Intersect(backdrop.area, joined).Empty() &&
                !(Intersect(backdrop.area, joined) == backdrop.area)) {
                joined = Bounds(joined, backdrop.area);
                grew = true;
            }
    }
    // Tested before anything is erased, so a refused area leaves the existing backdrops as they
    // were.
    if (Area(joined) > maxPixels) return nullptr;
    std::erase_if(kept_, [&](Backdrop& backdrop) {
        if (Intersect(backdrop.area, joined).Empty()) return false;
        GiveBack(backdrop);
        return true;
    });
    Backdrop& added = kept_.emplace_back();
    added.area = joined;
    added.lastFrame = frame;
    return &added;
}

// Compares from index 1 and stops at the first difference: {5, 7, 9, 4} and {5, 7, 9, 8} give 2.
// Lists with fewer than two marks give 0, the value that also stands for no kept pixels.
std::size_t Backdrops::SameUpTo(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    std::size_t same = 0;
    while (same + 1 < std::min(a.size(), b.size()) && a[same + 1] == b[same + 1]) ++same;
    return same;
}

bool Backdrops::Keep(SDL_Surface* window, Backdrop& backdrop, std::size_t start, std::size_t maxBytes) {
    // Stays 0 until the copy succeeds, so a failed one never passes for kept pixels. The window
    // must hold just the batches beneath `start` at this call.
    backdrop.start = 0;
    if (backdrop.pixels.capacity < Count(backdrop.area)) {
        GiveBack(backdrop);
        backdrop.pixels = spare_.Take(Count(backdrop.area), backdrop.lastFrame);
    }
    if (!CopyWindowPixels(window, content_, backdrop.area, backdrop.pixels.pixels.get(), backdrop.area,
                          false)) {
        GiveBack(backdrop);
        return false;
    }
    backdrop.start = start;
    while (BackdropBytes() > maxBytes) {
        auto oldest = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (&*it != &backdrop && it->pixels.pixels &&
                (oldest == kept_.end() || it->lastFrame < oldest->lastFrame))
                oldest = it;
        // Only the backdrop being kept still has pixels, so it stays even if it alone exceeds
        // maxBytes.
        if (oldest == kept_.end()) break;
        // Erasing would move the backdrop being kept; its pixels go instead.
        GiveBack(*oldest);
    }
    return true;
}

bool Backdrops::Restore(SDL_Surface* window, Backdrop& backdrop, const PixelRect& region) {
    // The start is tested first because a backdrop with nothing kept may have no buffer to copy
    // from.
    return backdrop.start > 0 &&
           CopyWindowPixels(window, content_, region, backdrop.pixels.pixels.get(), backdrop.area, true);
}

softblit::Pixels Backdrops::KeptPixels(const Backdrop& backdrop, const PixelRect& region) {
    const PixelRect& area = backdrop.area;
    // Unlike Restore(), which clips, this refuses a region that reaches outside the area. The
    // result points into the backdrop's own buffer, so it must not be used after GiveBack().
    if (backdrop.start == 0 || !backdrop.pixels.pixels || !(Intersect(region, area) == region)) return {};
    return {backdrop.pixels.pixels.get() + static_cast<std::size_t>(region.y - area.y) * area.width +
                (region.x - area.x),
            area.width * 4, region.width, region.height};
}

// There is one held buffer, so a second Hold() before PutBack() replaces the first area.
bool Backdrops::Hold(SDL_Surface* window, const PixelRect& area, std::uint64_t frame) {
    heldArea_ = area;
    held_ = spare_.Take(Count(area), frame);
    return CopyWindowPixels(window, content_, area, held_.pixels.get(), area, false);
}

bool Backdrops::PutBack(SDL_Surface* window) {
    const bool put = CopyWindowPixels(window, content_, heldArea_, held_.pixels.get(), heldArea_, true);
    // The buffer goes back whether or not the copy worked, so each PutBack() needs a Hold() of its
    // own.
    spare_.Give(std::move(held_), kSpareBytes);
    held_ = {};
    return put;
}

void Backdrops::Evict(std::uint64_t frame, std::uint64_t idleFrames) {
    std::erase_if(kept_, [&](Backdrop& backdrop) {
        // With idleFrames 60 at frame 200, a backdrop last used at 140 stays and one from 139
        // goes. The subtraction is unsigned, so lastFrame must not be later than `frame`.
        if (frame - backdrop.lastFrame <= idleFrames) return false;
        GiveBack(backdrop);
        return true;
    });
    spare_.Evict(frame, idleFrames);
}

void Backdrops::Drop() {
    // Swapping with an empty vector frees its storage too, which clear() would not.
    std::vector<Backdrop>().swap(kept_);
    held_ = {};
    spare_.Drop();
}

std::size_t Backdrops::KeptBytes() const {
    return BackdropBytes() + spare_.KeptBytes();
}

std::size_t Backdrops::BackdropBytes() const {
    std::size_t bytes = 0;
    for (const Backdrop& backdrop : kept_) bytes += backdrop.pixels.Bytes();
    return bytes;
}

// The entry itself stays in kept_ with its area and marks. Resetting the moved buffer makes
// BackdropBytes() stop counting it, which the loop in Keep() relies on to end.
void Backdrops::GiveBack(Backdrop& backdrop) {
    backdrop.start = 0;
    spare_.Give(std::move(backdrop.pixels), kSpareBytes);
    backdrop.pixels = {};
}

}  // namespace pk
