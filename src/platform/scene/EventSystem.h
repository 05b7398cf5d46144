#pragma once
// Touch and mouse input. A finger (or the left mouse button) goes down on the topmost graphic
// that is a raycast target, under groups that block raycasts, inside its masks. The press is
// captured: move, drag and up go to the node that took the down. A drag starts once the finger
// has moved past the drag threshold. Handlers are found on the hit node's components, then up its
// parents, as for any of the interfaces below.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/core/Weak.h"

namespace pk {

class Node;
class Graphic;
class Camera;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // pixels, y up
    Vec2 delta;          // since the last event
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;
    bool dragging = false;
    bool eligibleForClick = false;
    Weak<Node> pressed;  // the node whose handler took the down
    Weak<Node> dragged;
    const Camera* camera = nullptr;  // the camera of the hit canvas
    Weak<Node> hit;                  // the node under the pointer now (topmost raycast target)
    std::optional<Vec3> worldPoint;  // where the pointer meets that node's plane
    bool used = false;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};
// Keyboard focus (input fields): text arrives as UTF-8, composed input as it is being composed.
class TextInputHandler {
  public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnTextEditing(const std::string& composition, int cursor) = 0;
    virtual void OnKey(int key) = 0;  // Key values below
};

enum class Key { Backspace = 8, Enter = 13, Escape = 27, Left = 1000, Right, Home, End, Delete, F1 = 1100 };

struct RaycastHit {
    Graphic* graphic;
    Vec3 worldPoint;
    Vec2 localPoint;
    const Camera* camera;
};

class EventSystem {
  public:
    static EventSystem& Instance();

    // Pixels the finger must travel before a drag starts.
    float dragThreshold = 10;

    // Input from the window or the driver, applied at the start of the next frame.
    void PointerDown(Vec2 position, int pointerId = 0);
    void PointerMove(Vec2 position, int pointerId = 0);
    void PointerUp(Vec2 position, int pointerId = 0);
    void Scroll(Vec2 position, Vec2 delta);
    void TextInput(std::string utf8);
    void TextEditing(std::string composition, int cursor);
    void KeyDown(int key);
    void KeyUp(int key);
    // The back key: the window sends Esc here, not to KeyDown.
    void Back();
    Signal<> onBack;

    // Where the pointer that moved last stands (pixels, y up), as of the last dispatch, and whether
    // any pointer is down; what a held card follows each frame.
    Vec2 LastPointerPosition() const;
    bool AnyPointerDown() const;

    // Applies queued input; called by the world at the start of a frame.
    void Dispatch();

    // Topmost first. Graphics under a group that does not block raycasts, outside their masks,
    // or showing their back with cullBackFace are not hit.
    std::vector<RaycastHit> RaycastAll(Vec2 position) const;
    std::optional<RaycastHit> Raycast(Vec2 position) const;
    // True when a press at the node's visible centre would reach the node or one of its children:
    // false when the node is inactive, off screen, covered, clipped, under a group that is not
    // interactable or does not block raycasts, or while input is blocked.
    bool Reachable(const Node& node) const;
    // The screen point a finger would press for the node (its rectangle's centre), if on screen.
    std::optional<Vec2> ScreenCenter(const Node& node) const;

    // While above zero no pointer input reaches any node (input blocks of uninterruptible phases).
    void PushBlock();
    void PopBlock();
    bool Blocked() const { return blockCount_ > 0; }

    // Keyboard text goes to the handler until focus moves or its owner is gone (nullptr: nobody).
    void SetFocus(TextInputHandler* handler, const Lifetime* owner);
    TextInputHandler* Focus() const;
    bool KeyHeld(int key) const;
    bool KeyPressedThisFrame(int key) const;

    // Drops queued input, presses, focus, keys and blocks (tests, scene resets).
    void Reset();

  private:
    EventSystem();
    ~EventSystem();
    void Apply(const void* input);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int blockCount_ = 0;
};

}  // namespace pk
