#pragma once
// The canvases and graphics in the order in which they draw, shared by the draw list and touch.
//
//   const DrawOrder& order = DrawOrder::Current();  // rebuilt when World::Revision() moved
//   for (const DrawCanvas& canvas : order.Canvases())         // bottom to top
//       for (const DrawItem& item : order.Items(canvas))      // bottom to top within it
//           draw item.graphic->Mesh(item.meshContext) through *item.world and item.camera,
//           vertex colours times item.color, clipped to item.clip when item.clipped
//
// A DrawCanvas is a sorting root: a root canvas or a nested one with overrideSorting, ordered by
// sorting layer, then order, then hierarchy. A nested canvas without overrideSorting draws inside
// its parent's list. Within a canvas, graphics follow the hierarchy (a later sibling on top).
// Left out: inactive nodes, disabled graphics, graphics outside any canvas, and graphics whose
// final alpha is 0 (they still take touch, so they are kept for hit tests: see `visible`).
// Camera: nullptr means the overlay mapping, where world units are pixels (x right, y up, the
// origin at the window's lower-left corner); otherwise project through camera->ViewMatrix() and
// ProjectionMatrix(). Rebuilding allocates nothing once the vectors have grown. When only nodes
// changed how they draw (World::TouchNode), the order is kept and only the items' matrices,
// colours and clips are read again.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Graphic.h"

namespace pk {

class Camera;
class Canvas;
class Node;
class RectMask;

struct DrawItem {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
    const Mat4* world = nullptr;  // the node's cached local-to-world matrix
    Color color;                  // the tint with the groups' alpha multiplied in
    float groupAlpha = 1;         // the groups' alpha alone
    const Camera* camera = nullptr;
    bool clipped = false;
    Rect clip;                // screen pixels, y up; meaningful when clipped
    MeshContext meshContext;  // pixelsPerUnit: the canvas's scale factor; node scales are left
                              // out, so that a tweened scale never rasterises again
    bool visible = true;      // false when the final alpha is 0: skip drawing
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct DrawCanvas {
    Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    long long sortKey = 0;
    std::size_t first = 0;  // range in the item list
    std::size_t count = 0;
};

class DrawOrder {
  public:
    // The shared order, rebuilt first when the world changed since the last call.
    static const DrawOrder& Current();

    void Rebuild();
    // After changes to nodes alone: the same items with their matrices and colours read anew;
    // walked anew when a mask moved.
    void Refresh();
    const std::vector<DrawCanvas>& Canvases() const { return canvases_; }
    std::span<const DrawItem> Items(const DrawCanvas& canvas) const {
        return {items_.data() + canvas.first, canvas.count};
    }
    std::span<const DrawItem> AllItems() const { return items_; }
    std::uint64_t BuiltRevision() const { return revision_; }
    // The items whose node was stamped after `revision`, in order and each once, as the refreshes
    // since read them; false when the order was walked anew since or its record does not reach
    // back so far.
    bool ItemsChangedSince(std::uint64_t revision, std::vector<std::size_t>& items) const;
    // World::StructureRevision() when the order was last walked: the same value, the same items.
    std::uint64_t WalkedStructure() const { return structure_; }

  private:
    struct Walk;
    void Visit(Node& node, Walk walk);
    void ReadItem(DrawItem& item, std::size_t index);
    void ReadTouchedNodes(std::uint64_t read);
    std::size_t OpenGroup(Canvas& canvas);
    struct Mask {
        const RectMask* mask;
        Rect rect;
    };

    std::vector<DrawCanvas> canvases_;
    std::vector<DrawItem> items_;
    std::vector<std::vector<DrawItem>> groups_;  // one per sorting root while walking; reused
    std::vector<DrawCanvas> open_;
    std::size_t groupCount_ = 0;
    std::vector<Mask> masks_;
    std::uint64_t revision_ = 0;
    std::uint64_t structure_ = 0;
    // The items of each node, by node, for the nodes stamped since a refresh; made when first asked.
    std::vector<std::pair<const Node*, std::size_t>> byNode_;
    std::vector<Node*> touched_;
    // The stamps read since the last walk, each with its item, by stamp: every stamp above
    // changesFrom_ of an item's node is here.
    std::vector<std::pair<std::uint64_t, std::size_t>> changes_;
    std::uint64_t changesFrom_ = 0;
};

// True when the front of a flat node (the side it shows unrotated) looks away from the camera;
// a mirrored node shows its back. The overlay mapping looks along +z.
bool FacesAway(const Mat4& world, const Camera* camera);

}  // namespace pk
