/*
 * Queues pointer, scroll, text and key input and delivers it to handlers on the scene's nodes. The
 * input methods only append to a queue; Dispatch drains it in arrival order, and Apply hands
 * pointer entries to a PointerRouter, which works on the lasting Pointer record of that id, and
 * text and keys to the focused handler. The router finds the topmost graphic by walking DrawOrder
 * backwards, then climbs from its node to the nearest component with the wanted handler.
 * RaycastAll, Raycast and Reachable rest on the same hit test.
 */
#include "platform/scene/EventSystem.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"

namespace pk {
namespace {

// Pointer kinds first: they carry a position.
enum class InputKind { Down, Move, Up, Scroll, Text, Editing, KeyDown, KeyUp, Back };

// Which fields count depends on the kind: pointer kinds use position and pointerId, Scroll adds
// delta, Text and Editing fill text. Editing carries its cursor in key.
struct Input {
    InputKind kind;
    Vec2 position{0};
    Vec2 delta{0};
    int pointerId = 0;
    int key = 0;
    std::string text;
};

// Press state kept between events for one pointer id. Nodes are held weakly because a handler may
// destroy them between the down and the up.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // Holds for the whole press, even if the block ends before the release: such a press sends no
    // drag, up or click.
    bool pressWhileBlocked = false;
    Weak<Node> pressHit;  // the node hit by the down
    Weak<Node> pressed;   // the node whose handler took the down (or would take the click)
    Weak<Node> clickNode;
    Weak<Node> dragNode;
    Weak<Node> hovered;
    Weak<Node> hit;  // under the pointer at the last event
    std::optional<Vec3> worldPoint;
    const Camera* camera = nullptr;
};

// The nearest node from `start` up whose live component implements H.
template <class H>
std::pair<Node*, H*> FindHandler(Node* start) {
    // A null start gives a pair of nulls, so callers can pass the result of a missed raycast as it
    // is. The climb stops at the first match: nodes further up do not get the event as well.
    for (Node* n = start; n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component& c = n->ComponentAt(i);
            if (!c.IsActiveAndEnabled() || c.IsDestroying()) continue;
            // H is a handler interface beside Component, so only a dynamic_cast on the live object
            // can find it. With two matches on one node, the first in component order wins.
            if (auto* h = dynamic_cast<H*>(&c)) return {n, h};
        }
    }
    return {nullptr, nullptr};
}

// The label is passed as a callable, so its string is formatted only when RunGuarded asks for it.
template <class F>
void Deliver(const char* what, F&& call) {
    RunGuarded(call, [what] { return fmt::format("[Input] {} handler", what); });
}

// Without a camera, world units are pixels: the ray starts far behind the canvas at the same x and
// y and runs along +z, so a flat node is hit exactly under the pointer.
Ray RayThrough(const Camera* camera, Vec2 screen) {
    if (camera) return camera->ScreenPointToRay(screen);
    return {{screen.x, screen.y, -1e6f}, {0, 0, 1}};
}

// Edges count as inside: in an 800 by 600 window, (800, 600) is still on screen.
bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::Width()) &&
           p.y <= static_cast<float>(Screen::Height());
}

}  // namespace

struct EventSystem::Impl {
    std::vector<Input> queue;
    std::vector<Input> applying;
    std::vector<Pointer> pointers;
    TextInputHandler* focus = nullptr;
    std::weak_ptr<const bool> focusOwner;
    bool focusOwned = false;
    std::vector<int> held;
    std::vector<int> pressedThisFrame;
    Vec2 lastPosition{0};

    // Makes the record at the first event of an id. Adding one may move the vector's storage, so a
    // returned reference must not be kept while another id can be added.
    Pointer& PointerFor(int id) {
        for (auto& p : pointers)
            if (p.id == id) return p;
        pointers.push_back({});
        pointers.back().id = id;
        return pointers.back();
    }
    // Returns the focused handler, or null once its owner's lifetime has ended. The dead pointer
    // is cleared here, before anyone can call through it.
    TextInputHandler* LiveFocus() {
        if (!focus) return nullptr;
        // A handler set without an owner has an empty focusOwner too; without this flag it would
        // be taken for one whose owner is gone.
        if (focusOwned) {
            auto alive = focusOwner.lock();
            if (!alive || !*alive) focus = nullptr;
        }
        return focus;
    }
};

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

// Impl is complete only in this file, so the constructor and destructor that make and free it must
// be defined here.
EventSystem::EventSystem() : impl_(std::make_unique<Impl>()) {}
EventSystem::~EventSystem() = default;

void EventSystem::PointerDown(Vec2 position, int pointerId) {
    impl_->queue.push_back({InputKind::Down, position, {}, pointerId});
}
void EventSystem::PointerMove(Vec2 position, int pointerId) {
    impl_->queue.push_back({InputKind::Move, position, {}, pointerId});
}
void EventSystem::PointerUp(Vec2 position, int pointerId) {
    impl_->queue.push_back({InputKind::Up, position, {}, pointerId});
}
void EventSystem::Scroll(Vec2 position, Vec2 delta) {
    impl_->queue.push_back({InputKind::Scroll, position, delta});
}
void EventSystem::TextInput(std::string utf8) {
    impl_->queue.push_back({InputKind::Text, {}, {}, 0, 0, std::move(utf8)});
}
void EventSystem::TextEditing(std::string composition, int cursor) {
    impl_->queue.push_back({InputKind::Editing, {}, {}, 0, cursor, std::move(composition)});
}
void EventSystem::KeyDown(int key) {
    impl_->queue.push_back({InputKind::KeyDown, {}, {}, 0, key});
}
void EventSystem::KeyUp(int key) {
    impl_->queue.push_back({InputKind::KeyUp, {}, {}, 0, key});
}
void EventSystem::Back() {
    impl_->queue.push_back({InputKind::Back});
}

namespace {

// Every active filter on the hit node itself must agree; one refusal lets the ray go on to the
// graphic below. Filters on parent nodes are not asked.
bool FilterLets(const Node& node, Vec2 screen, const Camera* camera) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& c = node.ComponentAt(i);
        if (!c.IsActiveAndEnabled() || c.IsDestroying()) continue;
        if (auto* filter = dynamic_cast<const RaycastFilter*>(&c))
            if (!filter->IsRaycastLocationValid(screen, camera)) return false;
    }
    return true;
}

// Tests run from cheap to costly, and the first failure ends them. The item's visible and
// interactable flags are not consulted: a transparent or non-interactable graphic still takes the
// hit and covers what lies below it.
std::optional<RaycastHit> HitItem(const DrawItem& item, const Ray& ray, Vec2 screen) {
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) return std::nullopt;
    if (item.clipped && !item.clip.Contains(screen)) return std::nullopt;
    const Mat4& world = *item.world;
    const Vec3 normal = glm::cross(Vec3(world[0]), Vec3(world[1]));
    // A node scaled to nothing has no plane to hit and no usable inverse. With both axes scaled to
    // 0.000001 the normal's squared length is 1e-24, so it is left out; at 0.001 it is 1e-12 and
    // passes.
    if (glm::dot(normal, normal) < 1e-20f) return std::nullopt;
    const auto point = ray.Intersect(Vec3(world[3]), glm::normalize(normal));
    if (!point) return std::nullopt;
    if (item.graphic->cullBackFace && FacesAway(world, item.camera)) return std::nullopt;
    // The hit point lies in the plane of the node's x and y axes, so its local z is about 0 and
    // dropping it loses nothing.
    const Vec2 local(glm::inverse(world) * Vec4(*point, 1));
    if (!item.graphic->HitTest(local) || !FilterLets(*item.node, screen, item.camera)) return std::nullopt;
    return RaycastHit{item.graphic, *point, local, item.camera};
}

// Visits hits from the topmost down until the visitor returns false.
template <class F>
void ForEachHit(Vec2 screen, F&& visit) {
    // Canvases and items are stored bottom to top, so both loops run in reverse to meet the
    // topmost first.
    const DrawOrder& order = DrawOrder::Current();
    const auto& canvases = order.Canvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        // One ray serves the whole canvas, since its items share its camera.
        const Ray ray = RayThrough(c->camera, screen);
        const auto items = order.Items(*c);
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (auto hit = HitItem(*it, ray, screen))
                if (!visit(*hit)) return;
    }
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 position) const {
    std::vector<RaycastHit> hits;
    ForEachHit(position, [&hits](const RaycastHit& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

std::optional<RaycastHit> EventSystem::Raycast(Vec2 position) const {
    std::optional<RaycastHit> first;
    ForEachHit(position, [&first](const RaycastHit& hit) {
        first = hit;
        return false;
    });
    return first;
}

// Projects the centre of the node's rectangle to the screen. Gives nothing when the node is under
// no canvas, behind the camera or off screen.
std::optional<Vec2> EventSystem::ScreenCenter(const Node& node) const {
    const auto* canvas = node.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    const Camera* camera = canvas->ProjectingCamera();
    const Vec3 centre = node.TransformPoint(Vec3(node.LocalRect().Center(), 0));
    // A point behind the camera can still project to plausible screen coordinates, so depth is
    // checked before they are used.
    if (camera && camera->WorldToScreenPoint(centre).z <= 0) return std::nullopt;
    const Vec2 screen = RectUtility::WorldToScreenPoint(camera, centre);
    if (!OnScreen(screen)) return std::nullopt;
    return screen;
}

// Asks whether a tap at the node's centre would land on it. A node covered only at its centre
// counts as unreachable, even if its edges are free.
bool EventSystem::Reachable(const Node& node) const {
    if (Blocked() || !node.ActiveInHierarchy() || node.IsDestroying()) return false;
    if (!CanvasGroup::InteractableAt(node)) return false;
    const auto centre = ScreenCenter(node);
    if (!centre) return false;
    const auto hit = Raycast(*centre);
    // The topmost graphic may belong to a child, such as a label on a button.
    return hit && hit->graphic->GetNode().IsChildOf(node);
}

namespace {

// Turns one pointer's events into handler calls. It is made anew for each event; what must last
// between events is in the Pointer it refers to.
class PointerRouter {
  public:
    PointerRouter(const EventSystem& system, Pointer& pointer) : system_(system), p_(pointer) {}

    void Down(Vec2 position) {
        if (p_.down) {  // the window lost the last release: end that press without a click
            p_.eligibleForClick = false;
            Up(p_.position);
        }
        p_.position = p_.pressPosition = position;
        p_.down = true;
        p_.dragging = false;
        p_.eligibleForClick = true;
        p_.pressWhileBlocked = system_.Blocked();
        // The node references stay empty, as the last Up left them, and pressWhileBlocked makes
        // Move and Up skip their handlers.
        if (p_.pressWhileBlocked) return;
        Node* hit = HitNode(position);
        Hover(hit);
        p_.pressHit.Reset(hit);
        p_.clickNode.Reset(FindHandler<PointerClickHandler>(hit).first);
        // A node that handles the drag itself is preferred; one that only wants the beginning is
        // the fallback.
        Node* drag = FindHandler<DragHandler>(hit).first;
        p_.dragNode.Reset(drag ? drag : FindHandler<BeginDragHandler>(hit).first);
        auto [downNode, down] = FindHandler<PointerDownHandler>(hit);
        p_.pressed.Reset(downNode ? downNode : p_.clickNode.Get());
        PointerEvent event = Event({});
        if (down) Deliver("pointer down", [&] { down->OnPointerDown(event); });
    }

    void Move(Vec2 position) {
        // Taken before the position is overwritten. Blocked moves update the position too, so the
        // first delta after a block does not jump.
        const Vec2 delta = position - p_.position;
        p_.position = position;
        if (system_.Blocked() || (p_.down && p_.pressWhileBlocked)) return;
        Hover(HitNode(position));
        if (!p_.down) return;
        Node* drag = p_.dragNode.Get();
        // Measures the straight distance from the press, not the path travelled. With a threshold
        // of 10, a press at (100, 100) starts dragging at (106, 108), and from then on it can no
        // longer click.
        if (drag && !p_.dragging && glm::length(position - p_.pressPosition) >= system_.dragThreshold) {
            p_.dragging = true;
            p_.eligibleForClick = false;
            PointerEvent event = Event(delta);
            if (auto* h = FindHandler<BeginDragHandler>(drag).second)
                Deliver("begin drag", [&] { h->OnBeginDrag(event); });
        }
        // The move that begins the drag also sends the first OnDrag, with the same delta.
        if (p_.dragging && drag) {
            PointerEvent event = Event(delta);
            if (auto* h = FindHandler<DragHandler>(drag).second) Deliver("drag", [&] { h->OnDrag(event); });
        }
    }

    // While input is blocked a press still ends (up, end of drag) but never clicks.
    void Up(Vec2 position) {
        if (!p_.down) return;
        const Vec2 delta = position - p_.position;
        p_.position = position;
        p_.down = false;
        // Must run before the resets below: it reads the press nodes and the dragging flag.
        if (!p_.pressWhileBlocked) Release(position, delta);
        p_.dragging = false;
        p_.pressHit.Reset();
        p_.pressed.Reset();
        p_.clickNode.Reset();
        p_.dragNode.Reset();
        if (p_.id != 0) Hover(nullptr);  // a finger leaves the glass; the mouse stays
    }

    void Scroll(Vec2 position, Vec2 delta) {
        p_.position = position;
        if (system_.Blocked()) return;
        auto handler = FindHandler<ScrollHandler>(HitNode(position)).second;
        PointerEvent event = Event({});
        event.scrollDelta = delta;
        if (handler) Deliver("scroll", [&] { handler->OnScroll(event); });
    }

  private:
    // Also stores the hit, camera and world point in the pointer. Event copies them, so call this
    // first or the event describes the previous hit.
    Node* HitNode(Vec2 position) {
        auto hit = system_.Raycast(position);
        Node* node = hit ? &hit->graphic->GetNode() : nullptr;
        p_.camera = hit ? hit->camera : nullptr;
        p_.hit.Reset(node);
        p_.worldPoint = hit ? std::optional<Vec3>(hit->worldPoint) : std::nullopt;
        return node;
    }

    PointerEvent Event(Vec2 delta) const {
        PointerEvent event;
        event.pointerId = p_.id;
        event.position = p_.position;
        event.delta = delta;
        event.pressPosition = p_.pressPosition;
        event.dragging = p_.dragging;
        event.eligibleForClick = p_.eligibleForClick;
        event.pressed = p_.pressed;
        // Set only while a drag is running, so a press on a draggable node that has not passed the
        // threshold reports nothing dragged.
        event.dragged = p_.dragging ? p_.dragNode : Weak<Node>{};
        event.camera = p_.camera;
        event.hit = p_.hit;
        event.worldPoint = p_.worldPoint;
        return event;
    }

    // Sends up, click and end of drag in that order. The up goes to the handler above the node
    // that was pressed, wherever the pointer is now.
    void Release(Vec2 position, Vec2 delta) {
        Node* over = HitNode(position);
        PointerEvent event = Event(delta);
        if (auto* up = FindHandler<PointerUpHandler>(p_.pressHit.Get()).second)
            Deliver("pointer up", [&] { up->OnPointerUp(event); });
        Node* click = p_.clickNode.Get();
        // The release must climb to the same click node as the press. Pressing a button's label
        // and releasing on its icon clicks; sliding off to another button does not. Blocked is
        // asked again because the up handler may have pushed a block.
        if (click && p_.eligibleForClick && !system_.Blocked() &&
            FindHandler<PointerClickHandler>(over).first == click) {
            if (auto* h = FindHandler<PointerClickHandler>(click).second)
                Deliver("click", [&] { h->OnPointerClick(event); });
        }
        if (p_.dragging)
            if (Node* drag = p_.dragNode.Get())
                if (auto* h = FindHandler<EndDragHandler>(drag).second)
                    Deliver("end drag", [&] { h->OnEndDrag(event); });
    }

    // Enter and exit go to the nearest handler of each kind, and only when it changes.
    void Hover(Node* now) {
        // Moving between two children of one handler's node changes the hovered node but sends
        // nothing, since both climb to the same handler.
        Node* before = p_.hovered.Get();
        if (before == now) return;
        p_.hovered.Reset(now);
        PointerEvent event = Event({});
        auto [exitNode, exit] = FindHandler<PointerExitHandler>(before);
        if (exit && exitNode != FindHandler<PointerExitHandler>(now).first)
            Deliver("pointer exit", [&] { exit->OnPointerExit(event); });
        auto [enterNode, enter] = FindHandler<PointerEnterHandler>(now);
        if (enter && enterNode != FindHandler<PointerEnterHandler>(before).first)
            Deliver("pointer enter", [&] { enter->OnPointerEnter(event); });
    }

    const EventSystem& system_;
    Pointer& p_;
};

}  // namespace

void EventSystem::Dispatch() {
    impl_->pressedThisFrame.clear();
    // Input queued by a handler during the loop lands in the other vector and waits for the next
    // Dispatch, so the loop never walks a vector that grows. Swapping also keeps both buffers'
    // storage for reuse.
    std::swap(impl_->applying, impl_->queue);
    for (Input& input : impl_->applying) Apply(&input);
    impl_->applying.clear();
}

Vec2 EventSystem::LastPointerPosition() const {
    return impl_->lastPosition;
}

bool EventSystem::AnyPointerDown() const {
    return std::any_of(impl_->pointers.begin(), impl_->pointers.end(),
                       [](const Pointer& p) { return p.down; });
}

// Input is local to this file, so the parameter is untyped; it must point to an Input.
void EventSystem::Apply(const void* raw) {
    const Input& input = *static_cast<const Input*>(raw);
    // Relies on the order of InputKind: a new kind with a position must stand before Text.
    if (input.kind <= InputKind::Scroll) impl_->lastPosition = input.position;
    switch (input.kind) {
        case InputKind::Down:
            PointerRouter(*this, impl_->PointerFor(input.pointerId)).Down(input.position);
            break;
        case InputKind::Move:
            PointerRouter(*this, impl_->PointerFor(input.pointerId)).Move(input.position);
            break;
        case InputKind::Up:
            PointerRouter(*this, impl_->PointerFor(input.pointerId)).Up(input.position);
            break;
        case InputKind::Scroll:
            PointerRouter(*this, impl_->PointerFor(input.pointerId)).Scroll(input.position, input.delta);
            break;
        case InputKind::Text:
            if (auto* focus = impl_->LiveFocus()) Deliver("text", [&] { focus->OnTextInput(input.text); });
            break;
        case InputKind::Editing:
            if (auto* focus = impl_->LiveFocus())
                Deliver("composition", [&] { focus->OnTextEditing(input.text, input.key); });
            break;
        case InputKind::KeyDown:
            // A repeated KeyDown is held once but counts as pressed again and reaches the focus
            // again. Both lists are kept even when nothing has the focus, and input blocks do not
            // apply to keys.
            if (!KeyHeld(input.key)) impl_->held.push_back(input.key);
            impl_->pressedThisFrame.push_back(input.key);
            if (auto* focus = impl_->LiveFocus()) Deliver("key", [&] { focus->OnKey(input.key); });
            break;
        case InputKind::KeyUp:
            std::erase(impl_->held, input.key);
            break;
        case InputKind::Back:
            Deliver("back", [&] { onBack.Invoke(); });
            break;
    }
}

// Blocks are counted, so nested users each push and pop their own and input returns with the last
// pop.
void EventSystem::PushBlock() {
    ++blockCount_;
}
void EventSystem::PopBlock() {
    if (blockCount_ == 0) {
        log::Warn("[Input] input block popped more often than pushed");
        return;
    }
    --blockCount_;
}

// With an owner, the focus ends with that lifetime. Without one nothing watches the handler, so
// the caller must clear the focus before the handler is destroyed.
void EventSystem::SetFocus(TextInputHandler* handler, const Lifetime* owner) {
    impl_->focus = handler;
    impl_->focusOwned = owner != nullptr;
    impl_->focusOwner = owner ? owner->Watch() : std::weak_ptr<const bool>{};
}

TextInputHandler* EventSystem::Focus() const {
    return impl_->LiveFocus();
}

bool EventSystem::KeyHeld(int key) const {
    return std::find(impl_->held.begin(), impl_->held.end(), key) != impl_->held.end();
}
// True from the Dispatch that applied the key until the next Dispatch begins, even if the key was
// released in between.
bool EventSystem::KeyPressedThisFrame(int key) const {
    return std::find(impl_->pressedThisFrame.begin(), impl_->pressedThisFrame.end(), key) !=
           impl_->pressedThisFrame.end();
}

// Drops the state without calling handlers: a press or drag in progress gets no up or end of drag.
void EventSystem::Reset() {
    impl_->queue.clear();
    impl_->pointers.clear();
    impl_->focus = nullptr;
    impl_->held.clear();
    impl_->pressedThisFrame.clear();
    blockCount_ = 0;
}

}  // namespace pk
