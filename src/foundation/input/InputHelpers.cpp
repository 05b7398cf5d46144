/*
 * Gates touches and keeps one choice among image buttons. The blocker takes its state from events
 * on the bus and settles it again on each frame, since the pause it depends on can change without
 * an event. The click limit joins its button's own click to a delayed real-time call, while the
 * buffer counts game time down frame by frame. In the radio group a click and a selection from
 * code end in the same redraw.
 */
#include "foundation/input/InputHelpers.h"

#include "foundation/EventBusEx.h"
#include "platform/core/Time.h"
#include "platform/scene/Graphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pk {

EatRaycasterView& EatRaycasterView::Create(Node& canvas) {
    Node& node = canvas.AddChild("eatRaycaster");
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets({0, 0}, {0, 0});
    Image& cover = node.AddComponent<Image>();
    cover.SetTint(Color::Clear());
    cover.SetEnabled(false);
    EatRaycasterView& view = canvas.AddComponent<EatRaycasterView>();
    view.raycaster.Reset(&cover);
    return view;
}

void EatRaycasterView::OnBegin() {
    EventBusEx::Instance().AddListener(this, &EatRaycasterView::Eat);
}

void EatRaycasterView::OnRemove() {
    EventBusEx::Instance().RemoveListener(this, &EatRaycasterView::Eat);
}

void EatRaycasterView::Eat(const EatRaycasterEvt& evt) {
    // Only the event that starts a block records the pause; a repeated one during the block must
    // not change how it began.
    if (evt.eat && !eating_) beganPaused_ = Time::TimeScale() == 0;
    eating_ = evt.eat;
    Apply();
}

bool EatRaycasterView::Covering() const {
    // The mark outlasts the pause: once time runs the cover comes up, and if time stops again
    // during the same block it lifts again.
    return eating_ && !(beganPaused_ && Time::TimeScale() == 0);
}

void EatRaycasterView::OnFrame() {
    Apply();
}

void EatRaycasterView::Apply() {
    Graphic* graphic = raycaster.Get();
    if (graphic && graphic->Enabled() != Covering()) graphic->SetEnabled(Covering());
}

void ButtonClickLimit::OnCreate() {
    Button* button = GetNode().GetComponent<Button>();
    if (!button) return;
    btn_.Reset(button);
    button->onClick.Add(GetLifetime(), [this] { OnClick(); });
    originState_ = button->Interactable();
}

void ButtonClickLimit::OnClick() {
    Button* button = btn_.Get();
    if (!button) return;
    originState_ = button->Interactable();
    button->SetInteractable(false);
    pending_ = DelayInvokeRealtime(interval, [this] { Restore(); });
    if (!pending_.IsRunning()) Restore();  // nothing would bring it back
}

void ButtonClickLimit::Restore() {
    pending_ = {};
    if (Button* button = btn_.Get()) button->SetInteractable(originState_);
}

void ButtonClickLimit::OnDeactivate() {
    // With no call pending the flag is left alone, as originState_ may be older than what other
    // code has set since.
    const bool waiting = pending_.IsRunning();
    if (waiting) Restore();
}

void InteractionBuffer::Interacted() {
    interactable_ = false;
    coldDown_ = uninteractionSeconds;
}

void InteractionBuffer::OnFrame() {
    // Tested before the subtraction: 1 second at frames of 0.5 reaches 0 on the second frame and
    // frees the flag on the third.
    if (coldDown_ <= 0)
        interactable_ = true;
    else
        coldDown_ -= Time::DeltaTime();
}

void SelectableImage::SetSelected(bool selected) {
    selected_ = selected;
    UpdateUI();
}

void SelectableImage::UpdateUI() {
    if (!image) image.Reset(GetNode().GetComponent<Image>());
    if (Image* target = image.Get()) target->SetSprite(selectSprites[selected_ ? 1 : 0]);
}

void RadioGroup::OnCreate() {
    // Counts choices, not children: with a plain label as child 0, the next two choices still get
    // 0 and 1.
    int k = 0;
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        Button* button = child.GetComponent<Button>();
        SelectableImage* choice = child.GetComponent<SelectableImage>();
        if (!button || !choice) continue;
        selectableImages_.emplace_back(choice);
        button->onClick.Add(GetLifetime(), [this, k] { Click(k); });
        ++k;
    }
}

void RadioGroup::Click(int index) {
    const int previous = currentSelectedIndex_;
    currentSelectedIndex_ = index;
    std::vector<SelectableImage*> images;
    for (const auto& choice : selectableImages_) images.push_back(choice.Get());
    Redraw(images, currentSelectedIndex_);
    if (onSelected) onSelected(previous, index);
}

void RadioGroup::SelectItem(int index) {
    currentSelectedIndex_ = index;
    Redraw(GetNode().GetComponentsInChildren<SelectableImage>(false), currentSelectedIndex_);
}

// Only the choice that is now current and those still marked selected are touched.
void RadioGroup::Redraw(const std::vector<SelectableImage*>& images, int current) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        SelectableImage* image = images[i];
        // A choice that is gone keeps its place as null, so the later indices still match.
        if (!image) continue;
        const bool isCurrent = static_cast<int>(i) == current;
        // Images start out marked selected, so the first redraw also switches the others off.
        if (!isCurrent && !image->Selected()) continue;
        image->SetSelected(isCurrent);
    }
}

}  // namespace pk
