#pragma once
// Small pieces of screen geometry: the portrait test, operations on layout rectangles, and the
// record and resolver base that the table's layout is built on.

#include "platform/core/Math.h"
#include "platform/scene/Node.h"

namespace pk {

class ScreenToolkit {
  public:
    // A square screen counts as portrait.
    static bool IsPort();
};

class RectExtensions {
  public:
    static Vec2 GetSize(const Node& rect) { return rect.Size(); }
    static float GetHeight(const Node& rect) { return rect.Size().y; }
    // Grows or shrinks around the pivot; the anchors stay.
    static void SetSize(Node& rect, Vec2 newSize);
    // Moves the pivot without moving the rectangle on screen.
    static void SetPivot(Node& rect, Vec2 pivot);
    static void SetPositionOfPivot(Node& rect, Vec2 position);
};

// The table's layout settings: the design screen and the card's size in design units.
struct BaseGameLayoutInfo {
    Vec2 targetScreenSize{1920, 1080};
    Vec2 cardAspect{200, 280};
    Vec4 padding{0};
};

struct SingleGameLayoutInfo : BaseGameLayoutInfo {};

// Base of the table's layout resolver; each position is the origin until a resolver says more.
class BaseGameLayoutResolve {
  public:
    virtual ~BaseGameLayoutResolve() = default;

    Vec2 cardSize{0, 0};

    virtual Vec3 GetStockPos(int /*cardIndex*/, int /*player*/) { return Vec3(0); }
    virtual Vec3 GetWastePos(int /*cardIndex*/) { return Vec3(0); }
    virtual Vec3 GetPlayerCardPos(int /*cardIndex*/, int /*total*/, bool /*selected*/) { return Vec3(0); }
    virtual Vec3 GetOpponentCardPos(int /*cardIndex*/, int /*total*/, int /*oppoIndex*/) { return Vec3(0); }
    virtual Vec3 GetPlayerPos(int /*player*/) { return Vec3(0); }

    // A y measured down from the top edge, as a y from the centre.
    static float TopToCenterBaseY(float leftTopBaseY, Vec2 halfSize) { return halfSize.y - leftTopBaseY; }
};

}  // namespace pk
