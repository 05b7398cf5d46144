#pragma once
// A node of the scene graph: a name, an active flag, children in sibling order, components, and a
// rectangle transform (anchors, pivot, size, 3D position, rotation and scale; y up). A parent owns
// its children and a node its components; everything else holds Weak<Node>.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class Scene;

class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the scene root down, joined by '/'.
    std::string Path() const;
    Lifetime& GetLifetime() { return lifetime_; }
    const Lifetime& GetLifetime() const { return lifetime_; }

    // ---- hierarchy
    Node* Parent() const { return parent_; }
    Scene* OwnerScene() const;
    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under another parent (nullptr: a root of its scene). With keepWorldPose the
    // node keeps where it stands on screen; without it keeps its local values.
    void SetParent(Node* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Relative path of child names ("panel/continueBtn"); nullptr when absent.
    Node* Find(std::string_view path) const;
    // Depth-first search of the subtree for a node whose path ends in `tail`.
    Node* FindByTail(std::string_view tail) const;
    bool IsChildOf(const Node& ancestor) const;

    // ---- activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Changes the flag only when the value differs.
    void SetActive(bool active);

    // ---- components
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    // ---- transform (local values are relative to the parent's pivot)
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    Vec3 LossyScale() const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 Up() const;
    Vec3 Right() const;
    Vec3 Forward() const;

    // ---- rectangle
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    // Offset of the pivot from the anchors' reference point.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    // Stretches between the anchors with insets from the lower-left and the upper-right.
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    // The rectangle in the node's own space (its pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Sets the size whatever the anchors.
    void SetSize(Vec2 size);
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;

    // ---- cloning and destruction
    // A deep copy with the same components; references inside the subtree point into the copy.
    std::unique_ptr<Node> Clone() const;
    // Takes effect at the end of the frame; until then IsDestroying() answers true.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

    // The world's revision at the last change to how this node draws: its own pose, size or
    // graphics, or an ancestor's pose or size (see World::TouchNode).
    std::uint64_t ChangedAt() const { return changedAt_; }

  private:
    friend class World;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (!c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (auto& child : children_) child->template CollectInChildren<T>(found, includeInactive);
    }
    void MarkTransformDirty();
    // A move, turn or scale: rectangles stay as they are (see Component::SleepUntilReshaped).
    void MarkPoseDirty();
    void RefreshActivation(bool parentActive);
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    Mat4 LocalMatrix() const;
    void SetLocalMatrix(const Mat4& matrix);
    // Takes this node out of its parent or scene; nullptr for a node that nothing in the world owns.
    std::unique_ptr<Node> Detach();
    std::vector<std::unique_ptr<Node>>* SiblingList() const;
    bool PathEndsWith(std::string_view tail) const;
    std::unique_ptr<Node> CloneInto(CloneMap& map, std::vector<Component*>& copies) const;

    std::string name_;
    Lifetime lifetime_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    float localZ_ = 0;
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};

    mutable Mat4 worldMatrix_{1};
    mutable bool worldDirty_ = true;
    mutable Rect localRect_;
    mutable bool rectDirty_ = true;
    std::uint64_t changedAt_ = 0;
    std::uint32_t sleepers_ = 0;      // components asleep until this node changes
    std::uint32_t poseSleepers_ = 0;  // of them, those that a move, turn or scale wakes too
};

// Old-to-new pointers of one clone, for RemapAfterClone. Keys are most-derived addresses
// (dynamic_cast<const void*>), so that a reference held through any base or interface matches.
class CloneMap {
  public:
    void Add(const Node* original, Node* copy) { map_[original] = {copy, nullptr}; }
    void Add(const Component* original, Component* copy) {
        map_[dynamic_cast<const void*>(original)] = {nullptr, copy};
    }
    // The copy of `original`, or nullptr when it lies outside the cloned subtree.
    template <class T>
    T* Find(const T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(Key(original));
        if (it == map_.end()) return nullptr;
        if constexpr (std::is_base_of_v<Node, T>)
            return static_cast<T*>(it->second.node);
        else
            return dynamic_cast<T*>(it->second.component);
    }
    // Leaves references to targets outside the subtree as they are.
    template <class T>
    void Remap(Weak<T>& reference) const {
        if (T* copy = Find<T>(reference.Get())) reference.Reset(copy);
    }
    template <class T>
    void Remap(T*& pointer) const {
        if (T* copy = Find<T>(pointer)) pointer = copy;
    }

  private:
    struct Copy {
        Node* node;
        Component* component;
    };
    template <class T>
    static const void* Key(const T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(p);
        else
            return static_cast<const void*>(p);
    }
    std::unordered_map<const void*, Copy> map_;
};

}  // namespace pk
