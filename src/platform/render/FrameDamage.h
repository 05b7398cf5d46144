#pragma once
// What changed between two pictures: the rectangles outside which a new draw list gives exactly the
// pixels of the last one. Each triangle is an item (its picture, clip, corners, colours and uv);
// items that went away, appeared, changed or were reordered mark what they cover before and after.
// Wherever no marked item lies, the same items cover each pixel in the same order, so redrawing
// only the marked rectangles yields the picture that drawing it whole would.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RectRuns.h"

namespace pk {

class FrameDamage {
  public:
    struct Item {
        std::uint64_t key = 0;
        PixelRect bounds;  // the pixels it may touch, clip included; empty when it draws nothing
    };

    // The rectangles of `list` that differ from the picture on show, merged into a few; empty when
    // nothing visibly changed. Whole() instead when nothing is on show, the size changed or the
    // change covers most of the picture.
    // The rectangles stay FrameDamage's own until the next call.
    const std::vector<PixelRect>& Changed(const DrawList& list);
    bool Whole() const { return whole_; }
    // The list last given to Changed() is now the picture on show.
    void Accept();
    // The next Changed() asks for the whole picture.
    void Forget() { hasShown_ = false; }
    // For the list last given to Changed(), before Accept(): a mark at each batch's start and one at
    // the end, each telling the items that may touch `area` in every batch from `from` (a batch
    // that covers the area, or 0) to it. Where two lists give the same mark at a batch, the
    // batches before it draw the same pixels there.
    void AreaMarks(const PixelRect& area, std::size_t from, std::vector<std::uint64_t>& marks) const;
    // For the list last given to Changed(), before Accept(): whether the items that may touch
    // `area` from batch `from` up are the topmost of those that touched it on show, in the same
    // order. Over an opaque cover in that batch, the area then shows what it showed.
    bool SameAbove(const PixelRect& area, std::size_t from) const;

    // The items of a list, bottom to top. With `wholePixels`, a rectangle is one item, as the
    // software renderer blits it (whole pixels of the screen and of its picture), so that a move or
    // a stretch smaller than a pixel changes nothing.
    static void Items(const DrawList& list, std::vector<Item>& items, bool wholePixels = false);
    // Compare rectangles as blitted at whole pixels (the software renderer) rather than as drawn.
    void SetWholePixels(bool wholePixels) { wholePixels_ = wholePixels; }
    // At most this many rectangles from Changed(); many small changes far apart (falling
    // confetti) stay apart with a large one.
    void SetMaxRects(std::size_t maxRects) { maxRects_ = maxRects; }
    // Joins overlapping and near rectangles, so that each pixel is redrawn once and the renderer
    // has few to go through: two are joined where their bounds add fewer pixels than a region
    // costs, then the pair that grows least while more than `maxRects` are left. Returns false
    // when their area exceeds `maxShare` of width x height.
    static bool Merge(std::vector<PixelRect>& rects, int width, int height, double maxShare,
                      std::size_t maxRects = kMaxRects);

    // The share of the picture beyond which drawing it whole is as cheap.
    static constexpr double kMaxShare = 0.5;
    static constexpr std::size_t kMaxRects = 8;
    // Beyond this many rectangles left to join down to `maxRects`, they are joined into one.
    static constexpr std::size_t kMaxSearched = 512;

    // The old and new items that the last Changed() matched one by one, outside the batches kept
    // as they were.
    std::size_t MatchedOneByOne() const { return matchedOneByOne_; }

  private:
    struct BatchItems {
        std::uint64_t content;
        std::size_t first, count;
        bool kept = false;  // as the builder kept it from the list on show, at the same place
        PixelRect bounds;   // of its items: a batch outside an area is passed whole
    };
    static std::size_t TouchingBelow(const std::vector<Item>& items, const std::vector<BatchItems>& batches,
                                     std::size_t& batch, std::size_t end, std::size_t bottom,
                                     const PixelRect& area);
    static bool Merge(std::vector<PixelRect>& rects, int width, int height, double maxShare,
                      std::size_t maxRects, std::vector<bool>& gone);
    static void AddItems(const DrawList& list, const DrawBatch& batch, bool wholePixels,
                         std::vector<Item>& items, std::vector<RectRun>& runs);
    // The items of `list` into now_, copied from the picture on show for batches it kept.
    void Collect(const DrawList& list);
    // The size and comparison that a list's items were made for.
    struct MadeFor {
        int width = -1, height = -1;
        bool wholePixels = false;
        bool operator==(const MadeFor&) const = default;
    };

    std::vector<Item> shown_, now_;
    // Each describes the items its vector holds: now_ holds those of the list before the one on
    // show until Collect() writes over them, and a batch kept at its place finds its items there.
    std::vector<BatchItems> shownBatches_, nowBatches_, earlierBatches_;
    MadeFor shownMade_, nowMade_;
    std::vector<Item> added_;
    std::vector<RectRun> runs_;
    int width_ = 0, height_ = 0;
    bool hasShown_ = false;
    bool whole_ = true;
    bool wholePixels_ = false;
    std::size_t maxRects_ = kMaxRects;
    std::size_t matchedOneByOne_ = 0;
    // Changed()'s own, kept between frames.
    std::vector<bool> blocks_, matched_, gone_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted_;
    std::vector<std::uint32_t> next_;
    std::vector<PixelRect> rects_;
};

}  // namespace pk
