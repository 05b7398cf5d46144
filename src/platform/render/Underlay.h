#pragma once
// What lies beneath a large turned picture, kept between frames on the software renderer. A glow
// that turns without pause changes most of the window in every frame, though what lies beneath it
// (a screen and the veil of a dialog over it) stays still: drawn whole, each frame blended every
// layer beneath again. With the pixels beneath kept, a frame starts from them, draws again beneath
// only where the batches beneath changed, and goes on from the turned picture.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"

struct SDL_Surface;

namespace pk {

class Underlay {
  public:
    // The batch holding the turned picture that covers most of the list (the pixels its triangles
    // take, not their bounds), when it covers at least
    // `minShare` of it.
    static std::optional<std::size_t> FindTurned(const DrawList& list, double minShare);

    // The rectangles where the batches beneath `turned` differ from those beneath at the last call;
    // nullopt when they differ too widely, or there was none.
    std::optional<std::vector<PixelRect>> Changed(const DrawList& list, std::size_t turned);
    // Whether the kept pixels are those beneath, for `content` (pixels of the window) on `background`.
    bool Holds(const PixelRect& content, std::uint32_t background) const {
        return valid_ && content == content_ && background == background_;
    }
    // Keeps the window's pixels of `content`, or only of `rects` (pixels of the content).
    void Keep(SDL_Surface* window, const PixelRect& content, std::uint32_t background,
              const std::vector<PixelRect>* rects = nullptr);
    // Puts the kept pixels back on the window, or only those of `rects` (pixels of the content).
    void Restore(SDL_Surface* window, const std::vector<PixelRect>* rects = nullptr) const;
    // Frees the pixels; the next Changed() has nothing to compare with.
    void Drop();
    std::size_t KeptBytes() const { return pixels_.capacity() * sizeof(std::uint32_t); }

  private:
    bool Copy(SDL_Surface* window, const PixelRect& rect, bool toWindow) const;

    FrameDamage beneath_;
    DrawList list_;
    mutable std::vector<std::uint32_t> pixels_;
    PixelRect content_;
    std::uint32_t background_ = 0;
    bool valid_ = false;
};

}  // namespace pk
