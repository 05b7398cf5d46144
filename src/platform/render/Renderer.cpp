#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Log.h"

namespace pk {
namespace {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// Whether every pixel of `inner` lies in `outer`: a batch covers only a region within its bounds.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return !inner.Empty() && outer.x <= inner.x && outer.y <= inner.y &&
           inner.x + inner.width <= outer.x + outer.width && inner.y + inner.height <= outer.y + outer.height;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

struct BlitRects {
    SDL_FRect target;
    SDL_Rect source;
};

BlitRects SdlBlitFor(const RectRun& run, float w, float h) {
    const RectBlit blit = pk::BlitFor(run, w, h);
    return {{static_cast<float>(blit.target.x), static_cast<float>(blit.target.y),
             static_cast<float>(blit.target.width), static_cast<float>(blit.target.height)},
            ToSdl(blit.source)};
}

// SDL's software rasteriser works out each pixel's texel from products of a triangle's area (in
// half pixels) and its texel coordinates, which overflow for a large triangle of a large picture:
// it then reads far outside the picture and crashes (the lucky wheel's turning glow). Triangles
// whose products would come near are split.
constexpr double kMaxTexelArea = 1 << 30;

double TexelArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texels) {
    const double cross = (static_cast<double>(b.position.x) - a.position.x) * (c.position.y - a.position.y) -
                         (static_cast<double>(b.position.y) - a.position.y) * (c.position.x - a.position.x);
    return std::abs(cross) * 4 * texels;
}

bool HasLargeTriangle(const SDL_Vertex* vertices, const int* indices, std::uint32_t count, int texels) {
    for (std::uint32_t i = 0; i + 3 <= count; i += 3)
        if (TexelArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels) >=
            kMaxTexelArea)
            return true;
    return false;
}

SDL_Vertex Middle(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto byte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Appends the triangle, split into four at the middles of its sides for as long as it is large.
void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texels, int depth,
              std::vector<SDL_Vertex>& out) {
    if (depth == 0 || TexelArea(a, b, c, texels) < kMaxTexelArea) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
    AddSplit(a, ab, ca, texels, depth - 1, out);
    AddSplit(ab, b, bc, texels, depth - 1, out);
    AddSplit(ca, bc, c, texels, depth - 1, out);
    AddSplit(ab, bc, ca, texels, depth - 1, out);
}

// Whether `found` holds for any of the batch's rectangles at full alpha, as blitted.
template <typename Found>
bool AnyFullBlitOf(const DrawBatch& batch, const std::vector<RectRun>& runs, Found found) {
    const float w = batch.bitmap ? static_cast<float>(batch.bitmap->Width()) : 1.0f,
                h = batch.bitmap ? static_cast<float>(batch.bitmap->Height()) : 1.0f;
    for (const RectRun& run : runs)
        if (run.isRect && run.a == 255 && found(run, BlitFor(run, w, h))) return true;
    return false;
}

template <typename Found>
bool AnyFullBlit(const DrawList& list, const DrawBatch& batch, std::vector<RectRun>& runs, Found found) {
    SplitIntoRects(list, batch, runs);
    return AnyFullBlitOf(batch, runs, found);
}

// The pixels of a blit's picture that the pixels `part` of its target are stretched from, with a
// pixel more on each side for the filtering.
PixelRect SampledSource(const PixelRect& target, const PixelRect& source, const PixelRect& part) {
    auto span = [](int from, int to, int at, int size, int sourceAt, int sourceSize) {
        const double scale = static_cast<double>(sourceSize) / size;
        const int first = static_cast<int>(std::floor((from - at) * scale)) - 1;
        const int last = static_cast<int>(std::ceil((to - at) * scale)) + 1;
        return std::pair{sourceAt + std::max(first, 0), sourceAt + std::min(last, sourceSize)};
    };
    const auto [x0, x1] = span(part.x, part.x + part.width, target.x, target.width, source.x, source.width);
    const auto [y0, y1] =
        span(part.y, part.y + part.height, target.y, target.height, source.y, source.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Takes `cut` out of the rectangles of `pieces`. False, leaving them as they were, once they would
// be too many to be worth following.
bool Subtract(std::vector<PixelRect>& pieces, const PixelRect& cut) {
    constexpr std::size_t kMostPieces = 64;
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        const PixelRect p = pieces[i];
        const PixelRect o = Intersect(p, cut);
        if (o.Empty()) {
            pieces.push_back(p);
            continue;
        }
        const int right = p.x + p.width, bottom = p.y + p.height;
        if (o.y > p.y) pieces.push_back({p.x, p.y, p.width, o.y - p.y});
        if (o.y + o.height < bottom)
            pieces.push_back({p.x, o.y + o.height, p.width, bottom - o.y - o.height});
        if (o.x > p.x) pieces.push_back({p.x, o.y, o.x - p.x, o.height});
        if (o.x + o.width < right) pieces.push_back({o.x + o.width, o.y, right - o.x - o.width, o.height});
    }
    if (pieces.size() - count > kMostPieces) {
        pieces.resize(count);
        return false;
    }
    pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

// The pixels of the content that the triangles may touch.
PixelRect TriangleBounds(const std::vector<SDL_Vertex>& triangles) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const SDL_Vertex& v : triangles) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    if (triangles.empty()) return {};
    const int x0 = static_cast<int>(std::floor(std::max(minX, -1e8f))) - 1,
              y0 = static_cast<int>(std::floor(std::max(minY, -1e8f))) - 1;
    const int x1 = static_cast<int>(std::ceil(std::min(maxX, 1e8f))) + 1,
              y1 = static_cast<int>(std::ceil(std::min(maxY, 1e8f))) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether any of `regions` shares a pixel with `bounds`.
bool Touches(const std::vector<PixelRect>& regions, const PixelRect& bounds) {
    return std::any_of(regions.begin(), regions.end(),
                       [&bounds](const PixelRect& region) { return Overlaps(region, bounds); });
}

}  // namespace

PixelRect FitAspect(int width, int height, float minAspect, float maxAspect) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect > maxAspect) {
        const int w = static_cast<int>(std::lround(static_cast<float>(height) * maxAspect));
        return {(width - w) / 2, 0, w, height};
    }
    if (aspect < minAspect) {
        const int h = static_cast<int>(std::lround(static_cast<float>(width) / minAspect));
        return {0, (height - h) / 2, width, h};
    }
    return {0, 0, width, height};
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    software_ = IsSoftware();
    if (software_) blitter_ = SoftBlitter::For(renderer_);
}

std::unique_ptr<Renderer> Renderer::CreateHidden(int width, int height, Backend backend) {
    // A software frame is shown through the window's own pixels, not through a GL texture.
    if (backend == Backend::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("[Render] no video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("pikora", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_HIDDEN);
    if (!window) {
        log::Error("[Render] cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* sdl = nullptr;
    if (backend == Backend::Accelerated) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        log::Error("[Render] cannot create a renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto renderer = std::make_unique<Renderer>(sdl);
    renderer->ownedWindow_ = window;
    renderer->ownsRenderer_ = true;
    return renderer;
}

Renderer::~Renderer() {
    ForgetTextures();
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (!ownsRenderer_) return;
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(ownedWindow_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::IsSoftware() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int Renderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

PixelRect Renderer::ContentRect() const {
    return content_ ? *content_ : PixelRect{0, 0, OutputWidth(), OutputHeight()};
}

void Renderer::BeginFrame(Color background) {
    ++frame_;
    background_ = background;
    stats_ = {};
    presentWhole_ = true;
    // Drawn whole, the frame is not known to keep what lay beneath the regions' changes.
    backdrops_.Drop();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: a blended fill costs far more
    if (UseCanvas()) {
        // The bars are drawn when the canvas is shown.
        SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                               255);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PixelRect contentRect = ContentRect();
    const SDL_Rect content = ToSdl(contentRect);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderFillRect(renderer_, &content);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The software renderer draws in the window's own pixels, which stay as drawn between frames.
    if (software_ && Retains()) keptOnWindow_ = contentRect;
}

void Renderer::SetRetained(bool retained) {
    retain_ = retained;
    if (retained) return;
    if (onCanvas_) SDL_SetRenderTarget(renderer_, nullptr);
    onCanvas_ = false;
    keptOnWindow_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
}

// Makes the canvas the target, (re)made at the content's size; false when the content is not kept.
bool Renderer::UseCanvas() {
    onCanvas_ = false;
    keptOnWindow_.reset();
    if (!Retains() || software_) return false;
    const PixelRect content = ContentRect();
    if (content.width <= 0 || content.height <= 0) return false;
    if (canvas_ && (canvasWidth_ != content.width || canvasHeight_ != content.height)) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
    }
    if (!canvas_) {
        if (!SDL_RenderTargetSupported(renderer_)) {
            canvasFailed_ = true;
            return false;
        }
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                    content.width, content.height);
        if (!canvas_) {
            log::Warn("[Render] no {}x{} canvas, drawing each frame whole: {}", content.width, content.height,
                      SDL_GetError());
            canvasFailed_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        canvasWidth_ = content.width, canvasHeight_ = content.height;
    }
    if (SDL_GetRenderTarget(renderer_) != canvas_ && SDL_SetRenderTarget(renderer_, canvas_) != 0) {
        log::Warn("[Render] cannot draw on the canvas, drawing each frame whole: {}", SDL_GetError());
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
        canvasFailed_ = true;
        return false;
    }
    onCanvas_ = true;
    return true;
}

// A scaled blit that a clip cuts samples its picture a little differently from the same blit
// drawn whole. One wholly on show is drawn from a copy stretched to its size when a region cuts it
// (stretching first is what the blit does too); for one that its own clip or the content's edge
// cuts, each region grows to hold as much of it as shows. A blit at its picture's size, a fill or
// a triangle comes out the same, cut or not. False when the regions grow beyond half of the
// content.
bool Renderer::CoverScaledBlits(const DrawList& list, std::vector<PixelRect>& regions) {
    scaledBlits_.clear();
    const PixelRect whole{0, 0, list.Width(), list.Height()};
    const auto& batches = list.Batches();
    std::vector<bool>& looked = looked_;
    looked.assign(batches.size(), false);
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (looked[i] || !Touches(regions, batchBounds_[i])) continue;
            looked[i] = more = true;
            AddScaledBlits(list, i, whole);
        }
        if (more) more = GrowOverScaledBlits(regions);
    }
    double area = 0;
    for (const PixelRect& region : regions) area += static_cast<double>(region.width) * region.height;
    return area <= 0.5 * list.Width() * list.Height();
}

// The scaled blits of a batch that its own clip or the content's edge cuts, as shown.
// Beyond the window's edge a scaled blit is stretched first, as from the copy; beyond the
// content's edge inside the window (letterboxed), or beyond its own clip, it is cut.
PixelRect Renderer::ScaledCutAt(const DrawBatch& batch, const PixelRect& whole) const {
    constexpr int kFar = 1 << 28;
    if (batch.clip) return *batch.clip;
    if (!(ContentRect() == PixelRect{0, 0, OutputWidth(), OutputHeight()})) return whole;
    return {-kFar, -kFar, 2 * kFar, 2 * kFar};
}

void Renderer::AddScaledBlits(const DrawList& list, std::size_t index, const PixelRect& whole) {
    const DrawBatch& batch = list.Batches()[index];
    if (!batch.bitmap || batch.indexCount == 0) return;
    const PixelRect limit = batch.clip ? Intersect(*batch.clip, whole) : whole;
    if (limit.width <= 0 || limit.height <= 0) return;
    const PixelRect cutAt = ScaledCutAt(batch, whole);
    KeptBatch* kept = KeptBatchAt(index);
    if (kept && kept->scaledFound && kept->scaledCut == cutAt && kept->scaledWhole == whole) {
        scaledBlits_.insert(scaledBlits_.end(), kept->scaled.begin(), kept->scaled.end());
        return;
    }
    const std::size_t first = scaledBlits_.size();
    const float w = static_cast<float>(batch.bitmap->Width()), h = static_cast<float>(batch.bitmap->Height());
    for (const RectRun& run : KeptRunsOr(list, index, runs_)) {
        if (!run.isRect) continue;
        const BlitRects blit = SdlBlitFor(run, w, h);
        if (blit.target.w == blit.source.w && blit.target.h == blit.source.h) continue;
        const PixelRect target{static_cast<int>(blit.target.x), static_cast<int>(blit.target.y),
                               static_cast<int>(blit.target.w), static_cast<int>(blit.target.h)};
        // Uncut, a region that cuts it draws it from a stretched copy.
        if (Intersect(target, cutAt) == target) continue;
        const PixelRect shown = Intersect(target, limit);
        if (!shown.Empty()) scaledBlits_.push_back(shown);
    }
    if (!kept) return;
    if (kept->content != batch.content) ForgetBatch(*kept, batch.content);
    kept->scaledFound = true;
    kept->scaledCut = cutAt, kept->scaledWhole = whole;
    kept->scaled.assign(scaledBlits_.begin() + static_cast<std::ptrdiff_t>(first), scaledBlits_.end());
}

// Grows each region that cuts one of the scaled blits to hold it; true when one grew.
bool Renderer::GrowOverScaledBlits(std::vector<PixelRect>& regions) const {
    bool any = false;
    for (bool grew = true; grew;) {
        grew = false;
        for (PixelRect& region : regions)
            for (const PixelRect& blit : scaledBlits_) {
                const PixelRect cut = Intersect(region, blit);
                if (cut.Empty() || cut == blit) continue;
                region = Bounds(region, blit);
                grew = any = true;
            }
    }
    return any;
}

bool Renderer::Redraw(const DrawList& list, const std::vector<PixelRect>& regions, Color background,
                      const FrameDamage* damage) {
    const PixelRect content = ContentRect();
    if (content.width != list.Width() || content.height != list.Height()) return false;
    const bool onWindow = software_ && keptOnWindow_ == content;
    if (!onWindow &&
        (!canvas_ || canvasWidth_ != content.width || canvasHeight_ != content.height || !UseCanvas()))
        return false;
    // A turning picture changes what it shows in every frame, all of it: redrawn only beside what
    // covers it, with what lies above drawn from the copies kept for it.
    if (onWindow && aboveTurned_.Turns(list) && RedrawOverTurned(list, background)) return true;
    aboveTurned_.Forget();
    std::vector<PixelRect>& grown = grown_;
    grown = regions;
    BoundBatches(list);
    if (software_ && !CoverScaledBlits(list, grown)) {
        batchBounds_.clear();
        return false;
    }
    ++frame_;
    stats_ = {};
    if (onWindow)
        for (const PixelRect& region : grown)
            presentRects_.push_back(
                {region.x + content.x, region.y + content.y, region.width, region.height});
    if (onWindow) {
        const SDL_Rect viewport = ToSdl(content);
        SDL_RenderSetViewport(renderer_, &viewport);
    } else {
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    background_ = background;
    // Every batch is on show, whichever regions draw it: its texture stays. One that kept its
    // content since every texture on show was last kept needs it no sooner than a few frames on,
    // well within the frames a texture may go undrawn.
    const bool everyTexture =
        frame_ >= texturesKeptAt_ + kKeepTexturesEvery || batchChanges_.size() != list.Batches().size();
    for (std::size_t i = 0; i < list.Batches().size(); ++i)
        if (everyTexture || batchChanges_[i] > texturesKeptChanges_) KeepTexture(list, i);
    if (everyTexture) texturesKeptAt_ = frame_, texturesKeptChanges_ = keptChanges_;
    texturesKept_ = true;
    for (const PixelRect& region : grown) {
        // Under an opaque cover of the whole region nothing shows: neither the background nor
        // the batches beneath it are drawn.
        const bool covered = RegionCover(list, region).has_value();
        const std::size_t start = regionStart_;
        const auto fromBackdrop =
            onWindow && damage ? FromBackdrop(list, region, start, *damage) : std::nullopt;
        if (fromBackdrop) {
            DrawBatches(list, region, *fromBackdrop, list.Batches().size());
            continue;
        }
        if (!covered) {
            const SDL_Rect clip = ToSdl(region);
            SDL_RenderSetClipRect(renderer_, &clip);
            const SDL_FRect fill{static_cast<float>(clip.x), static_cast<float>(clip.y),
                                 static_cast<float>(clip.w), static_cast<float>(clip.h)};
            if (!OwnBlit(fill, {ToByte(background.r), ToByte(background.g), ToByte(background.b), 255})) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                                       ToByte(background.b), 255);
                SDL_RenderFillRect(renderer_, &clip);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            }
        }
        DrawBatches(list, region, start, list.Batches().size());
    }
    texturesKept_ = false;
    batchBounds_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    return true;
}

void Renderer::LeaveOutHidden(const DrawList& list, std::vector<PixelRect>& regions,
                              const FrameDamage& damage) {
    if (regions.empty()) return;
    BoundBatches(list);
    std::erase_if(regions, [&](const PixelRect& region) {
        const auto cover = RegionCover(list, region);
        return cover && damage.SameAbove(region, *cover);
    });
    batchBounds_.clear();
}

// The pixels each batch may touch, with a pixel of margin for the blits' rounding.
void Renderer::BoundBatches(const DrawList& list) {
    KeepCovers(list);
    batchBounds_.clear();
    batchChanges_.clear();
    changedBatches_.clear();
    // Answers found later than this are found later than every change below.
    std::uint64_t oldest = keptChanges_;
    for (const KnownCover& known : knownCovers_) oldest = std::min(oldest, known.foundAt);
    const auto& vertices = list.Vertices();
    const auto& batches = list.Batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const DrawBatch& batch = batches[b];
        KeptBatch& kept = covers_[b];
        if (kept.bounded && kept.content == batch.content) {
            batchBounds_.push_back(kept.bounds);
            batchChanges_.push_back(kept.changedAt);
            if (kept.changedAt > oldest) changedBatches_.push_back(b);
            continue;
        }
        PixelRect bounds;
        if (batch.vertexCount > 0) {
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
                const DrawVertex& v = vertices[batch.firstVertex + i];
                minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
                minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
            }
            constexpr float kFar = 1 << 28;
            minX = std::max(minX, -kFar), minY = std::max(minY, -kFar);
            maxX = std::min(maxX, kFar), maxY = std::min(maxY, kFar);
            const int x0 = static_cast<int>(std::floor(minX)) - 1,
                      y0 = static_cast<int>(std::floor(minY)) - 1;
            const int x1 = static_cast<int>(std::ceil(maxX)) + 1, y1 = static_cast<int>(std::ceil(maxY)) + 1;
            bounds = {x0, y0, x1 - x0, y1 - y0};
            if (batch.clip) bounds = Intersect(bounds, *batch.clip);
        }
        batchBounds_.push_back(bounds);
        if (batch.content != 0) {
            if (kept.content != batch.content) ForgetBatch(kept, batch.content);
            kept.bounded = true;
            kept.bounds = bounds;
        }
        batchChanges_.push_back(kept.changedAt);
        if (kept.changedAt > oldest) changedBatches_.push_back(b);
    }
}

// A batch not drawn this time is still on show: its texture stays.
void Renderer::KeepTexture(const DrawList& list, std::size_t index) {
    const DrawBatch& batch = list.Batches()[index];
    if (!batch.bitmap) return;
    if (Texture* texture = KeptTexture(batch, index)) {
        texture->lastFrame = frame_;
        return;
    }
    if (auto kept = textures_.find(batch.bitmap->Id()); kept != textures_.end()) {
        kept->second.lastFrame = frame_;
        NoteTexture(batch, index, kept->second);
    }
}

// The texture entry that a batch with kept facts found before, without looking it up again; nullptr
// when it has none or entries were dropped since.
Renderer::Texture* Renderer::KeptTexture(const DrawBatch& batch, std::size_t index) {
    KeptBatch* kept = batch.content != 0 ? KeptBatchAt(index) : nullptr;
    if (!kept || kept->content != batch.content || !kept->texture || kept->textureDrops != textureDrops_ ||
        kept->textureOf != batch.bitmap.get())
        return nullptr;
    return kept->texture;
}

void Renderer::NoteTexture(const DrawBatch& batch, std::size_t index, Texture& texture) {
    KeptBatch* kept = batch.content != 0 ? KeptBatchAt(index) : nullptr;
    if (!kept || kept->content != batch.content) return;
    kept->texture = &texture;
    kept->textureOf = batch.bitmap.get();
    kept->textureDrops = textureDrops_;
}

// The batch's texture, made when it has none.
SDL_Texture* Renderer::BatchTexture(const DrawList& list, std::size_t index) {
    const DrawBatch& batch = list.Batches()[index];
    if (!batch.bitmap) return nullptr;
    if (Texture* texture = KeptTexture(batch, index); texture && texture->texture) {
        texture->lastFrame = frame_;
        return texture->texture;
    }
    SDL_Texture* texture = TextureFor(batch.bitmap);
    if (texture) NoteTexture(batch, index, textures_.find(batch.bitmap->Id())->second);
    return texture;
}

SDL_Texture* Renderer::TextureFor(const BitmapPtr& bitmap) {
    if (!bitmap) return nullptr;
    Texture& entry = TextureEntry(*bitmap);
    entry.lastFrame = frame_;
    if (entry.texture || entry.failed) return entry.texture;
    entry.bitmap = bitmap;
    // The software renderer's textures are its own pixels, which our blits and a turned picture read.
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                      software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                      bitmap->Width(), bitmap->Height());
    if (!entry.texture) {
        log::Error("[Render] cannot make a {}x{} texture: {}", bitmap->Width(), bitmap->Height(),
                   SDL_GetError());
        entry.failed = true;
        return nullptr;
    }
    SDL_UpdateTexture(entry.texture, nullptr, bitmap->Pixels(), bitmap->Pitch());
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    if (letPixelsGo_) {
        FindOpacity(bitmap);  // found while the pixels are here: asked again, they would be drawn anew
        bitmap->LetPixelsGo();
    }
    ++stats_.uploads;
    return entry.texture;
}

// A new entry is looked at by the next present, whatever it holds.
Renderer::Texture& Renderer::TextureEntry(const Bitmap& bitmap) {
    const auto [entry, added] = textures_.try_emplace(bitmap.Id());
    if (added) nextEviction_ = 0;
    return entry->second;
}

// Whether the picture is opaque throughout, and otherwise the longest opaque run of each row.
Renderer::Texture& Renderer::FindOpacity(const BitmapPtr& bitmap) {
    Texture& entry = TextureEntry(*bitmap);
    if (entry.opacity != Texture::Opacity::Unknown || !bitmap->HoldsPixels()) return entry;
    entry.bitmap = bitmap;
    entry.opacity = Texture::Opacity::Opaque;
    std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(bitmap->Height()));
    std::vector<std::pair<int, int>> shown(rows.size());
    for (int y = 0; y < bitmap->Height(); ++y) {
        const std::uint8_t* row = bitmap->Pixels() + static_cast<std::ptrdiff_t>(y) * bitmap->Pitch();
        auto& longest = rows[static_cast<std::size_t>(y)];
        for (int x = 0, start = 0; x <= bitmap->Width(); ++x) {
            if (x < bitmap->Width() && row[x * 4 + 3] == 255) continue;
            if (x - start > longest.second - longest.first) longest = {start, x};
            start = x + 1;
        }
        if (longest != std::pair{0, bitmap->Width()}) entry.opacity = Texture::Opacity::Translucent;
        int first = 0, end = bitmap->Width();
        while (first < end && row[first * 4 + 3] == 0) ++first;
        while (end > first && row[end * 4 - 1] == 0) --end;
        shown[static_cast<std::size_t>(y)] = {first, end};
    }
    if (entry.opacity == Texture::Opacity::Translucent) {
        entry.opaqueBlocks.clear();
        for (std::size_t y = 0; y < rows.size(); y += Texture::kOpaqueBlock) {
            std::pair<int, int> all{0, bitmap->Width()};
            for (std::size_t r = y; r < std::min(rows.size(), y + Texture::kOpaqueBlock); ++r)
                all = {std::max(all.first, rows[r].first), std::min(all.second, rows[r].second)};
            entry.opaqueBlocks.push_back(all);
        }
        entry.opaqueRows = std::move(rows);
        entry.shownRows = std::move(shown);
    }
    return entry;
}

bool Renderer::IsOpaque(const BitmapPtr& bitmap) {
    return FindOpacity(bitmap).opacity == Texture::Opacity::Opaque;
}

// Whether the pixels of `source`, and those beside it that filtering may reach, are all opaque.
bool Renderer::IsOpaqueWithin(const BitmapPtr& bitmap, const PixelRect& source) {
    return IsOpaqueWithin(FindOpacity(bitmap), *bitmap, source);
}

bool Renderer::IsOpaqueWithin(const Texture& entry, const Bitmap& bitmap, const PixelRect& source) {
    if (entry.opacity == Texture::Opacity::Opaque) return true;
    if (entry.opacity == Texture::Opacity::Unknown) return false;
    const int x0 = std::max(source.x - 1, 0), x1 = std::min(source.x + source.width + 1, bitmap.Width());
    const int y0 = std::max(source.y - 1, 0), y1 = std::min(source.y + source.height + 1, bitmap.Height());
    if (x0 >= x1 || y0 >= y1) return false;
    const auto holds = [x0, x1](const std::pair<int, int>& run) {
        return run.first <= x0 && run.second >= x1;
    };
    constexpr int kBlock = Texture::kOpaqueBlock;
    for (int y = y0; y < y1;) {
        // Where a block lies wholly within the rows asked, a run that all of its rows hold answers for it.
        if (y % kBlock == 0 && y + kBlock <= y1 &&
            holds(entry.opaqueBlocks[static_cast<std::size_t>(y / kBlock)])) {
            y += kBlock;
            continue;
        }
        if (!holds(entry.opaqueRows[static_cast<std::size_t>(y)])) return false;
        ++y;
    }
    return true;
}

// The topmost batch holding a rectangle of an opaque picture over the whole content: the batches
// under it would be drawn over to the last pixel. A splash over the screen it hides costs only
// itself.
std::size_t Renderer::FirstVisibleBatch(const DrawList& list) {
    const auto& batches = list.Batches();
    const auto width = static_cast<float>(list.Width()), height = static_cast<float>(list.Height());
    for (std::size_t i = batches.size(); i-- > 0;) {
        const DrawBatch& batch = batches[i];
        if (batch.indexCount == 0 || !batch.bitmap || !IsOpaque(batch.bitmap)) continue;
        if (batch.clip &&
            (batch.clip->x > 0 || batch.clip->y > 0 || batch.clip->x + batch.clip->width < width ||
             batch.clip->y + batch.clip->height < height))
            continue;
        SplitIntoRects(list, batch, runs_);
        for (const RectRun& run : runs_)
            if (run.isRect && run.a == 255 && run.x0 <= 0 && run.y0 <= 0 && run.x1 >= width &&
                run.y1 >= height)
                return i;
    }
    return 0;
}

// Whether rectangles of the batch, opaque and at full alpha, paint every pixel of `region`: one of
// them, or on the software renderer the opaque parts of several, such as a nine-slice's cells.
bool Renderer::Covers(const DrawList& list, std::size_t index, const PixelRect& region) {
    const DrawBatch& batch = list.Batches()[index];
    if (batch.indexCount == 0) return false;
    if (batch.clip && !(Intersect(*batch.clip, region) == region)) return false;
    const auto& rects = CoverRects(list, index);
    // The blitter rounds a rectangle's edges to whole pixels; triangles take the pixels whose
    // centres lie inside.
    for (const CoverRect& cover : rects)
        if (cover.opaque && (software_ ? Intersect(cover.target, region) == region
                                       : cover.x0 <= static_cast<float>(region.x) &&
                                             cover.y0 <= static_cast<float>(region.y) &&
                                             cover.x1 >= static_cast<float>(region.x + region.width) &&
                                             cover.y1 >= static_cast<float>(region.y + region.height)))
            return true;
    if (!software_) return false;
    uncovered_.assign(1, region);
    const Texture* entry = nullptr;  // looked up once for the batch's translucent rectangles
    for (const CoverRect& cover : rects) {
        const PixelRect part = Intersect(cover.target, region);
        if (part.Empty()) continue;
        if (!cover.opaque && !entry) entry = &FindOpacity(batch.bitmap);
        if (!cover.opaque &&
            !IsOpaqueWithin(*entry, *batch.bitmap, SampledSource(cover.target, cover.source, part)))
            continue;
        if (!Subtract(uncovered_, part)) return false;
        if (uncovered_.empty()) return true;
    }
    return false;
}

// The batch's rectangles that paint every pixel beneath them, found once for its content: a
// region's cover is asked of every batch above it at each redraw, and most of a list stays.
const std::vector<Renderer::CoverRect>& Renderer::CoverRects(const DrawList& list, std::size_t index) {
    const DrawBatch& batch = list.Batches()[index];
    KeptBatch* kept = batch.content != 0 ? KeptBatchAt(index) : nullptr;
    if (kept && kept->content == batch.content && kept->found) return kept->rects;
    KeptBatch& covers = kept ? *kept : scratchCovers_;
    if (covers.content != batch.content) ForgetBatch(covers, batch.content);
    covers.found = kept != nullptr;
    covers.rects.clear();
    AnyFullBlitOf(batch, KeptRunsOr(list, index, runs_), [&](const RectRun& run, const RectBlit& blit) {
        const bool opaque = !batch.bitmap || IsOpaqueWithin(batch.bitmap, blit.source);
        if (opaque || software_)
            covers.rects.push_back({blit.target, blit.source, run.x0, run.y0, run.x1, run.y1, opaque});
        return false;
    });
    return covers.rects;
}

// The facts kept of a batch of the list whose bounds batchBounds_ holds; nullptr outside.
Renderer::KeptBatch* Renderer::KeptBatchAt(std::size_t index) {
    if (batchBounds_.empty() || covers_.size() != batchBounds_.size() || index >= covers_.size())
        return nullptr;
    return &covers_[index];
}

// What was found of the last list's batches stays with the batches of the same content.
// A batch of unknown history keeps nothing from one look to the next.
void Renderer::KeepCovers(const DrawList& list) {
    const auto& batches = list.Batches();
    if (KeptInPlace(list)) {
        for (KeptBatch& kept : covers_)
            if (kept.content == 0) ForgetBatch(kept);
        return;
    }
    // Contents are numbered as they are made: one above all those kept is new.
    std::uint64_t newest = 0;
    for (const KeptBatch& kept : covers_) newest = std::max(newest, kept.content);
    byContent_.clear();
    if (ChangedInPlace(list, newest)) {
        for (std::size_t b = 0; b < batches.size(); ++b)
            if (covers_[b].content != batches[b].content || batches[b].content == 0) ForgetBatch(covers_[b]);
        return;
    }
    knownCovers_.clear();
    nextCovers_.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        KeptBatch& next = nextCovers_[b];
        ForgetBatch(next);
        const std::uint64_t content = batches[b].content;
        if (content == 0) continue;
        KeptBatch* last = b < covers_.size() && covers_[b].content == content ? &covers_[b] : nullptr;
        if (!last && content <= newest) last = KeptWithContent(content);
        if (last) std::swap(next, *last);
    }
    covers_.swap(nextCovers_);
}

// Whether the batches that are not where covers_ keeps them are new, none of them moved: what is
// kept of the others stays where it is.
bool Renderer::ChangedInPlace(const DrawList& list, std::uint64_t newest) {
    const auto& batches = list.Batches();
    if (covers_.size() != batches.size()) return false;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const std::uint64_t content = batches[b].content;
        if (content != covers_[b].content && content != 0 && content <= newest && KeptWithContent(content))
            return false;
    }
    return true;
}

// Whether every batch of the list is where covers_ keeps its facts: the list as it was, or the
// second look of a frame.
bool Renderer::KeptInPlace(const DrawList& list) const {
    const auto& batches = list.Batches();
    if (covers_.size() != batches.size()) return false;
    for (std::size_t b = 0; b < batches.size(); ++b)
        if (covers_[b].content != batches[b].content) return false;
    return true;
}

// What is kept of a batch goes, its buffers staying for what the next content finds.
void Renderer::ForgetBatch(KeptBatch& kept, std::uint64_t content) {
    kept.content = content;
    kept.changedAt = ++keptChanges_;
    kept.bounded = kept.found = kept.scaledFound = kept.split = false;
    kept.texture = nullptr;
}

// The batch's runs, split once for its content while its facts are kept.
const std::vector<RectRun>& Renderer::RunsOf(const DrawList& list, std::size_t index) {
    return KeptRunsOr(list, index, drawRuns_);
}

// The batch's runs kept for its content, split once; split into `scratch` for a batch without kept
// facts. Its covers and scaled blits are found from the runs it is drawn from.
const std::vector<RectRun>& Renderer::KeptRunsOr(const DrawList& list, std::size_t index,
                                                 std::vector<RectRun>& scratch) {
    const DrawBatch& batch = list.Batches()[index];
    KeptBatch* kept = batch.content != 0 ? KeptBatchAt(index) : nullptr;
    if (!kept || kept->content != batch.content) {
        SplitIntoRects(list, batch, scratch);
        return scratch;
    }
    if (!kept->split) SplitIntoRects(list, batch, kept->runs);
    kept->split = true;
    return kept->runs;
}

// The first of covers_ with the content, through a sorted list made at the first such question.
Renderer::KeptBatch* Renderer::KeptWithContent(std::uint64_t content) {
    if (byContent_.empty()) {
        for (std::size_t i = 0; i < covers_.size(); ++i)
            if (covers_[i].content != 0) byContent_.emplace_back(covers_[i].content, i);
        std::sort(byContent_.begin(), byContent_.end());
    }
    const auto at =
        std::lower_bound(byContent_.begin(), byContent_.end(), std::pair{content, std::size_t{0}});
    return at != byContent_.end() && at->first == content ? &covers_[at->second] : nullptr;
}

// The topmost batch that covers the whole region, from which a redraw of the region starts; none
// when what lies beneath shows somewhere in it.
std::optional<std::size_t> Renderer::RegionCover(const DrawList& list, const PixelRect& region) {
    const std::optional<std::size_t> cover = CoverBeneath(list, region, list.Batches().size());
    regionStart_ = cover.value_or(0);
    return cover;
}

void Renderer::Draw(const DrawList& list) {
    if (onCanvas_) {
        DrawBatches(list, std::nullopt, FirstVisibleBatch(list), list.Batches().size());
        return;
    }
    const SDL_Rect content = ToSdl(ContentRect());
    SDL_RenderSetViewport(renderer_, &content);
    if (!DrawOverUnderlay(list))
        DrawBatches(list, std::nullopt, FirstVisibleBatch(list), list.Batches().size());
    NoteAboveTurned(list);
    keepUnderlayAt_.reset();
    SDL_RenderSetViewport(renderer_, nullptr);
}

std::uint32_t Renderer::Background() const {
    return static_cast<std::uint32_t>(ToByte(background_.r)) << 16 |
           static_cast<std::uint32_t>(ToByte(background_.g)) << 8 | ToByte(background_.b);
}

// The window's own pixels, where the software renderer draws this frame; nullptr elsewhere.
SDL_Surface* Renderer::WindowPixels() {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!software_ || onCanvas_ || !window || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->w != OutputWidth() || surface->h != OutputHeight()) return nullptr;
    return surface;
}

// A frame drawn whole over a large turned picture starts from the pixels kept beneath it, and
// draws again beneath only where the batches there changed. False when it must be drawn from its
// first batch; the pixels beneath are then kept as the turned picture is reached.
bool Renderer::DrawOverUnderlay(const DrawList& list) {
    SDL_Surface* window = WindowPixels();
    const auto turned = window ? Underlay::FindTurned(list, kUnderlayShare) : std::nullopt;
    underlayTurned_.reset();
    if (!turned || FirstVisibleBatch(list) > *turned) {
        underlay_.Drop();
        return false;
    }
    underlayTurned_ = turned;
    const auto changed = underlay_.Changed(list, *turned);
    const PixelRect content = ContentRect();
    keepUnderlayAt_ = *turned;
    underlayFrame_ = frame_;
    if (!changed || !underlay_.Holds(content, Background())) return false;
    std::vector<PixelRect> regions = *changed;
    BoundBatches(list);
    if (!regions.empty() && !CoverScaledBlits(list, regions)) {
        batchBounds_.clear();
        return false;
    }
    keepUnderlayAt_.reset();
    SDL_RenderFlush(renderer_);
    underlay_.Restore(window);
    for (const PixelRect& region : regions) DrawBeneath(list, region, *turned);
    batchBounds_.clear();
    if (!regions.empty()) {
        SDL_RenderFlush(renderer_);
        underlay_.Keep(window, content, Background(), &regions);
    }
    stretchAbove_ = *turned;
    DrawBatches(list, std::nullopt, *turned, list.Batches().size());
    stretchAbove_.reset();
    return true;
}

// A frame drawn whole over a turned picture, with the pixels beneath it kept, is what a redraw over
// the turned picture compares the next frame with.
void Renderer::NoteAboveTurned(const DrawList& list) {
    if (!underlayTurned_ || !software_ || !Retains() || !underlay_.Holds(ContentRect(), Background())) {
        aboveTurned_.Forget();
        return;
    }
    aboveTurned_.Changed(list, *underlayTurned_);
    BoundBatches(list);
    aboveTurned_.Shown(batchBounds_[*underlayTurned_], ShownDisc(list, *underlayTurned_));
    batchBounds_.clear();
}

bool Renderer::RedrawOverTurned(const DrawList& list, Color background) {
    const PixelRect content = ContentRect();
    SDL_Surface* window = WindowPixels();
    if (!window || !blitter_ || !ownBlits_ || !aboveTurned_.Turned() || !(keptOnWindow_ == content) ||
        content.width != list.Width() || content.height != list.Height())
        return false;
    background_ = background;
    const auto turned = Underlay::FindTurned(list, kUnderlayShare);
    if (!turned || !aboveTurned_.Holds(list, *turned) || FirstVisibleBatch(list) > *turned ||
        !underlay_.Holds(content, Background()))
        return false;
    const auto above = aboveTurned_.Changed(list, *turned);
    if (!above) return false;
    BoundBatches(list);
    std::vector<PixelRect> regions = RegionsOverTurned(list, *turned, *above);
    const auto changed = underlay_.Changed(list, *turned);
    if (!changed) {
        // The pixels kept beneath no longer match what the batches beneath were compared with.
        underlay_.Drop();
        aboveTurned_.Forget();
        batchBounds_.clear();
        return false;
    }
    std::vector<PixelRect> beneath = *changed;
    // Grown over the scaled blits they cut; how much of the content they take does not matter here.
    CoverScaledBlits(list, beneath);
    CoverScaledBlits(list, regions);
    ++frame_;
    stats_ = {};
    underlayFrame_ = frame_;
    SDL_RenderFlush(renderer_);
    const SDL_Rect viewport = ToSdl(content);
    SDL_RenderSetViewport(renderer_, &viewport);
    for (const PixelRect& region : beneath) DrawBeneath(list, region, *turned);
    if (!beneath.empty()) {
        SDL_RenderFlush(renderer_);
        underlay_.Keep(window, content, Background(), &beneath);
    }
    regions.insert(regions.end(), beneath.begin(), beneath.end());
    // Each region is drawn whole from the pixels beneath, so regions may overlap.
    stretchAbove_ = *turned;
    for (const PixelRect& region : regions) {
        SDL_RenderFlush(renderer_);
        const std::vector<PixelRect> one{region};
        underlay_.Restore(window, &one);
        DrawBatches(list, region, *turned, list.Batches().size());
        presentRects_.push_back({region.x + content.x, region.y + content.y, region.width, region.height});
    }
    stretchAbove_.reset();
    aboveTurned_.Shown(batchBounds_[*turned], turnedDisc_);
    batchBounds_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    return true;
}

// The regions of a frame over a turned picture: what changed above it, and the turned picture's
// pixels, this frame's and the last's, beside what opaque pictures above it cover.
std::vector<PixelRect> Renderer::RegionsOverTurned(const DrawList& list, std::size_t turned,
                                                   const std::vector<PixelRect>& above) {
    std::vector<PixelRect> regions = above;
    const PixelRect content = ContentRect();
    const PixelRect& now = batchBounds_[turned];
    const PixelRect& before = aboveTurned_.Glow();
    PixelRect area = now.Empty() ? before : before.Empty() ? now : Bounds(now, before);
    area = Intersect(area, {0, 0, list.Width(), list.Height()});
    turnedDisc_ = ShownDisc(list, turned);
    if (area.Empty()) return regions;
    std::vector<AboveTurned::Disc> discs;
    if (!now.Empty()) discs.push_back(turnedDisc_);
    if (!before.Empty()) discs.push_back(aboveTurned_.GlowDisc());
    FindRowCover(list, list.Batches()[turned],
                 {area.x + content.x, area.y + content.y, area.width, area.height});
    AboveTurned::AddBands(area, discs, cover_, content.x, content.y, kBandRows, regions);
    return regions;
}

// A turned picture of one quad, scaled alike both ways, shows no pixel farther from its centre
// than its farthest texel with any alpha: a glow of rays fading out in a circle leaves the corners
// of its square as they were. Unknown for any other batch.
AboveTurned::Disc Renderer::ShownDisc(const DrawList& list, std::size_t turned) {
    const DrawBatch& batch = list.Batches()[turned];
    if (!batch.bitmap || batch.vertexCount != 4) return {};
    const DrawVertex* v = list.Vertices().data() + batch.firstVertex;
    const float texelsX = static_cast<float>(batch.bitmap->Width()),
                texelsY = static_cast<float>(batch.bitmap->Height());
    float least = 1e30f, most = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const float pixels = std::hypot(v[i].x - v[j].x, v[i].y - v[j].y);
            const float texels = std::hypot((v[i].u - v[j].u) * texelsX, (v[i].v - v[j].v) * texelsY);
            if (!(texels > 0.5f)) return {};
            least = std::min(least, pixels / texels), most = std::max(most, pixels / texels);
        }
    // A square turned about its centre keeps the ratio of every side and diagonal.
    if (!(most <= least * 1.01f)) return {};
    const float scale = (least + most) / 2;
    float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f, x = 0, y = 0;
    for (int i = 0; i < 4; ++i) {
        u0 = std::min(u0, v[i].u * texelsX), u1 = std::max(u1, v[i].u * texelsX);
        v0 = std::min(v0, v[i].v * texelsY), v1 = std::max(v1, v[i].v * texelsY);
        x += v[i].x / 4, y += v[i].y / 4;
    }
    const PixelRect source{static_cast<int>(std::floor(u0)), static_cast<int>(std::floor(v0)),
                           static_cast<int>(std::ceil(u1) - std::floor(u0)),
                           static_cast<int>(std::ceil(v1) - std::floor(v0))};
    if (!(shownRadius_.id == batch.bitmap->Id() && shownRadius_.source == source)) {
        shownRadius_ = {batch.bitmap->Id(), source, -1};
        SDL_Texture* texture = TextureFor(batch.bitmap);
        void* texels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return {};
        const PixelRect within = Intersect(source, {0, 0, batch.bitmap->Width(), batch.bitmap->Height()});
        const float cu = (u0 + u1) / 2, cv = (v0 + v1) / 2;
        float farthest = 0;
        for (int row = within.y; row < within.y + within.height; ++row) {
            const std::uint8_t* p =
                static_cast<const std::uint8_t*>(texels) + static_cast<std::ptrdiff_t>(row) * pitch;
            for (int col = within.x; col < within.x + within.width; ++col)
                if (p[col * 4 + 3] != 0)
                    farthest = std::max(farthest, std::hypot(col + 0.5f - cu, row + 0.5f - cv));
        }
        SDL_UnlockTexture(texture);
        shownRadius_.radius = farthest;
    }
    if (shownRadius_.radius < 0) return {};
    // Texels are taken at whole pixels of corners cut to whole pixels: a few more of each.
    constexpr float kTexels = 3, kPixels = 2;
    return {x, y, (shownRadius_.radius + kTexels) * scale + kPixels};
}

// The topmost batch beneath `end` that covers the whole region. A frame asks it of the same
// regions several times (what is hidden, each region's redraw, the backdrops' areas), and of the
// same backdrops' areas and breathing pictures frame after frame: the answer found last stands
// but for the batches above it that took another content since.
std::optional<std::size_t> Renderer::CoverBeneath(const DrawList& list, const PixelRect& region,
                                                  std::size_t end) {
    if (!KeptBatchAt(0) || batchChanges_.size() != list.Batches().size() || end > batchChanges_.size())
        return SearchCoverBeneath(list, region, end);
    ++coversAsked_;
    auto known = std::find_if(knownCovers_.begin(), knownCovers_.end(),
                              [&](const KnownCover& k) { return k.end == end && k.region == region; });
    if (known == knownCovers_.end()) {
        const std::optional<std::size_t> lowest = KnownCoverHolding(list, region, end);
        constexpr std::size_t kKnownCovers = 32;
        if (knownCovers_.size() < kKnownCovers)
            known = knownCovers_.emplace(knownCovers_.end());
        else
            known = std::min_element(
                knownCovers_.begin(), knownCovers_.end(),
                [](const KnownCover& a, const KnownCover& b) { return a.askedAt < b.askedAt; });
        *known = {region, end, SearchCoverBeneath(list, region, end, lowest), keptChanges_, coversAsked_};
        return known->cover;
    }
    // As it was, the cover covers still and a batch above it does not: only the batches that
    // took another content since are asked, from the top down.
    std::optional<std::size_t> cover = known->cover;
    const std::size_t lowest = known->cover.value_or(0);
    for (auto at = std::lower_bound(changedBatches_.begin(), changedBatches_.end(), end);
         at != changedBatches_.begin();) {
        const std::size_t i = *--at;
        if (i < lowest) break;
        if (batchChanges_[i] <= known->foundAt) continue;
        if (Holds(batchBounds_[i], region) && Covers(list, i, region)) {
            cover = i;
            break;
        }
        if (known->cover == i) {
            cover = SearchCoverBeneath(list, region, i);
            break;
        }
    }
    known->cover = cover;
    known->foundAt = keptChanges_;
    known->askedAt = coversAsked_;
    return cover;
}

// Searched from `end` down; a batch known to cover the region ends the search unasked.
std::optional<std::size_t> Renderer::SearchCoverBeneath(const DrawList& list, const PixelRect& region,
                                                        std::size_t end, std::optional<std::size_t> lowest) {
    for (std::size_t i = end; i-- > 0;) {
        if (lowest == i) return i;
        if (i < batchBounds_.size() && !Holds(batchBounds_[i], region)) continue;
        if (Covers(list, i, region)) return i;
    }
    return std::nullopt;
}

// The highest cover beneath `end` of a known region that holds `region`, found again for this
// list: what covers the larger covers the smaller, and a moving picture's regions lie within the
// area kept around it.
std::optional<std::size_t> Renderer::KnownCoverHolding(const DrawList& list, const PixelRect& region,
                                                       std::size_t end) {
    const KnownCover* best = nullptr;
    for (const KnownCover& known : knownCovers_)
        if (known.end == end && known.cover && Holds(known.region, region) &&
            (!best || *known.cover > *best->cover))
            best = &known;
    if (!best) return std::nullopt;
    const PixelRect holding = best->region;
    return CoverBeneath(list, holding, end);
}

// Draws the batches beneath `end` again inside `region`, from the topmost of them that covers it.
void Renderer::DrawBeneath(const DrawList& list, const PixelRect& region, std::size_t end) {
    const std::optional<std::size_t> cover = CoverBeneath(list, region, end);
    if (!cover) {
        const SDL_Rect clip = ToSdl(region);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(background_.r), ToByte(background_.g), ToByte(background_.b),
                               255);
        SDL_RenderFillRect(renderer_, &clip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    DrawBatches(list, region, cover.value_or(0), end);
}

// Puts back the pixels kept beneath the region's lowest change and returns the batch above them,
// when they hold and lie above `start`, where the region's redraw would start otherwise. A region
// that no backdrop holds gets one, whose pixels are composited at the next frame's redraw: only
// then is its lowest change known.
std::optional<std::size_t> Renderer::FromBackdrop(const DrawList& list, const PixelRect& region,
                                                  std::size_t start, const FrameDamage& damage) {
    SDL_Surface* window = WindowPixels();
    if (!window) return std::nullopt;
    backdrops_.SetUp(ContentRect(), Background());
    const double maxPixels = kBackdropShare * list.Width() * list.Height();
    Backdrops::Backdrop* backdrop = backdrops_.Holding(region);
    if (!backdrop) {
        // A moving item's regions wander within a little of its size.
        const int margin = 8 + std::max(region.width, region.height) / 8;
        std::vector<PixelRect>& area = area_;
        area.assign(1, Intersect({region.x - margin, region.y - margin, region.width + 2 * margin,
                                  region.height + 2 * margin},
                                 {0, 0, list.Width(), list.Height()}));
        // Scaled blits cut by their own clips show as drawn whole only when held whole.
        if (!CoverScaledBlits(list, area) || static_cast<double>(area[0].width) * area[0].height > maxPixels)
            return std::nullopt;
        if (Backdrops::Backdrop* added = backdrops_.Add(area[0], maxPixels, frame_))
            damage.AreaMarks(added->area, AreaCover(list, added->area), added->marks);
        return std::nullopt;
    }
    damage.AreaMarks(backdrop->area, AreaCover(list, backdrop->area), marks_);
    const std::size_t same = Backdrops::SameUpTo(backdrop->marks, marks_);
    backdrop->marks.swap(marks_);
    backdrop->lastFrame = frame_;
    if ((backdrop->start == 0 || same < backdrop->start) && !BuildBackdrop(list, *backdrop, same, window))
        return std::nullopt;
    if (backdrop->start <= start) return std::nullopt;
    if (!PutBackdrop(window, *backdrop, region)) return std::nullopt;
    ++stats_.backdrops;
    return backdrop->start;
}

// The kept pixels go back as the first layer of the region's rows, drawn with the batches above.
bool Renderer::PutBackdrop(SDL_Surface* window, Backdrops::Backdrop& backdrop, const PixelRect& region) {
    const softblit::Pixels kept = Backdrops::KeptPixels(backdrop, region);
    if (blitter_ && ownBlits_ && kept.data) {
        const SDL_Rect clip = ToSdl(region);
        SDL_RenderSetClipRect(renderer_, &clip);
        blitter_->PutOff(true);
        if (blitter_->Put(kept, clip)) return true;
        blitter_->PutOff(false);
    }
    SDL_RenderFlush(renderer_);
    return backdrops_.Restore(window, backdrop, region);
}

// The topmost batch that covers the whole area: what lies beneath it, changed or not, never shows.
std::size_t Renderer::AreaCover(const DrawList& list, const PixelRect& area) {
    return CoverBeneath(list, area, list.Batches().size()).value_or(0);
}

// Composites the batches beneath `at` over the backdrop's area and keeps them, the window's
// pixels there left as they were. False when it would save nothing, or the pixels are not to be
// had.
bool Renderer::BuildBackdrop(const DrawList& list, Backdrops::Backdrop& backdrop, std::size_t at,
                             SDL_Surface* window) {
    backdrop.start = 0;
    const std::optional<std::size_t> cover = CoverBeneath(list, backdrop.area, at);
    if (at <= cover.value_or(0) + 1) return false;
    std::vector<PixelRect>& area = area_;
    area.assign(1, backdrop.area);
    if (!CoverScaledBlits(list, area) || !(area[0] == backdrop.area)) return false;
    SDL_RenderFlush(renderer_);
    if (!backdrops_.Hold(window, backdrop.area, frame_)) return false;
    coverEnd_ = at;
    DrawBeneath(list, backdrop.area, at);
    coverEnd_ = SIZE_MAX;
    SDL_RenderFlush(renderer_);
    const bool kept = backdrops_.Keep(window, backdrop, at, kBackdropBytes);
    return backdrops_.PutBack(window) && kept;
}

void Renderer::DrawBatches(const DrawList& list, const std::optional<PixelRect>& region, std::size_t first,
                           std::size_t end) {
    const auto& batches = list.Batches();
    if (!texturesKept_)
        for (std::size_t i = 0; i < first; ++i) KeepTexture(list, i);
    // A region's layers are drawn a row at a time, the rows staying in the cache.
    const bool putOff = region && blitter_ && ownBlits_;
    if (putOff) blitter_->PutOff(true);
    for (std::size_t i = first; i < end; ++i) {
        const DrawBatch& batch = batches[i];
        if (!region && keepUnderlayAt_ == i) {
            SDL_RenderFlush(renderer_);
            if (SDL_Surface* window = WindowPixels()) underlay_.Keep(window, ContentRect(), Background());
        }
        if (batch.indexCount == 0) continue;
        std::optional<PixelRect> clip = batch.clip;
        regionClip_.reset();
        if (region) {
            PixelRect cut = clip ? Intersect(*clip, *region) : *region;
            if (i < batchBounds_.size()) cut = Intersect(cut, batchBounds_[i]);
            regionClip_ = cut;
            if (cut.Empty()) {
                if (!texturesKept_) KeepTexture(list, i);
                continue;
            }
            clip = cut;
        }
        SDL_Texture* texture = BatchTexture(list, i);
        if (batch.bitmap && !texture) continue;
        drawClip_ = clip;
        SetDrawClip();
        if (software_)
            DrawSoftware(texture, list, batch);
        else
            DrawGeometry(texture, list, batch, 0, batch.indexCount);
        ++stats_.batches;
        stats_.triangles += static_cast<int>(batch.indexCount / 3);
    }
    if (putOff) blitter_->PutOff(false);
    regionClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::SetDrawClip() {
    if (drawClip_) {
        const SDL_Rect sdlClip = ToSdl(*drawClip_);
        SDL_RenderSetClipRect(renderer_, &sdlClip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// The batch's clip narrowed to the columns of a stretched blit that take any texel with alpha, over
// the rows of the clip, for a blit above a turning picture in a region: the rest of it blends
// nothing. Nothing for any other blit.
std::optional<SDL_Rect> Renderer::ShownAboveTurned(const DrawList& list, const DrawBatch& batch,
                                                   const SDL_Rect& source, const SDL_FRect& target) {
    if (!stretchAbove_ || !regionClip_ || !drawClip_ || !batch.bitmap || !blitter_) return std::nullopt;
    if (static_cast<std::size_t>(&batch - list.Batches().data()) <= *stretchAbove_) return std::nullopt;
    const PixelRect at{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                       static_cast<int>(target.h)};
    if (at.width == source.w && at.height == source.h) return std::nullopt;
    const PixelRect clip = Intersect(*drawClip_, at);
    if (clip.Empty() || source.w <= 0 || source.h <= 0) return std::nullopt;
    const Texture& texture = FindOpacity(batch.bitmap);
    if (texture.opacity != Texture::Opacity::Translucent || texture.shownRows.empty()) return std::nullopt;
    // A stretched pixel weighs two texels each way; two more either side keep to the safe side of
    // the rounding of its taps.
    constexpr double kMargin = 3;
    const double scaleX = static_cast<double>(source.w) / at.width,
                 scaleY = static_cast<double>(source.h) / at.height;
    const int rows = static_cast<int>(texture.shownRows.size());
    const int top = std::clamp(source.y + static_cast<int>(std::floor((clip.y - at.y) * scaleY - kMargin)),
                               source.y, source.y + source.h - 1),
              bottom = std::clamp(
                  source.y + static_cast<int>(std::ceil((clip.y + clip.height - at.y) * scaleY + kMargin)),
                  source.y, std::min(source.y + source.h - 1, rows - 1));
    int first = source.x + source.w, end = source.x;
    for (int y = top; y <= bottom; ++y) {
        const auto [f, e] = texture.shownRows[static_cast<std::size_t>(y)];
        if (f >= e) continue;
        first = std::min(first, f), end = std::max(end, e);
    }
    first = std::max(first, source.x), end = std::min(end, source.x + source.w);
    if (first >= end) return SDL_Rect{0, 0, 0, 0};
    const int x0 = at.x + static_cast<int>(std::floor((first - source.x - kMargin) / scaleX)),
              x1 = at.x + static_cast<int>(std::ceil((end - source.x + kMargin) / scaleX)) + 1;
    const PixelRect narrowed = Intersect(*drawClip_, {x0, drawClip_->y, x1 - x0, drawClip_->height});
    if (narrowed.Empty()) return SDL_Rect{0, 0, 0, 0};
    return ToSdl(narrowed);
}

void Renderer::DrawGeometry(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                            std::uint32_t firstIndex, std::uint32_t indexCount) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()) + batch.firstVertex;
    const int* indices = list.Indices().data() + batch.firstIndex + firstIndex;
    const int texels = batch.bitmap ? std::max(batch.bitmap->Width(), batch.bitmap->Height()) : 0;
    DrawnElsewhere();
    if (software_ && texture) {
        split_.clear();
        const bool large = HasLargeTriangle(vertices, indices, indexCount, texels);
        for (std::uint32_t i = 0; i + 3 <= indexCount; i += 3) {
            if (large)
                AddSplit(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, 8,
                         split_);
            else
                split_.insert(split_.end(),
                              {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
        }
        if (!DrawTurned(texture, list, batch, split_))
            SDL_RenderGeometry(renderer_, texture, split_.data(), static_cast<int>(split_.size()), nullptr,
                               0);
        return;
    }
    SDL_RenderGeometry(renderer_, texture, vertices, static_cast<int>(batch.vertexCount), indices,
                       static_cast<int>(indexCount));
}

// Triangles that the software renderer would draw into the window go there straight, after what
// is queued beneath them; false when they must go through SDL.
bool Renderer::DrawTurned(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                          const std::vector<SDL_Vertex>& triangles) {
    SDL_Surface* surface = WindowPixels();
    if (!surface) return false;
    SDL_RenderFlush(renderer_);
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return false;
    const PixelRect content = ContentRect();
    PixelRect clip = content;
    if (drawClip_)
        clip = Intersect(
            clip, {drawClip_->x + content.x, drawClip_->y + content.y, drawClip_->width, drawClip_->height});
    // Looking for covers pays only where a picture is large.
    constexpr double kCoveredArea = 256 * 256;
    PixelRect bounds = TriangleBounds(triangles);
    bounds = Intersect(clip, {bounds.x + content.x, bounds.y + content.y, bounds.width, bounds.height});
    if (static_cast<double>(bounds.width) * bounds.height >= kCoveredArea)
        FindRowCover(list, batch, bounds);
    else
        cover_.Reset(0, 0);
    TexelSource source{static_cast<const std::uint8_t*>(texels), batch.bitmap->Width(),
                       batch.bitmap->Height(), pitch};
    source.blocks = ShownBlocksOf(batch, source);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const bool drawn = (!SDL_MUSTLOCK(surface) || locked) &&
                       BlitTurned(surface, clip, content.x, content.y, source, triangles.data(),
                                  static_cast<int>(triangles.size()), &cover_);
    if (locked) SDL_UnlockSurface(surface);
    SDL_UnlockTexture(texture);
    return drawn;
}

// A picture small enough to stay in the cache gains nothing from its blocks.
const ShownBlocks* Renderer::ShownBlocksOf(const DrawBatch& batch, const TexelSource& texels) {
    constexpr int kBlockedSide = 256;
    if (std::max(texels.width, texels.height) < kBlockedSide) return nullptr;
    const auto entry = textures_.find(batch.bitmap->Id());
    if (entry == textures_.end()) return nullptr;
    ShownBlocks& blocks = entry->second.shownBlocks;
    if (blocks.Empty()) blocks.Find(texels);
    return &blocks;
}

// The rows of `within` (window pixels) that batches above `turned` paint over with opaque pixels:
// rectangles at full alpha of opaque texels, already a texture, within their clips.
void Renderer::FindRowCover(const DrawList& list, const DrawBatch& turned, const PixelRect& within) {
    cover_.Reset(within.y, within.height);
    const PixelRect content = ContentRect();
    auto toWindow = [&content](const PixelRect& r) {
        return PixelRect{r.x + content.x, r.y + content.y, r.width, r.height};
    };
    const auto& batches = list.Batches();
    const std::size_t end = std::min(batches.size(), coverEnd_);
    for (std::size_t i = static_cast<std::size_t>(&turned - batches.data()) + 1; i < end; ++i) {
        const DrawBatch& batch = batches[i];
        if (batch.indexCount == 0) continue;
        if (i < batchBounds_.size() && Intersect(toWindow(batchBounds_[i]), within).Empty()) continue;
        const std::vector<std::pair<int, int>>* rows = nullptr;
        if (batch.bitmap) {
            const auto entry = textures_.find(batch.bitmap->Id());
            if (entry == textures_.end() || !entry->second.texture) continue;
            const Texture& texture = FindOpacity(batch.bitmap);
            if (texture.opacity == Texture::Opacity::Unknown) continue;
            if (texture.opacity == Texture::Opacity::Translucent) rows = &texture.opaqueRows;
        }
        const PixelRect clip = batch.clip ? Intersect(toWindow(*batch.clip), within) : within;
        AnyFullBlit(list, batch, runs_, [&](const RectRun&, const RectBlit& blit) {
            cover_.AddBlit(toWindow(blit.target), blit.source, rows, clip);
            return false;
        });
    }
}

// The runs are not runs_: a turned picture drawn among them looks for what covers it with runs_.
void Renderer::DrawSoftware(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch) {
    const auto index = static_cast<std::size_t>(&batch - list.Batches().data());
    const std::vector<RectRun>& runs = RunsOf(list, index);
    if (stretchHints_.size() <= index) stretchHints_.resize(index + 1);
    std::vector<StretchHint>& hints = stretchHints_[index];
    if (hints.size() < runs.size()) hints.resize(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const RectRun& run = runs[r];
        if (!run.isRect) {
            DrawGeometry(texture, list, batch, run.firstIndex, run.indexCount);
            continue;
        }
        if (!texture) {
            const SDL_FRect target = SdlBlitFor(run, 1, 1).target;
            if (OwnBlit(target, {run.r, run.g, run.b, run.a})) {
                ++stats_.ownBlits;
                continue;
            }
            DrawnElsewhere();
            SDL_SetRenderDrawColor(renderer_, run.r, run.g, run.b, run.a);
            SDL_SetRenderDrawBlendMode(renderer_, run.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderFillRectF(renderer_, &target);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            continue;
        }
        const BlitRects blit = SdlBlitFor(run, static_cast<float>(batch.bitmap->Width()),
                                          static_cast<float>(batch.bitmap->Height()));
        SDL_Texture* drawn = texture;
        const SDL_Rect* source = &blit.source;
        const int width = static_cast<int>(blit.target.w), height = static_cast<int>(blit.target.h);
        bool stretchPart = false;
        stretchHint_ = &hints[r];
        const Stretch* stretched = StretchedCopy(texture, list, batch, blit.source, blit.target, stretchPart);
        stretchHint_ = nullptr;
        // Above a turning picture, our blit leaves out the columns where this one is clear.
        const std::optional<SDL_Rect> shown = ownBlits_ && (stretched || stretchPart)
                                                  ? ShownAboveTurned(list, batch, blit.source, blit.target)
                                                  : std::nullopt;
        if (shown && (shown->w <= 0 || shown->h <= 0)) continue;
        if (shown) SDL_RenderSetClipRect(renderer_, &*shown);
        if (stretched) {
            if (DrawStretch(*stretched, blit.target, {run.r, run.g, run.b, run.a})) {
                ++stats_.ownBlits;
                if (shown) SetDrawClip();
                continue;
            }
            if (stretched->texture) {
                drawn = stretched->texture;
                source = nullptr;
            }
        }
        SDL_SetTextureColorMod(drawn, run.r, run.g, run.b);
        SDL_SetTextureAlphaMod(drawn, run.a);
        const bool own = OwnBlit(drawn, source, blit.target, stretchPart);
        if (shown) SetDrawClip();
        if (own) {
            ++stats_.ownBlits;
        } else {
            DrawnElsewhere();
            SDL_RenderCopyF(renderer_, drawn, source, &blit.target);
        }
        if (source && (width != source->w || height != source->h)) ++stats_.stretches;
        SDL_SetTextureColorMod(drawn, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawn, 255);
    }
}

// The stretched copy that a stretched blit is drawn from, or nullptr when the blit stretches it.
Renderer::Stretch* Renderer::StretchedCopy(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                                           const SDL_Rect& source, const SDL_FRect& at, bool& stretchPart) {
    const int width = static_cast<int>(at.w), height = static_cast<int>(at.h);
    if (width == source.w && height == source.h) return nullptr;
    const PixelRect target{static_cast<int>(at.x), static_cast<int>(at.y), width, height};
    // Only the region cuts it: drawn whole it is stretched as the copy is. One that its own clip
    // cuts is drawn as the whole picture draws it, the region having grown to hold it. Uncut, our
    // blit would stretch it anyway: a copy kept saves stretching it each frame.
    const bool cutByItsOwn =
        !(Intersect(target, ScaledCutAt(batch, {0, 0, list.Width(), list.Height()})) == target);
    const bool cutByRegion = regionClip_ && !(Intersect(target, *regionClip_) == target);
    if (!cutByItsOwn && (cutByRegion || KeepsWholeStretch(*batch.bitmap, source, width, height))) {
        // A picture too large to keep drawn whole is never copied for the regions that cut it,
        // unless it lies above a turning picture: each frame then draws it again.
        const bool above =
            stretchAbove_ && static_cast<std::size_t>(&batch - list.Batches().data()) > *stretchAbove_;
        const bool large = cutByRegion && !KeepsStretch(width, height) && !above;
        if (regionClip_ && blitter_ && ownBlits_ &&
            (large || !DrawnBefore(batch.bitmap, source, width, height))) {
            stretchPart = cutByRegion;
            return cutByRegion ? nullptr : StretchedAboveTurned(texture, list, batch, source, at);
        }
        if (Stretch* stretched = Prescaled(texture, batch.bitmap, source, width, height)) return stretched;
        // No room in the share: our blit stretches the part shown, as the whole picture draws it.
        if (blitter_ && ownBlits_ && cutByRegion) {
            stretchPart = true;
            return nullptr;
        }
    }
    return StretchedAboveTurned(texture, list, batch, source, at);
}

// Our blits put off are drawn before SDL or the turned blit draws.
void Renderer::DrawnElsewhere() {
    if (blitter_) blitter_->DrawPutOff();
}

bool Renderer::DrawStretch(const Stretch& stretch, const SDL_FRect& at, softblit::Tint tint) {
    if (!stretch.buffer.pixels || !blitter_ || !ownBlits_) return false;
    const softblit::Pixels pixels{stretch.buffer.pixels.get(), stretch.width * 4, stretch.width,
                                  stretch.height};
    return blitter_->Copy(
        pixels, {static_cast<int>(at.x), static_cast<int>(at.y), stretch.width, stretch.height}, tint);
}

bool Renderer::OwnBlit(const SDL_FRect& target, softblit::Tint colour) {
    if (!blitter_ || !ownBlits_) return false;
    return blitter_->Fill(SDL_Rect{static_cast<int>(target.x), static_cast<int>(target.y),
                                   static_cast<int>(target.w), static_cast<int>(target.h)},
                          colour);
}

bool Renderer::OwnBlit(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                       bool cutAsWhole) {
    if (!blitter_ || !ownBlits_) return false;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return blitter_->Copy(texture, source ? *source : SDL_Rect{0, 0, width, height},
                          {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                           static_cast<int>(target.h)},
                          cutAsWhole);
}

std::shared_ptr<Bitmap> Renderer::ReadPixels() const {
    const PixelRect content = ContentRect();
    auto bitmap = std::make_shared<Bitmap>(content.width, content.height);
    // On the canvas the content starts at its corner.
    const SDL_Rect rect = onCanvas_ ? SDL_Rect{0, 0, content.width, content.height} : ToSdl(content);
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, bitmap->Pixels(), bitmap->Pitch()) !=
        0) {
        log::Error("[Render] cannot read the frame: {}", SDL_GetError());
        return nullptr;
    }
    std::uint8_t* pixels = bitmap->Pixels();
    for (int i = 3; i < bitmap->Pitch() * bitmap->Height(); i += 4) pixels[i] = 255;
    return bitmap;
}

void Renderer::Present() {
    if (onCanvas_ || (canvas_ && Retains())) {
        SDL_SetRenderTarget(renderer_, nullptr);
        onCanvas_ = false;
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect content = ToSdl(ContentRect());
        SDL_RenderCopy(renderer_, canvas_, nullptr, &content);
    }
    SDL_Window* window = software_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    if (window && !presentWhole_ && !presentRects_.empty()) {
        // What the software renderer's present does, for the drawn rectangles alone.
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : presentRects_) rects.push_back(ToSdl(r));
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    presentRects_.clear();
    presentWhole_ = false;
    EvictTextures();
}

std::size_t Renderer::StretchHash::operator()(const StretchKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.bitmap);
    for (const int value : {key.x, key.y, key.w, key.h, key.width, key.height})
        hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(value));
    return hash;
}

Renderer::Stretch& Renderer::StretchEntry(const StretchKey& key) {
    if (Stretch* hinted = Hinted(key)) return *hinted;
    Stretch& stretch = stretches_[key];
    Hint(key, stretch);
    return stretch;
}

Renderer::Stretch* Renderer::FindStretch(const StretchKey& key) {
    if (Stretch* hinted = Hinted(key)) return hinted;
    const auto found = stretches_.find(key);
    if (found == stretches_.end()) return nullptr;
    Hint(key, found->second);
    return &found->second;
}

Renderer::Stretch* Renderer::Hinted(const StretchKey& key) const {
    if (!stretchHint_ || !stretchHint_->stretch || stretchHint_->drops != stretchDrops_ ||
        !(stretchHint_->key == key))
        return nullptr;
    return stretchHint_->stretch;
}

void Renderer::Hint(const StretchKey& key, Stretch& stretch) {
    if (stretchHint_) *stretchHint_ = {key, &stretch, stretchDrops_};
}

std::size_t Renderer::StretchCount() const {
    return static_cast<std::size_t>(
        std::count_if(stretches_.begin(), stretches_.end(),
                      [](const auto& entry) { return entry.second.texture || entry.second.buffer.pixels; }));
}

// Whether a blit stretched to this size and drawn whole is drawn from a copy kept between frames.
bool Renderer::KeepsStretch(int width, int height) const {
    return blitter_ && ownBlits_ &&
           static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 <= kLargestKeptStretch;
}

// A blit drawn whole gets a kept copy only while the copies fit their share: a loop through more
// sizes than the share holds keeps its first sizes and stretches the rest at each blit, where
// dropping the least recently drawn would drop each size just before it is drawn again.
// In a redrawn region, a stretched blit is stretched where it is shown (only where a region that
// cuts it shows it) until a later frame draws it at the same size: a breathing picture is seldom
// drawn twice at one size, a still one is, and is then drawn from a copy.
bool Renderer::DrawnBefore(const BitmapPtr& bitmap, const SDL_Rect& source, int width, int height) {
    Stretch& stretch = StretchEntry({bitmap->Id(), source.x, source.y, source.w, source.h, width, height});
    if (stretch.texture || stretch.buffer.pixels ||
        (!stretch.bitmap.expired() && stretch.lastFrame != frame_))
        return true;
    stretch.bitmap = bitmap;
    StampStretch(stretch, {bitmap->Id(), source.x, source.y, source.w, source.h, width, height});
    return false;
}

bool Renderer::KeepsWholeStretch(const Bitmap& bitmap, const SDL_Rect& source, int width, int height) {
    if (!KeepsStretch(width, height)) return false;
    const Stretch* kept = FindStretch({bitmap.Id(), source.x, source.y, source.w, source.h, width, height});
    if (kept && (kept->texture || kept->buffer.pixels)) return true;
    return FitsStretchShare(width, height);
}

Renderer::Stretch* Renderer::Prescaled(SDL_Texture* texture, const BitmapPtr& bitmap, const SDL_Rect& source,
                                       int width, int height) {
    const StretchKey key{bitmap->Id(), source.x, source.y, source.w, source.h, width, height};
    Stretch& stretch = StretchEntry(key);
    StampStretch(stretch, key);
    if (stretch.texture || stretch.buffer.pixels) return &stretch;
    stretch.bitmap = bitmap;
    stretch.width = width;
    stretch.height = height;
    if (blitter_ && ownBlits_) {
        if (!FitsStretchShare(width, height) && !(stretchAbove_ && MakeStretchRoom(width, height)))
            return nullptr;
        ++stats_.stretches;
        return OwnStretch(stretch, texture, source) ? Kept(stretch) : nullptr;
    }
    ++stats_.stretches;
    stretch.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!stretch.texture) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, stretch.texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, &source, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(stretch.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(stretch.texture, SDL_ScaleModeLinear);
    return Kept(stretch);
}

// Larger content's breathing pictures need larger copies, and more of them; a share grown by the
// content's side, not its pixels, keeps most of what they save for half the memory.
std::size_t Renderer::StretchShare() const {
    const PixelRect content = ContentRect();
    const double side = std::sqrt(static_cast<double>(content.width) * content.height / (1920.0 * 1080.0));
    return side > 1 ? static_cast<std::size_t>(static_cast<double>(kStretchBytes) * side) : kStretchBytes;
}

// Every copy that our own blits read counts in the share, whatever blit made it: those drawn in
// each frame are never dropped for a new one, so a copy made beyond the share would stay beyond it.
bool Renderer::FitsStretchShare(int width, int height) const {
    return stretchBytes_ + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 <=
           StretchShare();
}

Renderer::Stretch* Renderer::Kept(Stretch& stretch) {
    if (stretch.buffer.pixels || KeepsStretch(stretch.width, stretch.height)) {
        // A buffer taken from a larger copy holds all of its size.
        stretch.bytes = stretch.buffer.pixels ? stretch.buffer.Bytes()
                                              : static_cast<std::size_t>(stretch.width) *
                                                    static_cast<std::size_t>(stretch.height) * 4;
        stretchBytes_ += stretch.bytes;
    }
    return &stretch;
}

// A frame drawn over the pixels kept beneath a turned picture draws all that lies above it in every
// frame (a wheel over its turning glow), and stretching those pictures again each time costs more
// than blending them. Above the turned picture, a stretched blit that the blitter would stretch
// whole draws from a copy kept at its size instead; one that its own clip cuts inside the window
// is sampled from a cut source, and stays as it is.
Renderer::Stretch* Renderer::StretchedAboveTurned(SDL_Texture* texture, const DrawList& list,
                                                  const DrawBatch& batch, const SDL_Rect& source,
                                                  const SDL_FRect& target) {
    if (!stretchAbove_ || !blitter_ || !ownBlits_ || !batch.bitmap) return nullptr;
    if (static_cast<std::size_t>(&batch - list.Batches().data()) <= *stretchAbove_) return nullptr;
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    const PixelRect window{0, 0, OutputWidth(), OutputHeight()};
    // A copy larger than the window (a background stretched past it) is not worth its memory.
    if (width <= 0 || height <= 0 ||
        static_cast<double>(width) * height > static_cast<double>(window.width) * window.height)
        return nullptr;
    const PixelRect content = ContentRect();
    const PixelRect at{static_cast<int>(target.x) + content.x, static_cast<int>(target.y) + content.y, width,
                       height};
    PixelRect clip = Intersect(content, window);
    if (drawClip_)
        clip = Intersect(
            clip, {drawClip_->x + content.x, drawClip_->y + content.y, drawClip_->width, drawClip_->height});
    if (Intersect(at, window) == at && !(Intersect(at, clip) == at)) return nullptr;
    return Prescaled(texture, batch.bitmap, source, width, height);
}

// A stretched copy that our own blits read, stretched as SDL stretches into a target, in a buffer
// that an earlier copy may have held: the stretch writes every pixel of it.
bool Renderer::OwnStretch(Stretch& stretch, SDL_Texture* texture, const SDL_Rect& source) {
    const std::size_t count =
        static_cast<std::size_t>(stretch.width) * static_cast<std::size_t>(stretch.height);
    stretch.buffer = stretchPool_.Take(count, frame_);
    const softblit::Pixels pixels{stretch.buffer.pixels.get(), stretch.width * 4, stretch.width,
                                  stretch.height};
    if (blitter_->Stretch(texture, source, pixels)) return true;
    stretchPool_.Give(std::move(stretch.buffer), kStretchPoolBytes);
    stretch.buffer = {};
    return false;
}

void Renderer::ForgetTextures() {
    backdrops_.Drop();
    for (auto& [key, stretch] : stretches_)
        if (stretch.texture) SDL_DestroyTexture(stretch.texture);
    stretches_.clear();
    idleQueue_ = {};
    ++stretchDrops_;
    stretchBytes_ = 0;
    stretchPool_.Drop();
    for (auto& [id, texture] : textures_)
        if (texture.texture) SDL_DestroyTexture(texture.texture);
    textures_.clear();
    ++textureDrops_;
}

void Renderer::EvictTextures() {
    // The pixels beneath a turned picture serve only frames drawn whole over it, one after another.
    if (frame_ - underlayFrame_ > kIdleFrames) underlay_.Drop();
    backdrops_.Evict(frame_, kIdleFrames);
    stretchPool_.Evict(frame_, kIdleFrames);
    // Until then nothing can have become unused: no picture was freed or drawn again, and none
    // went undrawn for long enough.
    if (Bitmap::LifeChanges() != bitmapChanges_ || frame_ >= nextEviction_) DropUnused();
    DropIdleStretches();
    if (stretchBytes_ > StretchShare()) DropOldestStretches();
}

// Drawn in this frame. A copy waits in the queue once, at the frame it was last known drawn.
void Renderer::StampStretch(Stretch& stretch, const StretchKey& key) {
    stretch.lastFrame = frame_;
    if (stretch.queuedAt != 0) return;
    stretch.queuedAt = frame_;
    idleQueue_.push({frame_, key});
}

// A breathing picture leaves a copy behind in most frames: those gone idle are found from the
// queue, by the frame each was last known drawn, rather than by a look at every copy. One drawn
// since goes back in at its last draw; an entry whose copy was dropped otherwise is passed.
void Renderer::DropIdleStretches() {
    while (!idleQueue_.empty() && idleQueue_.top().frame + kIdleFrames < frame_) {
        const QueuedStretch queued = idleQueue_.top();
        idleQueue_.pop();
        const auto entry = stretches_.find(queued.key);
        if (entry == stretches_.end() || entry->second.queuedAt != queued.frame) continue;
        Stretch& stretch = entry->second;
        if (!stretch.bitmap.expired() && frame_ - stretch.lastFrame <= kIdleFrames) {
            stretch.queuedAt = stretch.lastFrame;
            idleQueue_.push({stretch.lastFrame, queued.key});
            continue;
        }
        DestroyStretch(stretch);
        ++stretchDrops_;
        stretches_.erase(entry);
    }
}

void Renderer::DropUnused() {
    bitmapChanges_ = Bitmap::LifeChanges();
    nextEviction_ = kNever;
    const std::size_t textures = textures_.size();
    for (auto entry = stretches_.begin(); entry != stretches_.end();) {
        Stretch& stretch = entry->second;
        if (!stretch.bitmap.expired() && frame_ - stretch.lastFrame <= kIdleFrames) {
            ++entry;
            continue;
        }
        DestroyStretch(stretch);
        ++stretchDrops_;
        entry = stretches_.erase(entry);
    }
    std::erase_if(textures_, [this](auto& entry) {
        const Texture& texture = entry.second;
        const BitmapPtr bitmap = texture.bitmap.lock();
        // A texture that is its picture's only copy stays while the picture lives: made anew, it
        // would have to be drawn again, not just uploaded.
        const bool idleCounts = bitmap && bitmap->HoldsPixels();
        const bool unused = !bitmap || (frame_ - texture.lastFrame > kIdleFrames && idleCounts);
        if (unused && texture.texture) SDL_DestroyTexture(texture.texture);
        if (!unused && idleCounts)
            nextEviction_ = std::min(nextEviction_, texture.lastFrame + kIdleFrames + 1);
        return unused;
    });
    if (textures_.size() != textures) ++textureDrops_;
}

// The small stretched copies beyond their share of memory, least recently drawn first, down to
// an eighth below it so that the next few new ones fit; those drawn in this frame stay.
void Renderer::DropOldestStretches() {
    const std::size_t share = StretchShare();
    DropStretchesDrawnBefore(frame_, share - share / 8);
}

// Above a turning picture a copy is drawn in every frame: it takes the place of copies that
// neither this frame nor the last drew, the least recently drawn first.
bool Renderer::MakeStretchRoom(int width, int height) {
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const std::size_t share = StretchShare();
    if (bytes > share) return false;
    DropStretchesDrawnBefore(frame_ > 0 ? frame_ - 1 : 0, share - bytes);
    return FitsStretchShare(width, height);
}

// Drops copies last drawn before `frame`, least recently drawn first, until the kept ones hold
// at most `keptBytes`. A hint may point at any of them: none is taken after a drop.
void Renderer::DropStretchesDrawnBefore(std::uint64_t frame, std::size_t keptBytes) {
    std::vector<std::pair<std::uint64_t, StretchKey>> old;
    for (const auto& [key, stretch] : stretches_)
        if (stretch.lastFrame < frame && stretch.bytes > 0) old.emplace_back(stretch.lastFrame, key);
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastFrame, key] : old) {
        if (stretchBytes_ <= keptBytes) break;
        const auto entry = stretches_.find(key);
        DestroyStretch(entry->second);
        ++stretchDrops_;
        stretches_.erase(entry);
    }
}

void Renderer::DestroyStretch(Stretch& stretch) {
    if (stretch.texture) SDL_DestroyTexture(stretch.texture);
    stretch.texture = nullptr;
    stretchBytes_ -= stretch.bytes;
    stretch.bytes = 0;
    if (stretch.buffer.pixels) stretchPool_.Give(std::move(stretch.buffer), kStretchPoolBytes);
    stretch.buffer = {};
}

}  // namespace pk
