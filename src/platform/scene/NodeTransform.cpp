// The rectangle transform of a node: anchors, pivot and size against the parent's rectangle, and
// the 3D pose on top of it. World matrices are cached and invalidated down the subtree.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {

// A dirty node's subtree was stamped when it became dirty, which was after the last draw list:
// building one makes every drawn node and its ancestors clean.
void Node::MarkTransformDirty() {
    World::Instance().TouchNode(*this);
    if (worldDirty_ && rectDirty_) return;
    worldDirty_ = true;
    rectDirty_ = true;
    for (auto& child : children_) child->MarkTransformDirty();
}

// The rectangles below a pose stay valid: they follow sizes, anchors and pivots alone.
void Node::MarkPoseDirty() {
    World::Instance().TouchPose(*this);
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& child : children_) child->MarkPoseDirty();
}

Rect Node::ParentRect() const {
    return parent_ ? parent_->LocalRect() : Rect{};
}

// Asked by every graphic in every frame, through each ancestor: kept until the node or an
// ancestor changes its transform.
Rect Node::LocalRect() const {
    if (rectDirty_) {
        const Vec2 parentSize = ParentRect().Size();
        const Vec2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
        const Vec2 min = -pivot_ * size;
        localRect_ = {min.x, min.y, size.x, size.y};
        rectDirty_ = false;
    }
    return localRect_;
}

Vec2 Node::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vec2 min = parent.Min() + anchorMin_ * parent.Size();
    const Vec2 max = parent.Min() + anchorMax_ * parent.Size();
    return min + (max - min) * pivot_;
}

Mat4 Node::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1), LocalPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const Mat4& Node::LocalToWorld() const {
    if (worldDirty_) {
        worldMatrix_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return worldMatrix_;
}

Mat4 Node::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}
Vec3 Node::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}
Vec3 Node::TransformDirection(Vec3 local) const {
    return WorldRotation() * local;
}
Vec3 Node::Up() const {
    return TransformDirection({0, 1, 0});
}
Vec3 Node::Right() const {
    return TransformDirection({1, 0, 0});
}
Vec3 Node::Forward() const {
    return TransformDirection({0, 0, 1});
}

Vec3 Node::LocalPosition() const {
    return Vec3(AnchorReference() + anchoredPosition_, localZ_);
}

void Node::SetLocalPosition(Vec3 position) {
    const Vec2 anchored = Vec2(position) - AnchorReference();
    if (anchored == anchoredPosition_ && position.z == localZ_) return;
    anchoredPosition_ = anchored;
    localZ_ = position.z;
    MarkPoseDirty();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    MarkPoseDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkPoseDirty();
}

Vec3 Node::WorldPosition() const {
    return Vec3(LocalToWorld()[3]);
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Node::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
}

void Node::SetWorldRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->WorldRotation()) * rotation) : rotation);
}

Vec3 Node::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    MarkTransformDirty();
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    MarkTransformDirty();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    MarkPoseDirty();
}

void Node::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    MarkTransformDirty();
}

Vec2 Node::OffsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}
Vec2 Node::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_);
}

void Node::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 size = offsetMax - offsetMin;
    SetSizeDelta(size);
    SetAnchoredPosition(offsetMin + size * pivot_);
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * ParentRect().Size());
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const Rect r = LocalRect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

}  // namespace pk
