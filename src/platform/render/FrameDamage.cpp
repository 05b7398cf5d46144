#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pk {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    // One round of a 64-bit multiply-xorshift, enough to tell items apart.
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 32);
}

std::uint64_t MixVertex(std::uint64_t hash, const DrawVertex& v) {
    std::uint32_t x = 0, y = 0, u = 0, w = 0, rgba = 0;
    std::memcpy(&x, &v.x, 4);
    std::memcpy(&y, &v.y, 4);
    std::memcpy(&u, &v.u, 4);
    std::memcpy(&w, &v.v, 4);
    rgba = static_cast<std::uint32_t>(v.r) | static_cast<std::uint32_t>(v.g) << 8 |
           static_cast<std::uint32_t>(v.b) << 16 | static_cast<std::uint32_t>(v.a) << 24;
    hash = Mix(hash, static_cast<std::uint64_t>(x) << 32 | y);
    hash = Mix(hash, static_cast<std::uint64_t>(u) << 32 | w);
    return Mix(hash, rgba);
}

double Area(const PixelRect& r) {
    return static_cast<double>(r.width) * r.height;
}

// The pixels that any of the items may touch.
PixelRect BoundsOf(const FrameDamage::Item* items, std::size_t count) {
    PixelRect bounds;
    for (std::size_t i = 0; i < count; ++i)
        if (!items[i].bounds.Empty())
            bounds = bounds.Empty() ? items[i].bounds : Bounds(bounds, items[i].bounds);
    return bounds;
}

// Touching or overlapping: joined, they cost no more than apart.
bool Touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Each region redrawn costs a pass over the batches, about as much as drawing this many pixels.
constexpr double kRegionPixels = 64 * 64;

// The pixels that the bounds of the two hold beyond them.
double Excess(const PixelRect& a, const PixelRect& b) {
    return Area(Bounds(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b));
}

bool WorthJoining(const PixelRect& a, const PixelRect& b) {
    return Touch(a, b) || Excess(a, b) < kRegionPixels;
}

// Joins each pair that touches, or whose bounds cost fewer pixels than a region of their own,
// until none is left. By their left edges, a rectangle meets only those that start within its
// reach: a gap of g columns adds at least g times its rows.
void JoinNear(std::vector<PixelRect>& rects, std::vector<bool>& gone) {
    for (bool joined = true; joined;) {
        joined = false;
        std::sort(rects.begin(), rects.end(),
                  [](const PixelRect& a, const PixelRect& b) { return a.x < b.x; });
        gone.assign(rects.size(), false);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (gone[i]) continue;
            PixelRect& r = rects[i];
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (rects[j].x - (r.x + r.width) >= kRegionPixels / std::max(r.height, 1)) break;
                if (gone[j] || !WorthJoining(r, rects[j])) continue;
                r = Bounds(r, rects[j]);
                gone[j] = true;
                joined = true;
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (!gone[i]) rects[kept++] = rects[i];
        rects.resize(kept);
    }
}

}  // namespace

void FrameDamage::Items(const DrawList& list, std::vector<Item>& items, bool wholePixels) {
    items.clear();
    items.reserve(list.TriangleCount());
    std::vector<RectRun> runs;
    for (const DrawBatch& batch : list.Batches()) AddItems(list, batch, wholePixels, items, runs);
}

void FrameDamage::AddItems(const DrawList& list, const DrawBatch& batch, bool wholePixels,
                           std::vector<Item>& items, std::vector<RectRun>& runs) {
    const PixelRect whole{0, 0, list.Width(), list.Height()};
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    std::uint64_t batchKey = Mix(0, batch.bitmap ? batch.bitmap->Id() : 0);
    PixelRect limit = whole;
    if (batch.clip) {
        batchKey = Mix(batchKey, static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip->x)) << 32 |
                                     static_cast<std::uint32_t>(batch.clip->y));
        batchKey =
            Mix(batchKey, static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip->width)) << 32 |
                              static_cast<std::uint32_t>(batch.clip->height));
        limit = Intersect(limit, *batch.clip);
    } else {
        batchKey = Mix(batchKey, 1);
    }
    const DrawVertex* v = vertices.data() + batch.firstVertex;
    auto addTriangles = [&](std::uint32_t first, std::uint32_t count) {
        for (std::uint32_t i = first; i + 3 <= first + count; i += 3) {
            const int* tri = indices.data() + batch.firstIndex + i;
            const DrawVertex &a = v[tri[0]], &b = v[tri[1]], &c = v[tri[2]];
            Item item;
            item.key = MixVertex(MixVertex(MixVertex(batchKey, a), b), c);
            // A pixel is drawn when its centre lies inside; a blit rounds its edges to whole
            // pixels. One pixel more on each side covers both.
            const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
            const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
            if (!(minX > -1e6f && maxX < 1e6f && minY > -1e6f && maxY < 1e6f)) {
                item.bounds = limit;
            } else {
                const int x0 = static_cast<int>(std::floor(minX)) - 1,
                          y0 = static_cast<int>(std::floor(minY)) - 1;
                const int x1 = static_cast<int>(std::ceil(maxX)) + 1,
                          y1 = static_cast<int>(std::ceil(maxY)) + 1;
                item.bounds = Intersect({x0, y0, x1 - x0, y1 - y0}, limit);
            }
            items.push_back(item);
        }
    };
    if (!wholePixels) {
        addTriangles(0, batch.indexCount);
        return;
    }
    SplitIntoRects(list, batch, runs);
    const float w = batch.bitmap ? static_cast<float>(batch.bitmap->Width()) : 1.0f,
                h = batch.bitmap ? static_cast<float>(batch.bitmap->Height()) : 1.0f;
    for (const RectRun& run : runs) {
        if (!run.isRect) {
            addTriangles(run.firstIndex, run.indexCount);
            continue;
        }
        const RectBlit blit = BlitFor(run, w, h);
        const PixelRect& t = blit.target;
        Item item;
        item.key = Mix(batchKey, 2);
        item.key = Mix(item.key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(t.x)) << 32 |
                                     static_cast<std::uint32_t>(t.y));
        item.key = Mix(item.key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(t.width)) << 32 |
                                     static_cast<std::uint32_t>(t.height));
        if (batch.bitmap) {
            const PixelRect& s = blit.source;
            item.key = Mix(item.key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.x)) << 32 |
                                         static_cast<std::uint32_t>(s.y));
            item.key = Mix(item.key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.width)) << 32 |
                                         static_cast<std::uint32_t>(s.height));
        }
        item.key = Mix(item.key, static_cast<std::uint64_t>(run.r) | static_cast<std::uint64_t>(run.g) << 8 |
                                     static_cast<std::uint64_t>(run.b) << 16 |
                                     static_cast<std::uint64_t>(run.a) << 24);
        item.bounds = Intersect({t.x - 1, t.y - 1, t.width + 2, t.height + 2}, limit);
        items.push_back(item);
    }
}

void FrameDamage::Collect(const DrawList& list) {
    const MadeFor made{list.Width(), list.Height(), wholePixels_};
    // What now_ holds: the items of an earlier list, each batch's where earlierBatches_ says.
    earlierBatches_.swap(nowBatches_);
    nowBatches_.clear();
    if (!(nowMade_ == made)) earlierBatches_.clear();
    nowMade_ = made;
    // A batch that the builder kept as it was has the items it had on show.
    const bool reuse = hasShown_ && shownMade_ == made;
    std::size_t at = 0;  // items are written from the bottom up: those above `at` stay unread
    for (std::size_t b = 0; b < list.Batches().size(); ++b) {
        const DrawBatch& batch = list.Batches()[b];
        const bool kept = reuse && batch.content != 0 && b < shownBatches_.size() &&
                          shownBatches_[b].content == batch.content;
        PixelRect bounds;
        std::size_t count = 0;
        if (kept) {
            const BatchItems& shown = shownBatches_[b];
            count = shown.count;
            bounds = shown.bounds;
            // Kept in the list before as well, at the same place among the items: already there.
            const bool there = b < earlierBatches_.size() && earlierBatches_[b].content == batch.content &&
                               earlierBatches_[b].first == at && earlierBatches_[b].count == count;
            if (!there) {
                if (now_.size() < at + count) now_.resize(at + count);
                std::copy_n(shown_.begin() + static_cast<std::ptrdiff_t>(shown.first), count,
                            now_.begin() + static_cast<std::ptrdiff_t>(at));
            }
        } else {
            added_.clear();
            AddItems(list, batch, wholePixels_, added_, runs_);
            count = added_.size();
            bounds = BoundsOf(added_.data(), count);
            if (now_.size() < at + count) now_.resize(at + count);
            std::copy(added_.begin(), added_.end(), now_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        nowBatches_.push_back({batch.content, at, count, kept, bounds});
        at += count;
    }
    now_.resize(at);
}

const std::vector<PixelRect>& FrameDamage::Changed(const DrawList& list) {
    Collect(list);
    matchedOneByOne_ = 0;
    std::vector<PixelRect>& rects = rects_;
    rects.clear();
    if (!hasShown_ || list.Width() != width_ || list.Height() != height_) {
        width_ = list.Width(), height_ = list.Height();
        whole_ = true;
        return rects;
    }
    auto mark = [&rects](const PixelRect& r) {
        if (!r.Empty()) rects.push_back(r);
    };
    // Most of a picture stays as it was: the items alike at both ends keep their pixels, and
    // only those between are matched one by one.
    // A batch kept at the same place among the items of both holds the same items: passed whole.
    std::size_t head = 0;
    const std::size_t shared = std::min(shown_.size(), now_.size());
    for (std::size_t b = 0; b < nowBatches_.size() && nowBatches_[b].kept && nowBatches_[b].first == head &&
                            shownBatches_[b].first == head;
         ++b)
        head += nowBatches_[b].count;
    while (head < shared && shown_[head].key == now_[head].key) ++head;
    std::size_t tail = 0;
    if (nowBatches_.size() == shownBatches_.size())
        for (std::size_t b = nowBatches_.size(); b-- > 0;) {
            const BatchItems &now = nowBatches_[b], &shown = shownBatches_[b];
            if (!now.kept || now_.size() - now.first - now.count != tail ||
                shown_.size() - shown.first - shown.count != tail || tail + now.count > shared - head)
                break;
            tail += now.count;
        }
    while (tail < shared - head && shown_[shown_.size() - 1 - tail].key == now_[now_.size() - 1 - tail].key)
        ++tail;
    const std::size_t shownEnd = shown_.size() - tail, nowEnd = now_.size() - tail;
    // A batch kept as it was, wholly between the ends, holds at its place the items it had: it
    // is matched as one block. Each other new item takes the earliest unmatched old one with the
    // same key among the other batches. Matched items keep their pixels only while they stay in
    // the same order; one that moved past others is marked.
    const auto inMiddle = [&](std::size_t b) {
        if (!nowBatches_[b].kept) return false;
        const BatchItems &now = nowBatches_[b], &shown = shownBatches_[b];
        return now.first >= head && now.first + now.count <= nowEnd && shown.first >= head &&
               shown.first + shown.count <= shownEnd;
    };
    std::vector<bool>& block = blocks_;
    block.assign(nowBatches_.size(), false);
    for (std::size_t b = 0; b < nowBatches_.size(); ++b) block[b] = inMiddle(b);
    std::vector<std::pair<std::uint64_t, std::uint32_t>>& sorted = sorted_;
    sorted.clear();
    for (std::size_t b = 0; b < shownBatches_.size(); ++b) {
        if (b < block.size() && block[b]) continue;
        const BatchItems& shown = shownBatches_[b];
        for (std::size_t i = std::max(shown.first, head); i < std::min(shown.first + shown.count, shownEnd);
             ++i)
            sorted.emplace_back(shown_[i].key, static_cast<std::uint32_t>(i));
    }
    std::sort(sorted.begin(), sorted.end());
    // At the first entry of each key, the next entry of that key still unmatched.
    std::vector<std::uint32_t>& next = next_;
    next.resize(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) next[i] = static_cast<std::uint32_t>(i);
    std::vector<bool>& matched = matched_;
    matched.assign(sorted.size(), false);
    matchedOneByOne_ = sorted.size();
    std::int64_t last = static_cast<std::int64_t>(head) - 1;
    const auto match = [&](const Item& item) {
        ++matchedOneByOne_;
        const auto first = static_cast<std::size_t>(
            std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(item.key, std::uint32_t{0})) -
            sorted.begin());
        const std::size_t at = first < sorted.size() ? next[first] : first;
        if (at < sorted.size() && sorted[at].first == item.key) {
            matched[at] = true;
            next[first] = static_cast<std::uint32_t>(at + 1);
            const std::uint32_t old = sorted[at].second;
            if (static_cast<std::int64_t>(old) > last)
                last = old;
            else
                mark(item.bounds);
        } else {
            mark(item.bounds);
        }
    };
    for (std::size_t b = 0; b < nowBatches_.size(); ++b) {
        const BatchItems& now = nowBatches_[b];
        if (block[b]) {
            const std::size_t old = shownBatches_[b].first;
            for (std::size_t k = 0; k < now.count && static_cast<std::int64_t>(old + k) <= last; ++k)
                mark(now_[now.first + k].bounds);
            if (now.count > 0) last = std::max(last, static_cast<std::int64_t>(old + now.count - 1));
            continue;
        }
        for (std::size_t n = std::max(now.first, head); n < std::min(now.first + now.count, nowEnd); ++n)
            match(now_[n]);
    }
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (!matched[i]) mark(shown_[sorted[i].second].bounds);
    whole_ = !Merge(rects, width_, height_, kMaxShare, maxRects_, gone_);
    if (whole_) rects.clear();
    return rects;
}

void FrameDamage::AreaMarks(const PixelRect& area, std::size_t from,
                            std::vector<std::uint64_t>& marks) const {
    marks.clear();
    marks.reserve(nowBatches_.size() + 1);
    std::uint64_t mark = Mix(0, static_cast<std::uint64_t>(static_cast<std::uint32_t>(width_)) << 32 |
                                    static_cast<std::uint32_t>(height_));
    mark = Mix(mark, from);
    for (const BatchItems& batch : nowBatches_) {
        marks.push_back(mark);
        // The batch's place counts too: from a mark on, the same batches are drawn.
        mark = Mix(mark, marks.size());
        if (marks.size() <= from || !Overlaps(batch.bounds, area)) continue;
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i)
            if (Overlaps(now_[i].bounds, area)) mark = Mix(mark, now_[i].key);
    }
    marks.push_back(mark);
}

bool FrameDamage::SameAbove(const PixelRect& area, std::size_t from) const {
    if (!hasShown_ || from >= nowBatches_.size()) return false;
    const std::size_t bottom = nowBatches_[from].first;
    std::size_t nowBatch = nowBatches_.size() - 1,
                shownBatch = std::max<std::size_t>(shownBatches_.size(), 1) - 1;
    for (std::size_t now = now_.size(), shown = shown_.size();; --now, --shown) {
        now = TouchingBelow(now_, nowBatches_, nowBatch, now, bottom, area);
        if (now == bottom) return true;
        shown = TouchingBelow(shown_, shownBatches_, shownBatch, shown, 0, area);
        if (shown == 0 || shown_[shown - 1].key != now_[now - 1].key) return false;
    }
}

// One past the topmost item below `end` and from `bottom` on that may touch `area`; `bottom`
// when there is none. `batch` follows the batch that holds the item at end - 1, walking down.
std::size_t FrameDamage::TouchingBelow(const std::vector<Item>& items, const std::vector<BatchItems>& batches,
                                       std::size_t& batch, std::size_t end, std::size_t bottom,
                                       const PixelRect& area) {
    while (end > bottom) {
        while (batch > 0 && batches[batch].first >= end) --batch;
        const BatchItems& holding = batches[batch];
        if (!Overlaps(holding.bounds, area)) {
            end = std::max(holding.first, bottom);
            continue;
        }
        if (Overlaps(items[end - 1].bounds, area)) return end;
        --end;
    }
    return bottom;
}

void FrameDamage::Accept() {
    shown_.swap(now_);
    shownBatches_.swap(nowBatches_);
    std::swap(shownMade_, nowMade_);
    hasShown_ = true;
}

bool FrameDamage::Merge(std::vector<PixelRect>& rects, int width, int height, double maxShare,
                        std::size_t maxRects) {
    std::vector<bool> gone;
    return Merge(rects, width, height, maxShare, maxRects, gone);
}

bool FrameDamage::Merge(std::vector<PixelRect>& rects, int width, int height, double maxShare,
                        std::size_t maxRects, std::vector<bool>& gone) {
    const double limit = maxShare * width * height;
    JoinNear(rects, gone);
    // Too many left: join the pair that grows least until few remain, or all of them at once
    // where that search would cost more than the frame.
    if (rects.size() > maxRects && rects.size() > kMaxSearched) {
        PixelRect all = rects.front();
        for (const PixelRect& r : rects) all = Bounds(all, r);
        rects.assign(1, all);
    }
    while (rects.size() > maxRects) {
        std::size_t bestI = 0, bestJ = 1;
        double best = 1e300;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const double growth = Area(Bounds(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (growth < best) best = growth, bestI = i, bestJ = j;
            }
        rects[bestI] = Bounds(rects[bestI], rects[bestJ]);
        rects[bestJ] = rects.back();
        rects.pop_back();
    }
    double area = 0;
    for (const PixelRect& r : rects) area += Area(r);
    return area <= limit;
}

}  // namespace pk
