/*
 * Compares each frame's batches above a turned picture with those of the frame on show, and works
 * out which pixels beside an opaque cover need drawing again. Changed() notes the new list as
 * pending, and Shown() makes it the frame on show, so the two must be called in that order.
 * Holds() and Turns() read only what Shown() stored, while AddBands() works on its arguments
 * alone.
 */
#include "platform/render/AboveTurned.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace pk {

// Hashes the batch's raw vertex and index bytes along with its bitmap's id, so a moved corner or
// another picture gives a new key. The caller must check the batch's index first.
std::uint64_t AboveTurned::Key(const DrawList& list, std::size_t batch) {
    const DrawBatch& b = list.Batches()[batch];
    const std::string_view vertices(reinterpret_cast<const char*>(list.Vertices().data() + b.firstVertex),
                                    b.vertexCount * sizeof(DrawVertex));
    const std::string_view indices(reinterpret_cast<const char*>(list.Indices().data() + b.firstIndex),
                                   b.indexCount * sizeof(int));
    const std::uint64_t id = b.bitmap ? b.bitmap->Id() : 0;
    return std::hash<std::string_view>{}(vertices) ^ std::hash<std::string_view>{}(indices)*31 ^
           id * 0x9e3779b97f4a7c15ULL;
}

std::uint64_t AboveTurned::Picture(const DrawList& list, std::size_t batch) {
    const DrawBatch& b = list.Batches()[batch];
    return b.bitmap ? b.bitmap->Id() : 0;
}

bool AboveTurned::Holds(const DrawList& list, std::size_t turned) const {
    if (!shown_ || turned >= list.Batches().size()) return false;
    // Picture() gives 0 for a batch without a bitmap, so two such batches are not taken for the
    // same picture.
    return *shown_ == turned || (shownPicture_ != 0 && Picture(list, turned) == shownPicture_);
}

bool AboveTurned::Turns(const DrawList& list) const {
    return shown_ && *shown_ < list.Batches().size() && Key(list, *shown_) != shownKey_;
}

std::optional<std::vector<PixelRect>> AboveTurned::Changed(const DrawList& list, std::size_t turned) {
    pending_ = turned;
    pendingKey_ = Key(list, turned);
    pendingPicture_ = Picture(list, turned);
    // Only the batches above the turned one are copied, so its own turning never counts as a
    // change here.
    list_.Clear(list.Width(), list.Height());
    list_.AppendBatches(list, turned + 1, list.Batches().size());
    above_.SetWholePixels(true);
    // Each region costs a pass over the batches above the turned picture, a small share of the
    // frame: changes far apart, such as falling confetti, stay apart.
    above_.SetMaxRects(kMaxRegions);
    std::vector<PixelRect> rects = above_.Changed(list_);
    // The check comes after the comparison because Shown() later accepts whatever list above_ saw
    // last, even when this frame gets nullopt.
    if (!Holds(list, turned) || above_.Whole()) return std::nullopt;
    return rects;
}

void AboveTurned::Shown(const PixelRect& glow, const Disc& disc) {
    above_.Accept();
    shown_ = pending_;
    shownKey_ = pendingKey_;
    shownPicture_ = pendingPicture_;
    glow_ = glow;
    disc_ = disc;
}

// The keys may stay as they are, since they are read only while shown_ is set.
void AboveTurned::Forget() {
    above_.Forget();
    shown_.reset();
    pending_.reset();
    glow_ = {};
    disc_ = {};
    list_ = DrawList();
}

// The columns [first, end) of rows [top, top + rows) that the discs reach; all of them when one is
// not known.
static std::pair<int, int> WithinDiscs(const std::vector<AboveTurned::Disc>& discs, int top, int rows) {
    constexpr int kAll = 1 << 30;
    if (discs.empty()) return {-kAll, kAll};
    int first = kAll, end = -kAll;
    for (const AboveTurned::Disc& disc : discs) {
        if (!disc.Known()) return {-kAll, kAll};
        // The row of the band nearest the centre gives the widest reach. For a disc at (100, 100)
        // of radius 50 and rows 60 to 68, nearest is 68, dy is -32 and half about 38.4, so the
        // columns are [61, 139).
        const float nearest = std::clamp(disc.y, static_cast<float>(top), static_cast<float>(top + rows));
        const float dy = nearest - disc.y;
        if (std::abs(dy) > disc.radius) continue;
        const float half = std::sqrt(disc.radius * disc.radius - dy * dy);
        first = std::min(first, static_cast<int>(std::floor(disc.x - half)));
        end = std::max(end, static_cast<int>(std::ceil(disc.x + half)));
    }
    // When no disc reaches the rows, first stays above end and AddBands() skips the band.
    return {first, end};
}

void AboveTurned::AddBands(const PixelRect& area, const std::vector<Disc>& discs, const RowCover& cover,
                           int originX, int originY, int bandRows, std::vector<PixelRect>& out) {
    const std::size_t firstBand = out.size();
    // A band as wide as one just above it joins it: each region redrawn costs a pass over the
    // batches above the turned picture.
    auto add = [&out, firstBand](const PixelRect& band) {
        // The search stops at firstBand, so rectangles the caller already had in `out` are never
        // stretched.
        for (std::size_t i = out.size(); i-- > firstBand;) {
            PixelRect& above = out[i];
            if (above.y + above.height < band.y) break;
            if (above.x == band.x && above.width == band.width && above.y + above.height == band.y) {
                above.height += band.height;
                return;
            }
        }
        out.push_back(band);
    };
    // bandRows is the loop's step and must be above 0. The last band may be shorter: 20 rows in
    // bands of 8 give 8, 8 and 4.
    for (int top = area.y; top < area.y + area.height; top += bandRows) {
        const int rows = std::min(bandRows, area.y + area.height - top);
        const auto [reachFirst, reachEnd] = WithinDiscs(discs, top, rows);
        const int left = std::max(area.x, reachFirst), right = std::min(area.x + area.width, reachEnd);
        if (left >= right) continue;
        // The columns that the cover takes in every row of the band, content pixels.
        int first = left, end = right;
        for (int y = top; y < top + rows && first < end; ++y) {
            const auto [x0, x1] = cover.At(y + originY);
            // With originX 40, a cover of window columns 70 to 110 takes content columns 30 to 70.
            // An area 100 wide from 0 then leaves {0, 30} and {70, 30} as x and width.
            first = std::max(first, x0 - originX), end = std::min(end, x1 - originX);
        }
        // No column is covered in every row, so the whole reach of the band is drawn again.
        if (first >= end) {
            add({left, top, right - left, rows});
            continue;
        }
        if (first > left) add({left, top, first - left, rows});
        if (end < right) add({end, top, right - end, rows});
    }
}

}  // namespace pk
