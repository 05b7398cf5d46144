/*
 * Keeps the node tree: ownership, sibling order, activation, lookup by name and cloning. A node is
 * owned by its parent's child list or, as a root, by its scene's list, and moves between them by
 * Detach followed by a push. Links are set before RefreshActivation runs, because that call
 * reaches component hooks, which may look at or change the tree. Structural changes also touch the
 * world.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace pk {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go first, while this node's own components still exist; the implicit member order
    // would destroy the components first.
    children_.clear();
    components_.clear();
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

Scene* Node::OwnerScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

Node& Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ref.parent_ = this;
    ref.scene_ = nullptr;
    children_.push_back(std::move(child));
    World::Instance().Touch();
    ref.MarkTransformDirty();
    ref.RefreshActivation(activeInHierarchy_);
    return ref;
}

// The list that owns this node, or nullptr for a node with neither parent nor scene, such as a
// fresh clone.
std::vector<std::unique_ptr<Node>>* Node::SiblingList() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

std::unique_ptr<Node> Node::Detach() {
    auto* list = SiblingList();
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& n) { return n.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this node in the
    // middle of the call.
    std::unique_ptr<Node> owned = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == parent_ && (parent || scene_)) return;
    // IsChildOf counts the node itself, so making a node its own parent is refused here too.
    if (parent && parent->IsChildOf(*this)) {
        log::Error("[Scene] cannot move '{}' under its own subtree", Path());
        return;
    }
    // Read before Detach clears the links. A node in no scene has no root list to move to, so the
    // call then does nothing.
    Scene* scene = parent ? nullptr : OwnerScene();
    if (!parent && !scene) return;
    // A copy, since the pose has to be taken under the old parent and LocalToWorld returns a
    // reference.
    const Mat4 world = LocalToWorld();
    std::unique_ptr<Node> owned = Detach();
    if (!owned) {
        log::Error("[Scene] '{}' is owned outside the world; add it with AddChild", name_);
        return;
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    World::Instance().Touch();
    MarkTransformDirty();
    // The new local matrix is the inverse of the new parent's times the old world matrix. Under an
    // unrotated, unscaled parent at x = 100, a node that stood at x = 130 gets local x = 30.
    if (keepWorldPose) SetLocalMatrix(parent ? parent->WorldToLocal() * world : world);
    RefreshActivation(parent ? parent->activeInHierarchy_ : true);
}

// Splits a matrix into position, rotation and scale; a mirror goes to the axis that was mirrored
// before (x when none was), and shear is dropped.
void Node::SetLocalMatrix(const Mat4& m) {
    glm::mat3 axes(m);
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // Column lengths are never negative, so a mirror shows only in the determinant. Two mirrored
    // axes cancel out and come back as a rotation. When several old scales are negative, the last
    // axis is the one flipped.
    if (glm::determinant(axes) < 0) {
        int axis = 0;
        for (int i = 0; i < 3; ++i)
            if (localScale_[i] < 0) axis = i;
        scale[axis] = -scale[axis];
    }
    // The columns become unit length so that the quaternion comes from a rotation without scale.
    // An axis of zero scale is left alone to avoid dividing by zero.
    for (int i = 0; i < 3; ++i)
        if (scale[i] != 0) axes[i] /= scale[i];
    SetLocalScale(scale);
    SetLocalRotation(glm::normalize(glm::quat_cast(axes)));
    SetLocalPosition(Vec3(m[3]));
}

int Node::SiblingIndex() const {
    auto* list = SiblingList();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (!list || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    auto begin = list->begin();
    // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving 0 to 2
    // gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    World::Instance().Touch();
}

void Node::SetAsLastSibling() {
    if (auto* list = SiblingList()) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Takes one name per step: "panel/btn" looks for "panel" among the children, then "btn" below it.
// The first child of a matching name is followed without going back, so a later sibling of the
// same name is never tried. An empty path gives this node; inactive nodes are found too.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        at = next;
    }
    return const_cast<Node*>(at);
}

// Compares whole names from the end, climbing one parent per part: for "panel/btn" this node must
// be "btn" and its parent "panel".
bool Node::PathEndsWith(std::string_view tail) const {
    const Node* at = this;
    while (!tail.empty()) {
        if (!at) return false;
        const std::size_t slash = tail.rfind('/');
        const std::string_view part = slash == std::string_view::npos ? tail : tail.substr(slash + 1);
        if (at->name_ != part) return false;
        tail = slash == std::string_view::npos ? std::string_view{} : tail.substr(0, slash);
        at = at->parent_;
    }
    return true;
}

Node* Node::FindByTail(std::string_view tail) const {
    // The climb may pass above the node where the search began, so its ancestors can match the
    // front of the tail.
    if (PathEndsWith(tail)) return const_cast<Node*>(this);
    for (auto& child : children_)
        if (Node* found = child->FindByTail(tail)) return found;
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

bool Node::ActiveInHierarchy() const {
    return activeInHierarchy_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Instance().Touch();
    if (parent_)
        RefreshActivation(parent_->activeInHierarchy_);
    else
        RefreshActivation(scene_ != nullptr);
}

void Node::RefreshActivation(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroying_;
    // With no change here the subtree already agrees, so the walk stops: a child switched off by
    // its own flag shields everything below it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& world = World::Instance();
    world.Touch();
    // Hooks may add components or children, or flip this node again: index loops, live flag.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_)
            world.Activate(*components_[i]);
        else
            world.Deactivate(*components_[i]);
    }
    for (std::size_t i = 0; i < children_.size();) {
        Node* child = children_[i].get();
        child->RefreshActivation(activeInHierarchy_);
        // If a hook took the child at i out of the list, the next sibling has slid into i and must
        // not be skipped.
        if (i < children_.size() && children_[i].get() == child) ++i;  // else it moved away: same i
    }
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.node_ = this;
    // Stored and linked before activation, so that a hook can already find the component on its
    // node.
    components_.push_back(std::move(component));
    World::Instance().Touch();
    if (activeInHierarchy_) World::Instance().Activate(ref);
}

void Node::Destroy() {
    if (destroying_) return;
    // Set before queueing, so that a repeated call returns early and the node is queued once.
    destroying_ = true;
    World::Instance().QueueDestroy(*this);
}

std::unique_ptr<Node> Node::Clone() const {
    CloneMap map;
    std::vector<Component*> copies;
    std::unique_ptr<Node> copy = CloneInto(map, copies);
    // References are remapped only after the whole subtree is copied, since a component may point
    // at one that is copied later.
    for (Component* c : copies) c->RemapAfterClone(map);
    return copy;
}

// Fields are written directly rather than through setters, and no activation runs: the copy stays
// inactive, without parent or scene, until it is added to the tree.
std::unique_ptr<Node> Node::CloneInto(CloneMap& map, std::vector<Component*>& copies) const {
    auto copy = std::make_unique<Node>(name_);
    map.Add(this, copy.get());
    copy->activeSelf_ = activeSelf_;
    copy->anchorMin_ = anchorMin_;
    copy->anchorMax_ = anchorMax_;
    copy->pivot_ = pivot_;
    copy->anchoredPosition_ = anchoredPosition_;
    copy->sizeDelta_ = sizeDelta_;
    copy->localZ_ = localZ_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    for (auto& c : components_) {
        // Skipped components never enter the map, so Remap leaves references to them pointing at
        // the original.
        if (c->IsDestroying()) continue;
        std::unique_ptr<Component> cloned = c->CloneComponent();
        if (!cloned) continue;
        map.Add(c.get(), cloned.get());
        cloned->node_ = copy.get();
        copies.push_back(cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (auto& child : children_) {
        if (child->destroying_) continue;
        std::unique_ptr<Node> childCopy = child->CloneInto(map, copies);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

}  // namespace pk
