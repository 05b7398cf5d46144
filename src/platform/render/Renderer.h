#pragma once
// Draws a draw list with SDL's geometry renderer: bitmaps become textures once (keyed by their id,
// dropped when unused), sampled linearly and blended with straight alpha, which the software
// renderer also supports. A bitmap's pixels must not change once it has been drawn. On the software
// renderer, rectangles are blitted rather than drawn as triangles, which is many times faster, and
// blended by our own loops (SoftBlit.h) into the same pixels that SDL's blitters give.
// Whatever lies under an opaque picture that covers the whole content is not drawn. A frame drawn
// whole over a large turned picture on the software renderer starts from the pixels beneath it,
// kept from the frame before, and a redrawn region from the pixels kept beneath its lowest change
// (Backdrop.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/AboveTurned.h"
#include "platform/render/Backdrop.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/PixelPool.h"
#include "platform/render/RectRuns.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/TurnedBlit.h"
#include "platform/render/Underlay.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Vertex;
struct SDL_Window;

namespace pk {

// The largest rectangle of the output whose aspect lies within [minAspect, maxAspect], centred;
// the rest is letterbox bars.
PixelRect FitAspect(int width, int height, float minAspect, float maxAspect);

class Renderer {
  public:
    enum class Backend { Accelerated, Software };

    // Draws on a renderer that the caller owns and keeps alive.
    explicit Renderer(SDL_Renderer* renderer);
    // A hidden window of its own (tests, the driver). Falls back to software when there is no
    // accelerated renderer; nullptr (and an error) when there is no video at all.
    static std::unique_ptr<Renderer> CreateHidden(int width, int height, Backend backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsSoftware() const;
    int OutputWidth() const;
    int OutputHeight() const;

    // Where the picture goes; outside it the bars are drawn. Default: the whole output.
    void SetContentRect(std::optional<PixelRect> rect) { content_ = rect; }
    PixelRect ContentRect() const;

    // Clears the bars to black and the content to `background`.
    void BeginFrame(Color background);
    // Draws the list into the content rectangle (its pixels are the content's).
    void Draw(const DrawList& list);
    // The content as it stands now, before Present; alpha is opaque.
    std::shared_ptr<Bitmap> ReadPixels() const;
    // Shows the frame and drops textures not drawn for a while or whose bitmap is gone. On the
    // software renderer, a frame drawn by Redraw sends only its regions to the window.
    void Present();

    // Keeps the content in a texture of its own, which Present copies to the window, so that a
    // frame can redraw just the rectangles that changed; the software renderer keeps it in the
    // window's pixels, which it draws in directly. Off by default.
    void SetRetained(bool retained);
    // Whether the content is kept: retained, and the backend has render targets.
    bool Retains() const { return retain_ && !canvasFailed_; }
    // Draws `list` again only inside `regions` (content pixels) over the kept picture, each cleared
    // to `background` first. False, drawing nothing, when no picture of the list's size is kept:
    // the whole frame must be drawn instead. With `damage`, which has just compared `list` with the
    // picture on show, a region on the software renderer may start from the pixels kept beneath its
    // lowest change.
    bool Redraw(const DrawList& list, const std::vector<PixelRect>& regions, Color background,
                const FrameDamage* damage = nullptr);
    // Leaves out of `regions` those whose change lies beneath an opaque picture that covers them
    // and is, with all above it there, as it was on show: their pixels stay as they are. `damage`
    // has just compared `list` with the picture on show.
    void LeaveOutHidden(const DrawList& list, std::vector<PixelRect>& regions, const FrameDamage& damage);
    // On the software renderer, over a large turned picture drawn in the frame before: draws the
    // turned picture again only beside what opaque pictures above it cover, and what changed
    // beneath or above it, each region over the pixels kept beneath the turned picture. False,
    // drawing nothing, when the frame must be drawn whole.
    bool RedrawOverTurned(const DrawList& list, Color background);

    struct Stats {
        int batches = 0;
        int triangles = 0;
        int uploads = 0;
        int ownBlits = 0;   // drawn by our own blending loops
        int stretches = 0;  // pictures stretched to the size shown, for a blit or a kept copy
        int backdrops = 0;  // regions redrawn from the pixels kept beneath their lowest change
    };
    // Counts since the last BeginFrame.
    const Stats& FrameStats() const { return stats_; }
    std::size_t TextureCount() const { return textures_.size(); }
    // The pixels kept beneath a large turned picture, given back once no frame drew over them for
    // kIdleFrames frames.
    std::size_t UnderlayBytes() const { return underlay_.KeptBytes(); }
    // The pixels kept beneath the changes of redrawn regions, given back once no region used them
    // for kIdleFrames frames.
    std::size_t BackdropBytes() const { return backdrops_.KeptBytes(); }
    // Frees each bitmap's pixels once they are a texture, where the bitmap can draw them again
    // (a texture made anew, after ForgetTextures, then comes from a new drawing). Such a texture
    // is kept while its bitmap lives, even when not drawn for a while. Off by default: a renderer
    // that only takes screenshots leaves the bitmaps whole.
    void SetLetPixelsGo(bool letGo) { letPixelsGo_ = letGo; }
    // On the software renderer, blits go through our own blending loops (the same pixels as SDL's);
    // off, SDL blits them. On by default.
    void SetOwnBlits(bool own) { ownBlits_ = own; }
    // Drops every texture; they are made again when drawn (after the device was reset).
    void ForgetTextures();
    // Frames a texture may go undrawn before it is dropped.
    static constexpr std::uint64_t kIdleFrames = 120;
    // The pixels of every stretched copy that our own blits read, whatever blit made it: a copy
    // is made only while the share has room for it, the blit stretching what it shows otherwise.
    // A larger picture that a region cuts is stretched where the region shows it, without a copy.
    // This is the share of content of 1920 x 1080 pixels or fewer; larger content has a share
    // larger by as much as its side is (StretchShare).
    static constexpr std::size_t kStretchBytes = 4 << 20;
    std::size_t StretchShare() const;
    // Blits drawn whole are stretched from a copy kept for them too, up to this many bytes.
    static constexpr std::size_t kLargestKeptStretch = 512 * 512 * 4;
    std::size_t StretchBytes() const { return stretchBytes_; }
    std::size_t StretchCount() const;
    // The pixels of copies given back, kept for the next copies made: at most this many bytes,
    // all given back once kIdleFrames frames pass without a copy made.
    static constexpr std::size_t kStretchPoolBytes = 1 << 20;
    std::size_t StretchPoolBytes() const { return stretchPool_.KeptBytes(); }

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Bitmap> bitmap;
        std::uint64_t lastFrame = 0;
        bool failed = false;  // could not be made; not tried again while the bitmap lives
        enum class Opacity : std::uint8_t { Unknown, Opaque, Translucent } opacity = Opacity::Unknown;
        // Translucent: each row's longest opaque run, [first, end), and its texels with any
        // alpha, [first, end), empty when none.
        std::vector<std::pair<int, int>> opaqueRows, shownRows;
        // For each kOpaqueBlock rows of opaqueRows, the run that all of them hold: a tall question
        // reads a block's pair rather than each row's.
        std::vector<std::pair<int, int>> opaqueBlocks;
        static constexpr int kOpaqueBlock = 16;
        // A large picture drawn turned: where its texels may hold any alpha, found at its first draw.
        ShownBlocks shownBlocks;
    };
    Texture& TextureEntry(const Bitmap& bitmap);
    Texture& FindOpacity(const BitmapPtr& bitmap);
    bool IsOpaque(const BitmapPtr& bitmap);
    bool IsOpaqueWithin(const BitmapPtr& bitmap, const PixelRect& source);
    static bool IsOpaqueWithin(const Texture& entry, const Bitmap& bitmap, const PixelRect& source);
    std::size_t FirstVisibleBatch(const DrawList& list);
    bool Covers(const DrawList& list, std::size_t index, const PixelRect& region);
    // A rectangle of a batch at full alpha: as blitted and as drawn, and whether all of its
    // picture is opaque.
    struct CoverRect {
        PixelRect target, source;
        float x0, y0, x1, y1;
        bool opaque;
    };
    // What is found of a batch, kept while its content stays.
    struct KeptBatch {
        std::uint64_t content = 0;
        std::uint64_t changedAt = 0;  // keptChanges_ when it last took a content
        bool bounded = false, found = false, scaledFound = false, split = false;
        PixelRect bounds;
        std::vector<CoverRect> rects;
        // The scaled blits that the batch's clip or the content's edge cuts, as shown, for a cut
        // at `scaledCut` within `scaledWhole`.
        PixelRect scaledCut, scaledWhole;
        std::vector<PixelRect> scaled;
        std::vector<RectRun> runs;  // split
        // The batch's texture entry, for its picture, while no entry was dropped since
        // (textureDrops_): the picture itself is not read, which costs a cache miss a batch.
        Texture* texture = nullptr;
        const Bitmap* textureOf = nullptr;
        std::uint64_t textureDrops = 0;
    };
    KeptBatch* KeptBatchAt(std::size_t index);
    bool KeptInPlace(const DrawList& list) const;
    bool ChangedInPlace(const DrawList& list, std::uint64_t newest);
    void ForgetBatch(KeptBatch& kept, std::uint64_t content = 0);
    const std::vector<RectRun>& RunsOf(const DrawList& list, std::size_t index);
    const std::vector<RectRun>& KeptRunsOr(const DrawList& list, std::size_t index,
                                           std::vector<RectRun>& scratch);
    KeptBatch* KeptWithContent(std::uint64_t content);
    const std::vector<CoverRect>& CoverRects(const DrawList& list, std::size_t index);
    void KeepCovers(const DrawList& list);
    std::optional<std::size_t> RegionCover(const DrawList& list, const PixelRect& region);
    void KeepTexture(const DrawList& list, std::size_t index);
    Texture* KeptTexture(const DrawBatch& batch, std::size_t index);
    void NoteTexture(const DrawBatch& batch, std::size_t index, Texture& texture);
    SDL_Texture* BatchTexture(const DrawList& list, std::size_t index);
    SDL_Texture* TextureFor(const BitmapPtr& bitmap);
    void DrawGeometry(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                      std::uint32_t firstIndex, std::uint32_t indexCount);
    void DrawSoftware(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch);
    bool OwnBlit(const SDL_FRect& target, softblit::Tint colour);
    // With `cutAsWhole`, a stretched blit that the clip cuts gives the pixels of the blit drawn whole.
    bool OwnBlit(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                 bool cutAsWhole = false);
    void SetDrawClip();
    const ShownBlocks* ShownBlocksOf(const DrawBatch& batch, const TexelSource& texels);
    std::optional<SDL_Rect> ShownAboveTurned(const DrawList& list, const DrawBatch& batch,
                                             const SDL_Rect& source, const SDL_FRect& target);
    bool DrawTurned(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                    const std::vector<SDL_Vertex>& triangles);
    void FindRowCover(const DrawList& list, const DrawBatch& turned, const PixelRect& within);
    void EvictTextures();
    void DropUnused();
    void DropOldestStretches();
    bool MakeStretchRoom(int width, int height);
    void DropStretchesDrawnBefore(std::uint64_t frame, std::size_t keptBytes);
    struct Stretch;
    Stretch* Prescaled(SDL_Texture* texture, const BitmapPtr& bitmap, const SDL_Rect& source, int width,
                       int height);
    Stretch* StretchedCopy(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                           const SDL_Rect& source, const SDL_FRect& at, bool& stretchPart);
    Stretch* StretchedAboveTurned(SDL_Texture* texture, const DrawList& list, const DrawBatch& batch,
                                  const SDL_Rect& source, const SDL_FRect& target);
    bool DrawStretch(const Stretch& stretch, const SDL_FRect& at, softblit::Tint tint);
    void DrawnElsewhere();
    bool UseCanvas();
    bool CoverScaledBlits(const DrawList& list, std::vector<PixelRect>& regions);
    void AddScaledBlits(const DrawList& list, std::size_t index, const PixelRect& whole);
    PixelRect ScaledCutAt(const DrawBatch& batch, const PixelRect& whole) const;
    bool GrowOverScaledBlits(std::vector<PixelRect>& regions) const;
    void BoundBatches(const DrawList& list);
    void DrawBatches(const DrawList& list, const std::optional<PixelRect>& region, std::size_t first,
                     std::size_t end);
    SDL_Surface* WindowPixels();
    bool DrawOverUnderlay(const DrawList& list);
    void DrawBeneath(const DrawList& list, const PixelRect& region, std::size_t end);
    void NoteAboveTurned(const DrawList& list);
    std::vector<PixelRect> RegionsOverTurned(const DrawList& list, std::size_t turned,
                                             const std::vector<PixelRect>& above);
    AboveTurned::Disc ShownDisc(const DrawList& list, std::size_t turned);
    std::optional<std::size_t> CoverBeneath(const DrawList& list, const PixelRect& region, std::size_t end);
    std::optional<std::size_t> SearchCoverBeneath(const DrawList& list, const PixelRect& region,
                                                  std::size_t end, std::optional<std::size_t> lowest = {});
    std::optional<std::size_t> KnownCoverHolding(const DrawList& list, const PixelRect& region,
                                                 std::size_t end);
    std::optional<std::size_t> FromBackdrop(const DrawList& list, const PixelRect& region, std::size_t start,
                                            const FrameDamage& damage);
    std::size_t AreaCover(const DrawList& list, const PixelRect& area);
    bool PutBackdrop(SDL_Surface* window, Backdrops::Backdrop& backdrop, const PixelRect& region);
    bool BuildBackdrop(const DrawList& list, Backdrops::Backdrop& backdrop, std::size_t at,
                       SDL_Surface* window);
    std::uint32_t Background() const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* ownedWindow_ = nullptr;
    bool ownsRenderer_ = false;
    bool software_ = false;
    std::unique_ptr<SoftBlitter> blitter_;
    bool ownBlits_ = true;
    bool letPixelsGo_ = false;
    std::vector<RectRun> runs_, drawRuns_;
    std::vector<SDL_Vertex> split_;
    std::vector<PixelRect> scaledBlits_;
    // While a region is redrawn: the clip of the batch being drawn.
    std::optional<PixelRect> regionClip_;
    // The clip of the batch being drawn, content pixels.
    std::optional<PixelRect> drawClip_;
    // What later batches paint over opaquely, window pixels, while a turned picture is drawn.
    RowCover cover_;
    // The pixels beneath a turned picture of at least this share of the content are kept.
    static constexpr double kUnderlayShare = 0.25;
    Underlay underlay_;
    std::uint64_t underlayFrame_ = 0;  // the last frame drawn over the kept pixels
    // While a frame is drawn whole: the batch before which the pixels beneath are kept.
    std::optional<std::size_t> keepUnderlayAt_;
    // While a frame is drawn over the pixels kept beneath a turned picture: that picture's batch,
    // above which stretched blits draw from copies kept at their size.
    std::optional<std::size_t> stretchAbove_;
    // The turned picture found by the last frame drawn whole, and what lay above it on show.
    std::optional<std::size_t> underlayTurned_;
    AboveTurned aboveTurned_;
    AboveTurned::Disc turnedDisc_;
    // The farthest texel with any alpha from the centre of `source` of a turned picture, in texels.
    struct ShownRadius {
        std::uint64_t id = 0;
        PixelRect source;
        float radius = -1;
    } shownRadius_;
    // The rows of each band that a redraw over a turned picture draws beside what covers it.
    static constexpr int kBandRows = 16;
    Color background_;
    // The pixels beneath the lowest change of a redrawn region, kept for the regions of the next
    // frames; no more than this share of the content each, and these bytes in all.
    static constexpr double kBackdropShare = 1.0 / 8;
    static constexpr std::size_t kBackdropBytes = 6u << 20;
    Backdrops backdrops_;
    std::vector<std::uint64_t> marks_;
    // While the pixels beneath a batch are composited for a backdrop: the batches that turned
    // pictures beneath it may count on to paint over their rows.
    std::size_t coverEnd_ = SIZE_MAX;
    // While a region is redrawn: the batch from which it is drawn.
    std::size_t regionStart_ = 0;
    // A part of a picture stretched to the size it is shown at, for blits that a region cuts.
    struct Stretch {
        SDL_Texture* texture = nullptr;  // drawn by SDL, when our own blits are off
        PixelPool::Buffer buffer;        // read by our own blits
        int width = 0, height = 0;
        std::weak_ptr<const Bitmap> bitmap;
        std::uint64_t lastFrame = 0;
        std::uint64_t queuedAt = 0;  // its entry in the idle queue; 0 while it has none
        std::size_t bytes = 0;
    };
    struct StretchKey {
        std::uint64_t bitmap = 0;
        int x = 0, y = 0, w = 0, h = 0, width = 0, height = 0;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchHash {
        std::size_t operator()(const StretchKey& key) const;
    };
    struct QueuedStretch {
        std::uint64_t frame = 0;
        StretchKey key;
        bool operator>(const QueuedStretch& other) const { return frame > other.frame; }
    };
    std::unordered_map<StretchKey, Stretch, StretchHash> stretches_;
    // The copy that a blit of a batch found last, tried before the table while no copy was dropped
    // since (stretchDrops_): a batch mostly draws the copies it drew the frame before.
    struct StretchHint {
        StretchKey key;
        Stretch* stretch = nullptr;
        std::uint64_t drops = 0;
    };
    std::vector<std::vector<StretchHint>> stretchHints_;  // by batch, then by rectangle
    StretchHint* stretchHint_ = nullptr;                  // the blit's, while it is drawn
    std::uint64_t stretchDrops_ = 0;
    Stretch& StretchEntry(const StretchKey& key);
    Stretch* FindStretch(const StretchKey& key);
    Stretch* Hinted(const StretchKey& key) const;
    void Hint(const StretchKey& key, Stretch& stretch);
    std::size_t stretchBytes_ = 0;
    bool KeepsStretch(int width, int height) const;
    bool DrawnBefore(const BitmapPtr& bitmap, const SDL_Rect& source, int width, int height);
    bool KeepsWholeStretch(const Bitmap& bitmap, const SDL_Rect& source, int width, int height);
    bool FitsStretchShare(int width, int height) const;
    bool OwnStretch(Stretch& stretch, SDL_Texture* texture, const SDL_Rect& source);
    Stretch* Kept(Stretch& stretch);
    void DestroyStretch(Stretch& stretch);
    void StampStretch(Stretch& stretch, const StretchKey& key);
    void DropIdleStretches();
    PixelPool stretchPool_;
    // The present from which a texture may be unused, and the count of bitmaps freed or drawn
    // again at the last look. Stretched copies wait in a queue by their last draw, earliest first.
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::uint64_t nextEviction_ = kNever;
    std::priority_queue<QueuedStretch, std::vector<QueuedStretch>, std::greater<>> idleQueue_;
    std::uint64_t bitmapChanges_ = 0;
    std::optional<PixelRect> content_;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::uint64_t frame_ = 0;
    Stats stats_;
    bool retain_ = false;
    bool canvasFailed_ = false;
    // The kept content and its size; drawn into since the last BeginFrame or Redraw.
    SDL_Texture* canvas_ = nullptr;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    bool onCanvas_ = false;
    // The software renderer keeps the content in the window itself: where it was last drawn whole.
    std::optional<PixelRect> keptOnWindow_;
    // The window's pixels drawn since the last present, when only regions were; else the whole.
    std::vector<PixelRect> presentRects_;
    bool presentWhole_ = true;
    // Each batch's pixels this frame, while a frame is redrawn by regions; empty for none.
    std::vector<PixelRect> batchBounds_;
    // With batchBounds_: when each batch's kept facts last took a content (KeptBatch::changedAt).
    std::vector<std::uint64_t> batchChanges_;
    // With batchBounds_: the batches that took a content since the oldest known cover was found,
    // bottom to top, so that a kept answer asks them alone rather than every batch above it.
    std::vector<std::size_t> changedBatches_;
    // While batchBounds_ holds the list's bounds: each batch's covers, once found.
    std::vector<KeptBatch> covers_, nextCovers_;
    std::vector<std::pair<std::uint64_t, std::size_t>> byContent_;
    // What covered a region beneath a batch when last asked, while the batches keep their places:
    // of the batches above it, only those that took another content since can change the answer.
    struct KnownCover {
        PixelRect region;
        std::size_t end = 0;
        std::optional<std::size_t> cover;
        std::uint64_t foundAt = 0;  // keptChanges_
        std::uint64_t askedAt = 0;
    };
    std::vector<KnownCover> knownCovers_;
    std::uint64_t keptChanges_ = 0, coversAsked_ = 0;
    // Counts the times texture entries were dropped: a pointer to one kept before then may dangle.
    std::uint64_t textureDrops_ = 0;
    // While Redraw draws its regions: every batch's texture was kept, in this frame or a few before.
    bool texturesKept_ = false;
    // When a redraw last kept the texture of every batch on show (frame_, keptChanges_); between
    // such frames it keeps those of the batches that took a content since.
    static constexpr std::uint64_t kKeepTexturesEvery = 8;
    static_assert(kKeepTexturesEvery < kIdleFrames);
    std::uint64_t texturesKeptAt_ = 0, texturesKeptChanges_ = 0;
    KeptBatch scratchCovers_;
    std::vector<PixelRect> uncovered_;
    // Redraw's own, kept between frames.
    std::vector<PixelRect> grown_, area_;
    std::vector<bool> looked_;
};

}  // namespace pk
