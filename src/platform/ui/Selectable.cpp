#include "platform/ui/Selectable.h"

#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerSpace.h"
#include "platform/ui/ScrollView.h"

namespace pk {

namespace {

Vec3 Divide(Vec3 scale, float factor) {
    return factor == 0 ? scale : scale / factor;
}

// Moves with everything that may change whether the groups above a widget allow it.
std::uint64_t GroupsRevision() {
    return World::Instance().StructureRevision() + CanvasGroup::FieldsRevision();
}

}  // namespace

// A copy shows what the original showed, so it takes over what the original wrote as well; only
// the finger's state stays behind.
Selectable::Selectable(const Selectable& other) = default;

void Selectable::RemapAfterClone(const CloneMap& map) {
    map.Remap(targetGraphic);
    map.Remap(tintedGraphic_);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && GroupsAllow();
}

// The groups above answer anew only after a change of structure (a group added, a node moved or
// woken) or of a group's fields.
bool Selectable::GroupsAllow() const {
    const std::uint64_t structure = World::Instance().StructureRevision();
    const std::uint64_t fields = CanvasGroup::FieldsRevision();
    if (structure != groupsAskedAt_[0] || fields != groupsAskedAt_[1]) {
        groupsAllow_ = CanvasGroup::InteractableAt(GetNode());
        groupsAskedAt_[0] = structure;
        groupsAskedAt_[1] = fields;
    }
    return groupsAllow_;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEvent& event) {
    lastPressed_.Reset(this);
    ++pressCount_;
    if (!IsInteractable()) return;
    pressed_ = true;
    hovered_ = true;
    ScrollView* list = GetNode().GetComponentInParent<ScrollView>();
    dragged_ = list && list->CatchGlide();
    event.used = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (!pressed_) return;
    pressed_ = false;
    // Input blocked meanwhile, a drag, or a release that the window lost: no click.
    const bool click = event.eligibleForClick && !event.dragging && !dragged_ &&
                       !EventSystem::Instance().Blocked() && IsInteractable() && ReleasedInside(event);
    // A finger lifted is no longer over anything; a mouse stays.
    if (event.pointerId != 0) hovered_ = false;
    ApplyState(false);
    if (click) OnClicked(event);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
    hovered_ = false;
    ApplyState(false);
}

bool Selectable::ReleasedInside(const PointerEvent& event) const {
    const float threshold = EventSystem::Instance().dragThreshold;
    const Vec2 moved = event.position - event.pressPosition;
    if (glm::dot(moved, moved) >= threshold * threshold) return false;
    return PointerOverNode(GetNode(), event);
}

template <class Handler>
Handler* Selectable::DragReceiverAbove() const {
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (!component.IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(&component)) return handler;
        }
    return nullptr;
}

// A drag cancels the click and the pressed look, then belongs to whatever scrolls above.
void Selectable::OnBeginDrag(PointerEvent& event) {
    if (UsesDrags()) return;
    dragged_ = true;
    pressed_ = false;
    ApplyState(false);
    if (auto* receiver = DragReceiverAbove<BeginDragHandler>()) receiver->OnBeginDrag(event);
}

void Selectable::OnDrag(PointerEvent& event) {
    if (UsesDrags()) return;
    if (auto* receiver = DragReceiverAbove<DragHandler>()) receiver->OnDrag(event);
}

void Selectable::OnEndDrag(PointerEvent& event) {
    if (UsesDrags()) return;
    if (auto* receiver = DragReceiverAbove<EndDragHandler>()) receiver->OnEndDrag(event);
}

void Selectable::OnActivate() {
    ApplyStateNow();
}

void Selectable::OnDeactivate() {
    pressed_ = false;
    hovered_ = false;
    dragged_ = false;
    ApplyState(true);
}

// Canvas groups can change without telling anyone, so the state is checked after each change of
// structure or of a group's fields; a change of the widget's own state wakes it, and it sleeps
// once its look is settled.
void Selectable::OnFrame() {
    if (!targetGraphic && pressScale == 1 && scaleFactor_ == 1) {  // nothing shows the state
        if (!KeepsAwake()) SleepUntilReshaped(&GroupsRevision);
        return;
    }
    const State state = CurrentState();
    if (state != shownState_) ApplyState(false);
    if (useTint && fadeElapsed_ < fadeDuration) {
        fadeElapsed_ += Time::UnscaledDeltaTime();
        ApplyTint(shownState_, false);
    }
    ApplyPressScale(false);
    const bool fading = useTint && fadeElapsed_ < fadeDuration;
    const bool scaling = scaleFactor_ != (shownState_ == State::Pressed ? pressScale : 1);
    if (!fading && !scaling && !KeepsAwake()) SleepUntilReshaped(&GroupsRevision);
}

void Selectable::ApplyStateNow() {
    ApplyState(true);
}

void Selectable::ApplyState(bool instant) {
    Wake();
    shownState_ = CurrentState();
    if (useTint) {
        fadeElapsed_ = 0;
        fadeFrom_ = writtenTint_;
        ApplyTint(shownState_, instant);
    }
    if (useSpriteSwap) ApplySprite(shownState_);
    ApplyPressScale(instant);
}

void Selectable::ApplyTint(State state, bool instant) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (tintedGraphic_.Get() != graphic || graphic->Tint() != writtenTint_) {
        tintedGraphic_.Reset(graphic);
        baseTint_ = graphic->Tint();
        fadeFrom_ = baseTint_;
    }
    const Color* stateTint[] = {&tints.normal, &tints.highlighted, &tints.pressed, &tints.disabled};
    fadeTo_ = baseTint_ * *stateTint[static_cast<int>(state)];
    if (instant) fadeElapsed_ = fadeDuration;
    const bool done = fadeElapsed_ >= fadeDuration;
    writtenTint_ = done ? fadeTo_ : Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration);
    graphic->SetTint(writtenTint_);
}

void Selectable::ApplySprite(State state) {
    auto* image = dynamic_cast<Image*>(targetGraphic.Get());
    if (!image) return;
    const Sprite* stateSprite[] = {nullptr, &sprites.highlighted, &sprites.pressed, &sprites.disabled};
    const Sprite* wanted = stateSprite[static_cast<int>(state)];
    if (!spriteSwapped_ || !(image->GetSprite() == writtenSprite_)) {
        ownSprite_ = image->GetSprite();
        spriteSwapped_ = false;
    }
    const Sprite& shown = wanted && wanted->Valid() ? *wanted : ownSprite_;
    if (image->GetSprite() == shown) return;
    image->SetSprite(shown);
    writtenSprite_ = shown;
    spriteSwapped_ = true;
}

void Selectable::ApplyPressScale(bool instant) {
    const float target = shownState_ == State::Pressed ? pressScale : 1;
    if (scaleFactor_ == target) return;
    Node& node = GetNode();
    // Someone who set the scale meanwhile (a tween, a layout) owns the base; the press rides on it.
    const Vec3 base = NearlyEqual(node.LocalScale(), writtenScale_) ? Divide(writtenScale_, scaleFactor_)
                                                                    : node.LocalScale();
    constexpr float kPressSeconds = 0.06f;
    const float step = Time::UnscaledDeltaTime() * std::abs(1 - pressScale) / kPressSeconds;
    scaleFactor_ = instant ? target : MoveTowards(scaleFactor_, target, step);
    writtenScale_ = base * scaleFactor_;
    node.SetLocalScale(writtenScale_);
}

}  // namespace pk
