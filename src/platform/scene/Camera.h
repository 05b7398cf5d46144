#pragma once
// A camera looks along +z of its node, y up. Perspective with a vertical field of view, or
// orthographic. Screen points are pixels from the lower-left corner of the window.

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace pk {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    // Where the ray meets the plane through `point` with normal `normal`; none when parallel or behind.
    std::optional<Vec3> Intersect(Vec3 point, Vec3 normal) const;
};

class Camera : public Cloneable<Camera> {
  public:
    float fieldOfView = 60;  // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 540;  // half the view height in world units
    float nearClip = 0.3f;
    float farClip = 10000;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;  // for the current screen size
    // x, y in pixels; z the distance in front of the camera (negative: behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // The world point at `depth` in front of the camera under the screen point.
    Vec3 ScreenToWorldPoint(Vec2 screen, float depth) const;

    static Camera* Main();
    static void SetMain(Camera* camera);
};

// The window's size in pixels and its scale to design units; the app sets it.
class Screen {
  public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float PixelDensity() { return density_; }
    static void Set(int width, int height, float density = 1);

  private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline float density_ = 1;
};

// Point conversions for rectangles, through the camera of the rectangle's canvas (nullptr: the
// overlay mapping, one canvas unit per scaled pixel).
struct RectUtility {
    static std::optional<Vec2> ScreenPointToLocalPoint(const Node& rect, Vec2 screen, const Camera* camera);
    static std::optional<Vec3> ScreenPointToWorldPoint(const Node& rect, Vec2 screen, const Camera* camera);
    static bool RectangleContainsScreenPoint(const Node& rect, Vec2 screen, const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    // The camera that projects the canvas above the node; none for an overlay canvas or no canvas.
    static const Camera* CameraAbove(const Node& rect);
    // The node's rectangle on screen in pixels (the bounding box of its projected corners),
    // through the camera of the canvas above it.
    static Rect ScreenRect(const Node& rect);
};

}  // namespace pk
