#pragma once
// A recycling list: shows `showCount` items of a sequence of `totalCount` with only showCount + 1
// views, moving a view that leaves one end to the other and refilling it through beforeShow. It
// steps one item at a time, glides to an item, and follows drags (without snapping or inertia).
// The owner fills the views through the callbacks and knows what an item shows.

#include <functional>
#include <list>
#include <memory>

#include "platform/async/Routines.h"
#include "platform/async/Task.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Node.h"

namespace pk {

class ScrollList : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
  public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };
    struct ScrollItem {
        int index = 0;
        Node* transform = nullptr;
    };
    using ItemAction = std::function<void(ScrollItem&)>;

    static constexpr float kArrivedWithin = 5;

    // Copied showCount + 1 times; or, when unset, itemFactory makes each view.
    Weak<Node> itemTemplate;
    std::function<std::unique_ptr<Node>()> itemFactory;
    int showCount = 0;
    int totalCount = 0;
    Orientation orientation = Orientation::Horizontal;
    bool allowLoop = true;
    bool dragScrollable = true;
    float tweenSpeed = 10;
    bool startInit = true;

    void SetInitAction(ItemAction action) { initAction_ = std::move(action); }
    void SetBeforeShow(ItemAction action) { beforeShow_ = std::move(action); }
    void SetStepStart(std::function<void()> action) { stepStart_ = std::move(action); }
    void SetStepComplete(ItemAction action) { stepComplete_ = std::move(action); }

    void Init();
    void Clear();
    bool Next();
    bool Previous();
    bool ChangePage(int index);
    // The view `index` places after the first shown one; nullptr at or beyond showCount.
    Node* Item(int index) const;
    // The index of the first item shown.
    int HeadIndex() const { return children_.empty() ? -1 : children_.front().index; }
    bool IsStepping() const { return stepRoutine_.IsRunning(); }
    bool IsChangingPage() const { return changePageRoutine_.IsRunning(); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}

    // Moves the list by `delta` units along its axis, recycling views (what a drag does).
    void MoveBy(float delta);

  protected:
    void OnBegin() override;
    void OnRemove() override;

  private:
    Vec2 Step() const;
    Vec2 HeadPos() const;
    float Axis(Vec2 v) const { return orientation == Orientation::Horizontal ? v.x : v.y; }
    int IndexBeforeHead() const;
    int IndexAfterSpare() const;
    void LayoutAt(Vec2 p);
    void Place(Node& view, int slot) const;
    void SpareToFront();
    void HeadToBack();
    void Show(ScrollItem& item);
    std::unique_ptr<Node> MakeView() const;
    Task StepGlide(Vec2 remaining, std::function<void()> onComplete);
    Task PageGlide(Vec2 displacement);

    std::list<ScrollItem> children_;
    ItemAction initAction_, beforeShow_, stepComplete_;
    std::function<void()> stepStart_;
    Vec2 currentPos_{0, 0};
    float itemWidth_ = 0, itemHeight_ = 0;
    RoutineHandle stepRoutine_, changePageRoutine_;
};

}  // namespace pk
