#pragma once
// Fills a draw list: each mesh is moved to world space by its node's matrix, projected through its
// canvas's camera (or the overlay mapping), culled and clipped, and appended in draw order.

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace pk {

class DrawOrder;
class Graphic;
struct DrawItem;

// World space to clip space, and the target that clip space maps onto.
struct Projection {
    Mat4 viewProjection{1};
    Vec2 targetSize{0, 0};

    // Overlay canvases: world units are pixels from the lower-left corner.
    static Projection Overlay(Vec2 targetSize);
    static Projection Perspective(const Mat4& projection, const Mat4& view, Vec2 targetSize);
};

struct MeshDraw {
    const MeshBuilder* mesh = nullptr;
    Mat4 localToWorld{1};
    Color color;  // multiplies the vertex colours: the tint with the groups' alpha
    bool cullBackFace = false;
    std::optional<Rect> clip;  // screen pixels, y up (a mask's ScreenRect)
};

class DrawListBuilder {
  public:
    // The whole scene for a window of Screen::Width() x Screen::Height(), bottom to top. Meshes
    // are rebuilt only where they are dirty. While the order keeps its items, only those of nodes
    // changed since the last Build (Node::ChangedAt) or of a canvas whose view moved are projected
    // again; the others are copied as they were, and a batch made only of copied items keeps its
    // DrawBatch::content.
    void Build(DrawList& list, const DrawOrder& order);
    // Shown graphics that the last Build left out while their rasters are drawn in the background.
    int AwaitingRasters() const { return awaitingRasters_; }
    // The batches at the bottom of the list that the last Build left in it as they were, where it
    // was the list that this builder filled last: the others are copied again from their pieces.
    std::size_t LeftAsTheyWere() const { return leftAsTheyWere_; }

    void Begin(DrawList& list, int width, int height);
    // Appends one mesh. Triangles that reach behind the camera are dropped, as are back faces when
    // asked and triangles wholly outside the clip.
    void Add(const MeshDraw& draw, const Projection& projection);

  private:
    struct Projected {
        float x, y;
        bool valid;
    };
    // One item's triangles as projected.
    struct Piece {
        BitmapPtr bitmap;
        std::optional<PixelRect> clip;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;  // from the piece's first vertex
        bool awaits = false;       // its graphic waited for a raster
        bool fresh = true;         // projected by the last Build, or moved to another place
        bool moved = false;        // by Rematch
        // Where the last list assembled holds its triangles, when it holds any.
        bool placed = false;
        std::uint32_t batch = 0, firstVertex = 0, firstIndex = 0, vertexCount = 0, indexCount = 0;
        // What it was projected from, besides its node's matrix.
        const Graphic* graphic = nullptr;
        const Mat4* world = nullptr;
        Mat4 view{0};
        Color color;
        bool visible = false, clipped = false, cullBackFace = false;
        Rect screenClip;
        float pixelsPerUnit = 0;
    };
    // The pieces that made one batch of the last list.
    struct Span {
        std::size_t first, last;
        std::uint64_t content;
    };
    void BuildAll(const DrawOrder& order, bool keep, bool walkedAnew);
    void BuildChanged(const DrawOrder& order);
    void Reproject(Piece& piece, const DrawItem& item, const Projection& projection);
    void Rematch(const DrawOrder& order);
    static bool MadeFrom(const Piece& piece, const DrawItem& item, const Projection& projection);
    static void Remember(Piece& piece, const DrawItem& item, const Projection& projection);
    void Project(const MeshDraw& draw, const Projection& projection, Piece& piece);
    bool Keep(const Projected& a, const Projected& b, const Projected& c, bool cullBackFace) const;
    void AddKept(const MeshDraw& draw, Piece& piece);
    bool AsAssembled(const DrawList& list) const;
    std::size_t KeptBatches(const DrawList& list) const;
    bool FitsInPlace(const DrawList& list) const;
    void AssembleInPlace(DrawList& list);
    void Assemble(DrawList& list, std::size_t keptBatches);
    PixelRect ToPixels(const Rect& clip) const;

    DrawList* list_ = nullptr;
    int height_ = 0;
    std::vector<Piece> pieces_;
    std::vector<std::size_t> freshBefore_;
    std::vector<std::size_t> fresh_;     // the pieces projected anew by the last Build, in order
    std::vector<std::size_t> awaiting_;  // the pieces that wait for a raster, in order
    std::vector<std::size_t> changed_;
    std::vector<Projection> projections_;  // of each canvas, this Build
    std::vector<Span> spans_, nextSpans_;
    std::vector<Mat4> views_;
    std::vector<Piece> previous_;
    std::unordered_map<const Graphic*, std::size_t> byGraphic_;
    std::uint64_t builtRevision_ = 0, builtStructure_ = 0;
    int builtWidth_ = 0, builtHeight_ = 0;
    Piece scratch_;
    std::vector<Sprite::RasterWish> wishes_;
    std::vector<Projected> projected_;
    std::vector<int> remap_;
    std::optional<PixelRect> clip_;
    int awaitingRasters_ = 0;
    // The list that Build filled last, as it left it.
    struct Assembled {
        const DrawList* list = nullptr;
        std::size_t vertices = 0, indices = 0;
    } assembled_;
    std::size_t leftAsTheyWere_ = 0;
};

}  // namespace pk
