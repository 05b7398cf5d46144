#pragma once
// A canvas is the root of a tree of drawn nodes. Canvases draw in the order of their sorting layer
// and then their order; within one canvas, nodes draw in hierarchy order (a later sibling on top).
// Touch goes to the topmost canvas first. A nested canvas with overrideSorting sorts on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"

namespace pk {

class CanvasScaler;

class Canvas : public Cloneable<Canvas> {
  public:
    enum class Mode { Overlay, Camera };

    // The layers from bottom to top.
    static constexpr const char* kLayers[] = {"Default", "Game", "UI", "UIAbove", "Guidance"};
    static int LayerIndex(std::string_view layer);

    Mode mode = Mode::Overlay;
    Weak<pk::Camera> camera;     // Mode::Camera: the camera that projects it
    float planeDistance = 1000;  // Mode::Camera: the canvas plane's distance from the camera
    bool overrideSorting = false;

    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string layer);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Sort key: layer, then order.
    long long SortKey() const;

    // Design units to pixels (the scaler's factor); 1 for a nested canvas, which inherits.
    float ScaleFactor() const;
    // The canvas that decides this one's sorting: itself, unless nested without overrideSorting.
    Canvas& SortingRoot();
    Canvas* RootCanvas();
    const pk::Camera* ProjectingCamera() const;
    bool IsRoot() const;

    // Places a root canvas for the current screen. Overlay: the canvas spans the window, its
    // world units are pixels with the origin at the lower-left corner, and the canvas centre is
    // the window centre. Camera: the canvas stands planeDistance in front of its camera, facing
    // it, scaled so that one unit at local z = 0 shows as ScaleFactor pixels (negative z is
    // nearer, larger). Nested canvases are left alone.
    void Layout();
    // Lays out every active root canvas and notices fields changed in place (mode, camera,
    // planeDistance, overrideSorting, the camera's lens, group fields), moving the revision;
    // the world calls it after each frame and the draw order before it is read.
    static void LayoutRoots();
    // Active canvases, in activation order.
    static const std::vector<Canvas*>& All();
    ~Canvas() override;

  protected:
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    using Seen = std::tuple<Mode, const pk::Camera*, float, bool, float, bool, float, float, float>;
    Seen Fields() const;
    // What a root's layout was worked from: the fields, the factor and screen, and the marks of
    // the canvas's node and its camera's after it.
    using Placed = std::tuple<Seen, float, Vec2, std::uint64_t, std::uint64_t>;
    Placed PlacedFrom(float factor, Vec2 screen) const;
    // The camera that would project this canvas were it a root.
    const pk::Camera* RootCamera() const;
    void Place(float factor, Vec2 screen);
    void FindAround() const;
    // The factor of the scaler on this canvas's node, or 1.
    float OwnFactor() const;

    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    Seen seen_{};
    std::optional<Placed> placed_;
    // What FindAround saw, and at which structure revision; a copy finds it anew on its own node.
    struct Around {
        std::uint64_t foundAt = 0;
        bool root = false;
        const CanvasScaler* scaler = nullptr;
        Around() = default;
        Around(const Around&) {}
        Around& operator=(const Around&) { return *this; }
    };
    mutable Around around_;
};

// Scales a root canvas so that the design size fits the window: the canvas's rectangle is the
// window in design units, matched between width (0) and height (1) as a blend in log space.
class CanvasScaler final : public Cloneable<CanvasScaler> {
  public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1;
    // The design area that must stay whole on the screen, or zero for none: on a window narrower
    // or lower than it the factor shrinks until it fits.
    Vec2 fitSize{0, 0};
    float Factor() const;

  protected:
    void OnLateFrame() override;

  private:
    // The canvas on the node, found again after each change of structure (components come and go
    // only with one).
    Canvas* canvas_ = nullptr;
    const Node* canvasNode_ = nullptr;
    std::uint64_t canvasFoundAt_ = 0;
    // The factor and the screen and fields it was worked out from: every layout asks for it.
    using FactorInputs = std::tuple<int, int, Vec2, float, Vec2>;
    mutable std::optional<std::pair<FactorInputs, float>> factor_;
};

// Alpha, interaction and touch for a subtree.
class CanvasGroup final : public Cloneable<CanvasGroup> {
  public:
    // Set through the setters (or call World::Touch) so that the picture is redrawn.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    void SetInteractable(bool value);
    void SetBlocksRaycasts(bool value);

    // Products and conjunctions over the groups from the node up.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);
    // Moves when a group's fields differ from when this was last asked. While it and the world's
    // structure revision stay, the answers above stay too, however the fields were set.
    static std::uint64_t FieldsRevision();

    ~CanvasGroup() override;

  protected:
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    friend class Canvas;
    using Fields = std::tuple<float, bool, bool, bool>;
    Fields Current() const { return {alpha, interactable, blocksRaycasts, ignoreParentGroups}; }
    Fields seen_{};
    Fields asked_{};
};

// Clips the drawing and the touch of its subtree to its rectangle.
class RectMask : public Cloneable<RectMask> {
  public:
    // Screen rectangle of the mask in pixels (its corners' bounding box).
    Rect ScreenRect() const;
};

}  // namespace pk
