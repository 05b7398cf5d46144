#include "platform/render/AboveTurned.h"

#include <algorithm>

namespace pk {

std::optional<std::vector<PixelRect>> AboveTurned::Changed(const DrawList& list, std::size_t turned) {
    pending_ = turned;
    list_.Clear(list.Width(), list.Height());
    list_.AppendBatches(list, turned + 1, list.Batches().size());
    above_.SetWholePixels(true);
    std::vector<PixelRect> rects = above_.Changed(list_);
    if (shown_ != turned || above_.Whole()) return std::nullopt;
    return rects;
}

void AboveTurned::Shown(const PixelRect& glow) {
    above_.Accept();
    shown_ = pending_;
    glow_ = glow;
}

void AboveTurned::Forget() {
    above_.Forget();
    shown_.reset();
    pending_.reset();
    glow_ = {};
    list_ = DrawList();
}

void AboveTurned::AddBands(const PixelRect& area, const RowCover& cover, int originX, int originY,
                           int bandRows, std::vector<PixelRect>& out) {
    const std::size_t firstBand = out.size();
    // A band as wide as one just above it joins it: each region redrawn costs a pass over the
    // batches above the turned picture.
    auto add = [&out, firstBand](const PixelRect& band) {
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
    for (int top = area.y; top < area.y + area.height; top += bandRows) {
        const int rows = std::min(bandRows, area.y + area.height - top);
        // The columns that the cover takes in every row of the band, content pixels.
        int first = area.x, end = area.x + area.width;
        for (int y = top; y < top + rows && first < end; ++y) {
            const auto [x0, x1] = cover.At(y + originY);
            first = std::max(first, x0 - originX), end = std::min(end, x1 - originX);
        }
        if (first >= end) {
            add({area.x, top, area.width, rows});
            continue;
        }
        if (first > area.x) add({area.x, top, first - area.x, rows});
        if (end < area.x + area.width) add({end, top, area.x + area.width - end, rows});
    }
}

}  // namespace pk
