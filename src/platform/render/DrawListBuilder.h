#pragma once
// Fills a draw list: each mesh is moved to world space by its node's matrix, projected through its
// canvas's camera (or the overlay mapping), culled and clipped, and appended in draw order.

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace pk {

class DrawOrder;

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
    // are rebuilt only where they are dirty.
    void Build(DrawList& list, const DrawOrder& order);
    // Shown graphics that the last Build left out while their rasters are drawn in the background.
    int AwaitingRasters() const { return awaitingRasters_; }

    void Begin(DrawList& list, int width, int height);
    // Appends one mesh. Triangles that reach behind the camera are dropped, as are back faces when
    // asked and triangles wholly outside the clip.
    void Add(const MeshDraw& draw, const Projection& projection);

  private:
    struct Projected {
        float x, y;
        bool valid;
    };
    bool Keep(const Projected& a, const Projected& b, const Projected& c, bool cullBackFace) const;
    void AddKept(const MeshDraw& draw);
    PixelRect ToPixels(const Rect& clip) const;

    DrawList* list_ = nullptr;
    std::vector<Sprite::RasterWish> wishes_;
    std::vector<Projected> projected_;
    std::vector<int> remap_;
    std::optional<PixelRect> clip_;
    int awaitingRasters_ = 0;
};

}  // namespace pk
