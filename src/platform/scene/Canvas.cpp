/*
 * Keeps lists of the active canvases and groups, places root canvases for the window or their
 * camera, and answers sorting, scale and group questions by walking up the node tree. LayoutRoots
 * compares each listed object's fields with those it remembered, lays out the roots and touches
 * the world once if anything differed, which catches fields written without a setter. Layout takes
 * its factor from the scaler on the canvas's node and skips work while its inputs stand. Results
 * of tree searches are reused until the world's structure revision moves.
 */
#include "platform/scene/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

// The pointers are not owned; deactivation and the destructor both take them out.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::vector<CanvasGroup*>& Groups() {
    static std::vector<CanvasGroup*> groups;
    return groups;
}

template <class T>
bool Refresh(T& seen, const T& now) {
    if (seen == now) return false;
    seen = now;
    return true;
}

constexpr int kLayerCount = static_cast<int>(std::size(Canvas::kLayers));

// Nothing derives from Canvas, so its exact type tells one apart without a cast through the
// hierarchy: this walk runs for every canvas several times a frame.
Canvas* CanvasOn(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        // A canvas waiting for destruction is passed over although it is still attached to the
        // node.
        if (typeid(c) == typeid(Canvas) && !c.IsDestroying()) return static_cast<Canvas*>(&c);
    }
    return nullptr;
}

// Nor from CanvasScaler: a root canvas asks for its own at every layout.
const CanvasScaler* ScalerOn(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& c = node.ComponentAt(i);
        if (typeid(c) == typeid(CanvasScaler) && !c.IsDestroying())
            return static_cast<const CanvasScaler*>(&c);
    }
    return nullptr;
}

Canvas* ParentCanvas(const Canvas& canvas) {
    // The walk starts at the parent, so a canvas never finds itself. A disabled canvas above still
    // counts, as only destruction is checked.
    for (const Node* n = canvas.GetNode().Parent(); n; n = n->Parent())
        if (Canvas* found = CanvasOn(*n)) return found;
    return nullptr;
}

}  // namespace

int Canvas::LayerIndex(std::string_view layer) {
    for (int i = 0; i < kLayerCount; ++i)
        if (layer == kLayers[i]) return i;
    return -1;
}

void Canvas::SetSortingLayer(std::string layer) {
    // An unknown name is still stored and returned by SortingLayer; SortKey is what treats it as
    // layer 0.
    if (LayerIndex(layer) < 0) {
        log::Warn("[Canvas] unknown sorting layer '{}' on '{}'; drawing it as Default", layer,
                  GetNode().Path());
    }
    if (layer == sortingLayer_) return;
    sortingLayer_ = std::move(layer);
    World::Instance().Touch();
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    World::Instance().Touch();
}

long long Canvas::SortKey() const {
    const long long layer = std::max(0, LayerIndex(sortingLayer_));
    // Each layer spans 2^32 keys and the order is shifted to start at zero within it, so no order
    // can reach into another layer. Layer 2 with order -1 gives 8589934592 + 2147483647 =
    // 10737418239. Widening comes before the addition, which would overflow in int.
    return layer * (1LL << 32) + (static_cast<long long>(sortingOrder_) + (1LL << 31));
}

// Whether a canvas stands above this one and which scaler is on its node change only with the
// world's structure (a node moved, a component added or destroyed): found again after each change.
void Canvas::FindAround() const {
    const std::uint64_t structure = World::Instance().StructureRevision();
    if (around_.foundAt == structure) return;
    around_.root = ParentCanvas(*this) == nullptr;
    around_.scaler = ScalerOn(GetNode());
    around_.foundAt = structure;
}

bool Canvas::IsRoot() const {
    FindAround();
    return around_.root;
}

float Canvas::OwnFactor() const {
    FindAround();
    // Enabled is read on every call and not kept with the search, so switching the scaler takes
    // effect without a change of structure.
    return around_.scaler && around_.scaler->Enabled() ? around_.scaler->Factor() : 1.0f;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* up = ParentCanvas(*root)) root = up;
    return root;
}

Canvas& Canvas::SortingRoot() {
    Canvas* at = this;
    // Stops at the first canvas that sorts on its own, or at the root, whichever comes first going
    // up.
    while (!at->overrideSorting) {
        Canvas* up = ParentCanvas(*at);
        if (!up) break;
        at = up;
    }
    return *at;
}

float Canvas::ScaleFactor() const {
    // A nested canvas answers with its root's factor, whatever scaler sits on its own node. The
    // cast only serves to call RootCanvas, which modifies nothing.
    return const_cast<Canvas*>(this)->RootCanvas()->OwnFactor();
}

const Camera* Canvas::ProjectingCamera() const {
    return const_cast<Canvas*>(this)->RootCanvas()->RootCamera();
}

const Camera* Canvas::RootCamera() const {
    // Camera mode with no camera to be had also gives null, and Place then lays the canvas out as
    // an overlay.
    return mode == Mode::Camera ? camera.Get() : nullptr;
}

Canvas::Placed Canvas::PlacedFrom(float factor, Vec2 screen) const {
    const pk::Camera* cam = RootCamera();
    return {Fields(), factor, screen, GetNode().ChangedAt(), cam ? cam->GetNode().ChangedAt() : 0};
}

// Asked several times a frame: a root whose inputs and node are as the last layout left them is
// not worked again.
void Canvas::Layout() {
    if (!IsRoot()) return;
    const float factor = OwnFactor();
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (placed_ && *placed_ == PlacedFrom(factor, screen)) return;
    Place(factor, screen);
    // Worked out again after Place, because placing the node can move its change mark; the earlier
    // value would then never match and every call would place again.
    placed_ = PlacedFrom(factor, screen);
}

void Canvas::Place(float factor, Vec2 screen) {
    Node& node = GetNode();
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetPivot({0.5f, 0.5f});
    // The size is in design units: a 1920 by 1080 window at factor 0.5 gives 3840 by 2160, which
    // the scale set below brings back to the window.
    node.SetSizeDelta(screen / factor);
    const Camera* cam = RootCamera();
    if (!cam) {
        node.SetWorldRotation(Quat(1, 0, 0, 0));
        node.SetLocalScale(factor);
        node.SetWorldPosition(Vec3(screen * 0.5f, 0));
        return;
    }
    const Node& eye = cam->GetNode();
    const Quat rotation = eye.WorldRotation();
    // World height the camera sees at the canvas's plane. For a 60 degree view at distance 1000 it
    // is about 1154.7; in orthographic view the distance plays no part.
    const float visibleHeight = cam->orthographic
                                    ? 2 * cam->orthographicSize
                                    : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    node.SetWorldRotation(rotation);
    // Visible height over screen height is the world size of one pixel: 1154.7 / 1080 is about
    // 1.069 at factor 1, so a canvas 1080 units high fills the view exactly.
    node.SetLocalScale(factor * visibleHeight / screen.y);
    node.SetWorldPosition(eye.WorldPosition() + rotation * Vec3(0, 0, planeDistance));
}

Canvas::Seen Canvas::Fields() const {
    const pk::Camera* c = camera.Get();
    return {mode,
            c,
            planeDistance,
            overrideSorting,
            c ? c->fieldOfView : 0,
            c && c->orthographic,
            c ? c->orthographicSize : 0,
            c ? c->nearClip : 0,
            c ? c->farClip : 0};
}

void Canvas::LayoutRoots() {
    bool changed = false;
    auto& all = Registry();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Refresh stands left of the || so that it runs for every canvas; the other way round, the
        // first change would leave later ones unrecorded until another pass.
        changed = Refresh(all[i]->seen_, all[i]->Fields()) || changed;
        if (all[i]->IsRoot()) all[i]->Layout();
    }
    for (CanvasGroup* g : Groups()) changed = Refresh(g->seen_, g->Current()) || changed;
    if (changed) World::Instance().Touch();
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::OnActivate() {
    Registry().push_back(this);
    if (IsRoot()) Layout();
}

void Canvas::OnDeactivate() {
    std::erase(Registry(), this);
}

// A canvas freed without its hooks (a scene dropped outside the world) must not stay listed.
Canvas::~Canvas() {
    std::erase(Registry(), this);
}

float CanvasScaler::Factor() const {
    const FactorInputs inputs{Screen::Width(), Screen::Height(), referenceResolution, matchWidthOrHeight,
                              fitSize};
    if (factor_ && factor_->first == inputs) return factor_->second;
    const float w = static_cast<float>(Screen::Width()) / std::max(1.0f, referenceResolution.x);
    const float h = static_cast<float>(Screen::Height()) / std::max(1.0f, referenceResolution.y);
    // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
    // match 0.5 give factor 1, where a plain average would give 1.25.
    const float blend = std::lerp(std::log2(w), std::log2(h), std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
    float factor = std::exp2(blend);
    // These caps can only shrink the factor: a window 1280 wide with a fit width of 1600 allows at
    // most 0.8.
    if (fitSize.x > 0) factor = std::min(factor, static_cast<float>(Screen::Width()) / fitSize.x);
    if (fitSize.y > 0) factor = std::min(factor, static_cast<float>(Screen::Height()) / fitSize.y);
    factor_.emplace(inputs, factor);
    return factor;
}

void CanvasScaler::OnLateFrame() {
    const std::uint64_t structure = World::Instance().StructureRevision();
    // The node is compared as well because a copied scaler brings along the original's canvas
    // pointer and must search its own node.
    if (canvasNode_ != &GetNode() || canvasFoundAt_ != structure) {
        canvas_ = CanvasOn(GetNode());
        canvasNode_ = &GetNode();
        canvasFoundAt_ = structure;
    }
    if (canvas_) canvas_->Layout();
}

namespace {

template <class F>
void ForGroups(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            // Nothing derives from CanvasGroup either: every selectable asks this each frame.
            const Component& c = n->ComponentAt(i);
            if (typeid(c) != typeid(CanvasGroup)) continue;
            const auto* group = static_cast<const CanvasGroup*>(&c);
            // A skipped group has no say at all, so its ignoreParentGroups does not end the walk
            // either.
            if (!group->IsActiveAndEnabled() || group->IsDestroying()) continue;
            visit(*group);
            // Checked after the visit: the group that shuts out its parents still counts itself.
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

namespace {

template <class T>
void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    World::Instance().Touch();
}

}  // namespace

void CanvasGroup::OnActivate() {
    Groups().push_back(this);
    // Both memories start at the current fields, so activation alone is not reported as a field
    // change.
    seen_ = asked_ = Current();
}
void CanvasGroup::OnDeactivate() {
    std::erase(Groups(), this);
}
CanvasGroup::~CanvasGroup() {
    std::erase(Groups(), this);
}

void CanvasGroup::SetAlpha(float value) {
    Change(alpha, value);
}
void CanvasGroup::SetInteractable(bool value) {
    Change(interactable, value);
}
void CanvasGroup::SetBlocksRaycasts(bool value) {
    Change(blocksRaycasts, value);
}

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1;
    // Alphas multiply: 0.5 inside 0.8 gives 0.4, and a node under no group keeps 1.
    ForGroups(node, [&alpha](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool interactable = true;
    ForGroups(node, [&interactable](const CanvasGroup& g) { interactable = interactable && g.interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    ForGroups(node, [&blocks](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

std::uint64_t CanvasGroup::FieldsRevision() {
    static std::uint64_t revision = 0;
    bool changed = false;
    // Compares with asked_, not the seen_ that LayoutRoots updates, so neither reader hides a
    // change from the other. Several changed groups move the revision by one step.
    for (CanvasGroup* g : Groups()) changed = Refresh(g->asked_, g->Current()) || changed;
    if (changed) ++revision;
    return revision;
}

Rect RectMask::ScreenRect() const {
    return RectUtility::ScreenRect(GetNode());
}

}  // namespace pk
