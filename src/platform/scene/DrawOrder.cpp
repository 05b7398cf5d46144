#include "platform/scene/DrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {

struct DrawOrder::Walk {
    long group = -1;
    const Camera* camera = nullptr;
    float pixelsPerUnit = 1;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

const DrawOrder& DrawOrder::Current() {
    static DrawOrder order;
    Canvas::LayoutRoots();
    const World& world = World::Instance();
    if (order.structure_ != world.StructureRevision())
        order.Rebuild();
    else if (order.revision_ != world.Revision())
        order.Refresh();
    return order;
}

// A node that changed how it draws was stamped since (World::TouchNode): the others' items, their
// matrices made when they were last read, stand as they are. So do the masks' rectangles: a move
// of a mask, of a node above it or of its camera stamps its node too, and a new window size or
// camera lens builds the order anew.
void DrawOrder::Refresh() {
    const std::uint64_t read = revision_;
    revision_ = World::Instance().Revision();
    for (const Mask& mask : masks_)
        if (mask.mask->GetNode().ChangedAt() > read && !(mask.mask->ScreenRect() == mask.rect)) {
            Rebuild();
            return;
        }
    const std::size_t from = changes_.size();
    if (World::Instance().TakeTouchedNodes(touched_)) {
        ReadTouchedNodes(read);
    } else {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].node->ChangedAt() > read) ReadItem(items_[i], i);
    }
    std::sort(changes_.begin() + static_cast<std::ptrdiff_t>(from), changes_.end());
    // Kept for a few frames of changes: a reader that comes later reads every item.
    constexpr std::size_t kMostChanges = 2048;
    if (changes_.size() > kMostChanges) {
        const auto cut = changes_.begin() + static_cast<std::ptrdiff_t>(changes_.size() / 2);
        changesFrom_ = cut->first;
        changes_.erase(changes_.begin(),
                       std::upper_bound(changes_.begin(), changes_.end(), std::pair{changesFrom_, SIZE_MAX}));
    }
}

// Only the nodes stamped since the last read: a still screen changes a few of its items a frame.
void DrawOrder::ReadTouchedNodes(std::uint64_t read) {
    // Made at the first refresh after a walk: a scene that changes its structure in every frame
    // never asks.
    if (byNode_.empty()) {
        for (std::size_t i = 0; i < items_.size(); ++i) byNode_.emplace_back(items_[i].node, i);
        std::sort(byNode_.begin(), byNode_.end());
    }
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    for (const Node* node : touched_) {
        if (node->ChangedAt() <= read) continue;
        auto at = std::lower_bound(byNode_.begin(), byNode_.end(), std::pair{node, std::size_t{0}});
        for (; at != byNode_.end() && at->first == node; ++at) ReadItem(items_[at->second], at->second);
    }
}

void DrawOrder::ReadItem(DrawItem& item, std::size_t index) {
    item.world = &item.node->LocalToWorld();
    item.color = item.graphic->Tint();
    item.color.a *= item.groupAlpha;
    item.visible = item.color.a > 0;
    changes_.emplace_back(item.node->ChangedAt(), index);
}

bool DrawOrder::ItemsChangedSince(std::uint64_t revision, std::vector<std::size_t>& items) const {
    items.clear();
    if (structure_ == 0 || revision < changesFrom_) return false;
    for (auto at = std::upper_bound(changes_.begin(), changes_.end(), std::pair{revision, SIZE_MAX});
         at != changes_.end(); ++at)
        items.push_back(at->second);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return true;
}

void DrawOrder::Rebuild() {
    World& world = World::Instance();
    revision_ = world.Revision();
    structure_ = world.StructureRevision();
    groupCount_ = 0;
    open_.clear();
    masks_.clear();
    for (std::size_t s = 0; s < world.SceneCount(); ++s) {
        Scene& scene = world.SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) Visit(scene.Root(r), Walk{});
    }
    std::stable_sort(open_.begin(), open_.end(),
                     [](const DrawCanvas& a, const DrawCanvas& b) { return a.sortKey < b.sortKey; });
    canvases_.clear();
    items_.clear();
    for (DrawCanvas canvas : open_) {
        auto& group = groups_[canvas.first];
        canvas.first = items_.size();
        canvas.count = group.size();
        items_.insert(items_.end(), group.begin(), group.end());
        canvases_.push_back(canvas);
    }
    byNode_.clear();
    // Every item was read now; the nodes stamped before may be gone.
    world.TakeTouchedNodes(touched_);
    touched_.clear();
    changes_.clear();
    changesFrom_ = revision_;
}

std::size_t DrawOrder::OpenGroup(Canvas& canvas) {
    const std::size_t index = groupCount_++;
    if (groups_.size() <= index) groups_.emplace_back();
    groups_[index].clear();
    open_.push_back({&canvas, canvas.ProjectingCamera(), canvas.SortKey(), index, 0});
    return index;
}

namespace {

// What the walk does with a component. Found once per type: the walk meets every component of
// the scene each time the picture changes, and a chain of casts for each was a fifth of a
// match frame's work.
struct Role {
    enum class Kind : std::uint8_t { Other, Canvas, Group, Mask } kind;
    bool graphic;
};

const Role& RoleOf(Component& c) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const std::type_info* type = &typeid(c);
    auto found = roles.find(type);
    if (found == roles.end()) {
        Role role{Role::Kind::Other, dynamic_cast<Graphic*>(&c) != nullptr};
        if (dynamic_cast<Canvas*>(&c))
            role.kind = Role::Kind::Canvas;
        else if (dynamic_cast<CanvasGroup*>(&c))
            role.kind = Role::Kind::Group;
        else if (dynamic_cast<RectMask*>(&c))
            role.kind = Role::Kind::Mask;
        found = roles.emplace(type, role).first;
    }
    return found->second;
}

}  // namespace

void DrawOrder::Visit(Node& node, Walk walk) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
    const std::size_t count = node.ComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = node.ComponentAt(i);
        if (!c.IsActiveAndEnabled() || c.IsDestroying()) continue;
        const Role::Kind kind = RoleOf(c).kind;
        if (kind == Role::Kind::Canvas) {
            auto* canvas = static_cast<Canvas*>(&c);
            const bool root = canvas->IsRoot();
            if (root) walk = Walk{};
            if (root || canvas->overrideSorting) {
                walk.group = static_cast<long>(OpenGroup(*canvas));
                walk.camera = canvas->ProjectingCamera();
                walk.pixelsPerUnit = canvas->ScaleFactor();
            }
        } else if (kind == Role::Kind::Group) {
            auto* group = static_cast<CanvasGroup*>(&c);
            if (group->ignoreParentGroups) {
                walk.alpha = group->alpha;
                walk.interactable = group->interactable;
                walk.blocksRaycasts = group->blocksRaycasts;
            } else {
                walk.alpha *= group->alpha;
                walk.interactable = walk.interactable && group->interactable;
                walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (kind == Role::Kind::Mask) {
            const auto* mask = static_cast<RectMask*>(&c);
            const Rect rect = mask->ScreenRect();
            masks_.push_back({mask, rect});
            walk.clip = walk.clipped ? walk.clip.Intersection(rect) : rect;
            walk.clipped = true;
        }
    }
    if (walk.group >= 0) {
        for (std::size_t i = 0; i < count; ++i) {
            Component& c = node.ComponentAt(i);
            if (!RoleOf(c).graphic) continue;
            auto* graphic = static_cast<Graphic*>(&c);
            if (!graphic->IsActiveAndEnabled() || graphic->IsDestroying()) continue;
            DrawItem item;
            item.graphic = graphic;
            item.node = &node;
            item.world = &node.LocalToWorld();
            item.color = graphic->Tint();
            item.color.a *= walk.alpha;
            item.groupAlpha = walk.alpha;
            item.camera = walk.camera;
            item.clipped = walk.clipped;
            item.clip = walk.clip;
            item.meshContext.pixelsPerUnit = walk.pixelsPerUnit;
            item.visible = item.color.a > 0;
            item.interactable = walk.interactable;
            item.blocksRaycasts = walk.blocksRaycasts;
            groups_[static_cast<std::size_t>(walk.group)].push_back(item);
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), walk);
}

bool FacesAway(const Mat4& world, const Camera* camera) {
    const Vec3 normal = glm::cross(Vec3(world[0]), Vec3(world[1]));  // +z of an unmirrored node
    Vec3 view(0, 0, 1);
    if (camera && !camera->orthographic)
        view = Vec3(world[3]) - camera->GetNode().WorldPosition();
    else if (camera)
        view = camera->GetNode().Forward();
    return glm::dot(normal, view) < 0;
}

}  // namespace pk
