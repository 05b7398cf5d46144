/*
 * Keeps children_ in on-screen order: the front is the first item shown, the back a spare just
 * past the far edge, and at rest the front sits at offset 0. Drags and page glides go through
 * MoveBy, which passes views from one end to the other as the offset crosses an item. Next and
 * Previous glide the whole row and recycle at most one view. Until Init has built the views, these
 * calls do nothing.
 */
#include "foundation/widgets/ScrollList.h"

#include <algorithm>

#include "platform/async/Wait.h"
#include "platform/core/Time.h"

namespace pk {

void ScrollList::OnBegin() {
    if (startInit) Init();
}

void ScrollList::OnRemove() {
    stepRoutine_.Stop();
    changePageRoutine_.Stop();
}

std::unique_ptr<Node> ScrollList::MakeView() const {
    if (const Node* model = itemTemplate.Get()) {
        auto view = model->Clone();
        view->SetActive(true);
        return view;
    }
    return itemFactory ? itemFactory() : std::make_unique<Node>("item");
}

void ScrollList::Init() {
    Clear();
    const Vec2 size = GetNode().Size();
    const float count = static_cast<float>(std::max(showCount, 1));
    itemWidth_ = orientation == Orientation::Horizontal ? size.x / count : size.x;
    itemHeight_ = orientation == Orientation::Horizontal ? size.y : size.y / count;
    // Runs one past showCount to make the spare: with 3 shown in a width of 900, cells are 300
    // wide and the spare waits at 900.
    for (int i = 0; i <= showCount; ++i) {
        Node& view = GetNode().AddChild(MakeView());
        children_.push_back({i, &view});
        if (initAction_) initAction_(children_.back());
        Place(view, i);
        Show(children_.back());
    }
}

void ScrollList::Clear() {
    for (ScrollItem& item : children_) item.transform->Destroy();
    children_.clear();
}

Vec2 ScrollList::Step() const {
    return orientation == Orientation::Horizontal ? Vec2{itemWidth_, 0} : Vec2{0, -itemHeight_};
}

Vec2 ScrollList::HeadPos() const {
    return children_.empty() ? Vec2{0, 0} : children_.front().transform->AnchoredPosition();
}

int ScrollList::IndexBeforeHead() const {
    // Wraps at the start: with totalCount 10, the item before 0 is 9. The list must not be empty.
    const int index = children_.front().index - 1;
    return index < 0 ? totalCount - 1 : index;
}

int ScrollList::IndexAfterSpare() const {
    const int index = children_.back().index + 1;
    return index >= totalCount ? 0 : index;
}

void ScrollList::Place(Node& view, int slot) const {
    const bool horizontal = orientation == Orientation::Horizontal;
    const Vec2 anchor = horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    view.SetAnchors(anchor, anchor);
    view.SetPivot(anchor);
    view.SetSizeDelta({itemWidth_, itemHeight_});
    view.SetAnchoredPosition(Step() * static_cast<float>(slot));
}

void ScrollList::LayoutAt(Vec2 p) {
    int k = 0;
    for (ScrollItem& item : children_)
        item.transform->SetAnchoredPosition(p + Step() * static_cast<float>(k++));
}

void ScrollList::Show(ScrollItem& item) {
    if (beforeShow_) beforeShow_(item);
}

void ScrollList::SpareToFront() {
    // Changes the order and the index; the node stays where it is until the caller runs LayoutAt.
    ScrollItem item = children_.back();
    children_.pop_back();
    item.index = IndexBeforeHead();
    Show(item);
    children_.push_front(item);
}

void ScrollList::HeadToBack() {
    ScrollItem item = children_.front();
    children_.pop_front();
    item.index = IndexAfterSpare();
    Show(item);
    children_.push_back(item);
}

void ScrollList::MoveBy(float delta) {
    if (children_.empty()) return;
    const bool horizontal = orientation == Orientation::Horizontal;
    const float head = Axis(HeadPos());
    const float spare = Axis(children_.back().transform->AnchoredPosition());
    if (!allowLoop) {
        const Vec2 size = GetNode().Size();
        const bool pastFirst =
            children_.front().index == 0 && (horizontal ? head + delta > 0 : head + delta < 0);
        // A spare with index 0 has wrapped, so the last item is already in view. With 10 items and
        // 3 shown that is head 7; a spare at 900 moved by -5 would enter the 900 wide view, so the
        // list goes back to rest instead.
        const bool pastLast =
            children_.back().index == 0 && (horizontal ? spare + delta < size.x : spare + delta > -size.y);
        if (pastFirst || pastLast) {
            LayoutAt({0, 0});
            return;
        }
    }
    Vec2 p = HeadPos();
    if (horizontal) {
        p.x += delta;
        // One delta can cross several items: with 300 wide cells an offset of -650 sends two heads
        // to the back and ends at -50, while 40 brings the spare to the front and ends at -260.
        for (; p.x > 0; p.x -= itemWidth_) SpareToFront();
        for (; p.x < -itemWidth_; p.x += itemWidth_) HeadToBack();
    } else {
        p.y += delta;
        for (; p.y < 0; p.y += itemHeight_) SpareToFront();
        for (; p.y > itemHeight_; p.y -= itemHeight_) HeadToBack();
    }
    LayoutAt(p);
}

void ScrollList::OnBeginDrag(PointerEvent& event) {
    if (dragScrollable) currentPos_ = event.position;
}

void ScrollList::OnDrag(PointerEvent& event) {
    if (!dragScrollable || children_.empty()) return;
    // Pointer positions are pixels; the list moves in its own units.
    const Vec3 scale = GetNode().LossyScale();
    const Vec2 delta = event.position - currentPos_;
    currentPos_ = event.position;
    const float perUnit = orientation == Orientation::Horizontal ? scale.x : scale.y;
    MoveBy(Axis(delta) / (perUnit != 0 ? perUnit : 1));
}

Task ScrollList::StepGlide(Vec2 remaining, std::function<void()> onComplete) {
    for (;;) {
        if (glm::length(remaining) <= kArrivedWithin) break;
        // Takes a share of what remains, so the glide slows down: at speed 10 a frame of 0.02 s
        // covers 20%, leaving 240 of 300, then 192. The clamp keeps a long frame from
        // overshooting.
        const float t = std::clamp(tweenSpeed * Time::DeltaTime(), 0.0f, 1.0f);
        const Vec2 step = remaining * t;
        remaining -= step;
        LayoutAt(HeadPos() + step);
        co_await Wait::Frames(1);
    }
    // Cleared before the callback, so that a step started from there is not refused as still
    // stepping.
    stepRoutine_ = {};
    onComplete();
}

bool ScrollList::Next() {
    if (children_.empty() || IsStepping() || (!allowLoop && children_.back().index == 0)) return false;
    if (stepStart_) stepStart_();
    Show(children_.back());
    Node* moved = children_.front().transform;
    // The distance allows for an earlier drag: with 300 wide cells and the head at -50, -250
    // remain. The list is reordered once the glide is over, and LayoutAt then takes up the last
    // few units.
    stepRoutine_ = Routines::Start(*this, StepGlide(-Step() - HeadPos(), [this, moved] {
        children_.pop_front();
        children_.push_back({IndexAfterSpare(), moved});
        LayoutAt({0, 0});
        if (stepComplete_) stepComplete_(children_.back());
    }));
    return true;
}

bool ScrollList::Previous() {
    if (children_.empty() || IsStepping()) return false;
    if (!allowLoop && children_.front().index == 0) {
        LayoutAt({0, 0});
        return false;
    }
    if (stepStart_) stepStart_();
    const float head = Axis(HeadPos());
    const bool displacedTowardsNext = orientation == Orientation::Horizontal ? head < 0 : head > 0;
    auto complete = [this] {
        LayoutAt({0, 0});
        if (stepComplete_) stepComplete_(children_.front());
    };
    // A list dragged part of the way forward still has its first item in front, so going back just
    // closes the gap.
    if (displacedTowardsNext) {
        stepRoutine_ = Routines::Start(*this, StepGlide(-HeadPos(), complete));
        return true;
    }
    SpareToFront();
    // Starts one step back, so the old head stays at 0 and the new one slides in from outside.
    LayoutAt(-Step());
    stepRoutine_ = Routines::Start(*this, StepGlide(Step(), complete));
    return true;
}

bool ScrollList::ChangePage(int index) {
    if (children_.empty() || index < 0 || index >= totalCount || IsChangingPage()) return false;
    dragScrollable = false;
    const int target = std::min(index, totalCount - showCount + 1);
    const Vec2 displacement = Step() * static_cast<float>(children_.front().index - target) + HeadPos();
    // Forward, the spare comes into view without passing an end, as in a step.
    if (children_.front().index < target) Show(children_.back());
    changePageRoutine_ = Routines::Start(*this, PageGlide(displacement));
    return true;
}

Task ScrollList::PageGlide(Vec2 displacement) {
    const bool forward = orientation == Orientation::Vertical ? displacement.y > 0 : displacement.x < 0;
    Vec2 pos{0, 0};
    currentPos_ = {0, 0};
    while (glm::length(displacement) > kArrivedWithin) {
        const float t = std::clamp(tweenSpeed * Time::DeltaTime(), 0.0f, 1.0f);
        const Vec2 step = displacement * t;
        pos += step;
        displacement -= step;
        currentPos_ = pos;
        MoveBy(Axis(step));
        co_await Wait::Frames(1);
    }
    // Forward, the glide ends just before the last recycling: from item 0 to 2 with 300 wide cells
    // the shift ends near -600, for which MoveBy has recycled one view and left about -300. This
    // call brings item 2 to the front. Backward, the target is already there.
    if (forward) HeadToBack();
    LayoutAt({0, 0});
    changePageRoutine_ = {};
}

Node* ScrollList::Item(int index) const {
    if (index < 0 || index >= showCount) return nullptr;
    auto it = children_.begin();
    for (int i = 0; i < index && it != children_.end(); ++i) ++it;
    return it == children_.end() ? nullptr : it->transform;
}

}  // namespace pk
