/*
 * Builds a ScrollList in a test world and drives it by steps, drags and page jumps, checking the
 * head index, the item positions and the order in which indices are shown. Each test starts from
 * Make, whose factory and callbacks feed the counters `made`, `steps` and `shown`. Steps and jumps
 * glide over several frames, so Settle has to run before a resting position is checked or another
 * step is asked for, while MoveBy takes effect at once.
 */
#include "foundation/widgets/ScrollList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/WorldFixture.h"

namespace pk {
namespace {

// A list 300 wide showing `show` items of `total`, its views counted and the shown pages logged.
class ScrollListTest : public test::WorldTest {
  protected:
    ScrollList& Make(int show, int total, bool loop, ScrollList::Orientation orientation = {}) {
        Node& node = scene->AddRoot("list");
        node.SetSizeDelta({300, 300});
        ScrollList& list = node.AddComponent<ScrollList>();
        list.showCount = show;
        list.totalCount = total;
        list.allowLoop = loop;
        list.orientation = orientation;
        // With startInit off the list waits for the explicit Init below, so the callbacks are in
        // place and the first fill is logged too.
        list.startInit = false;
        list.itemFactory = [this] {
            ++made;
            return std::make_unique<Node>("page");
        };
        list.SetBeforeShow([this](ScrollList::ScrollItem& item) { shown.push_back(item.index); });
        list.SetStepComplete([this](ScrollList::ScrollItem&) { ++steps; });
        list.Init();
        Frames(1);
        return list;
    }
    // Runs until the step glide is over.
    void Settle(ScrollList& list) {
        // The cap of 600 frames makes a glide that never ends fail a later check instead of
        // hanging the run.
        for (int i = 0; i < 600 && (list.IsStepping() || list.IsChangingPage()); ++i) Frames(1);
    }
    int made = 0, steps = 0;
    std::vector<int> shown;
};

TEST_F(ScrollListTest, InitGivesIndicesAsTheyStandEvenPastTheTotal) {
    Make(3, 2, true);
    // Three shown items need four views, one of them a spare for scrolling. Indices 2 and 3 lie
    // past the total of 2 and are not wrapped at this point.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(made, 4);
}

TEST_F(ScrollListTest, LoopingStepsWrapAtBothEnds) {
    ScrollList& list = Make(1, 5, true);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(list.Next());
        Settle(list);
    }
    EXPECT_EQ(list.HeadIndex(), 0);
    EXPECT_EQ(steps, 5);
    // Drops the log of the five forward steps, so that the check below sees the backward step
    // alone: from 0 it wraps to 4 and fills one view.
    shown.clear();
    ASSERT_TRUE(list.Previous());
    Settle(list);
    EXPECT_EQ(list.HeadIndex(), 4);
    EXPECT_EQ(shown, std::vector<int>{4});
    EXPECT_EQ(made, 2);  // views are reused, never made again
    EXPECT_FLOAT_EQ(list.Item(0)->AnchoredPosition().x, 0);
}

TEST_F(ScrollListTest, ASecondStepDuringAGlideIsRefused) {
    ScrollList& list = Make(1, 5, true);
    ASSERT_TRUE(list.Next());
    EXPECT_FALSE(list.Next());
    EXPECT_FALSE(list.Previous());
    Settle(list);
    EXPECT_TRUE(list.Next());
}

TEST_F(ScrollListTest, WithoutLoopingTheEndsRefuseAndSnapBack) {
    ScrollList& list = Make(1, 3, false);
    // A positive move pulls towards earlier items. There is none before index 0 without looping,
    // so the head returns to 0.
    list.MoveBy(40);  // pulling before the first item
    EXPECT_FLOAT_EQ(list.Item(0)->AnchoredPosition().x, 0);
    EXPECT_FALSE(list.Previous());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(list.Next());
        Settle(list);
    }
    EXPECT_EQ(list.HeadIndex(), 2);
    EXPECT_FALSE(list.Next());
    list.MoveBy(-40);  // pushing past the last item
    EXPECT_FLOAT_EQ(list.Item(0)->AnchoredPosition().x, 0);
}

TEST_F(ScrollListTest, DragsRecycleViewsAndKeepTheHeadInItsCell) {
    ScrollList& list = Make(3, 10, true);
    shown.clear();
    // Each cell is 300 / 3 = 100 wide, so 250 passes two whole cells and leaves the head, now item
    // 2, at -50. Init had shown 0 to 3, so the two recycled views take 4 and 5.
    list.MoveBy(-250);  // two and a half items forward
    EXPECT_EQ(list.HeadIndex(), 2);
    EXPECT_EQ(shown, (std::vector<int>{4, 5}));
    const float head = list.Item(0)->AnchoredPosition().x;
    EXPECT_NEAR(head, -50, 1e-3);
    EXPECT_NEAR(list.Item(1)->AnchoredPosition().x, head + 100, 1e-3);
    // Item 2 moves from -50 to 210, which puts item 0 at 10 and the one before it at -90. That one
    // covers the left edge and becomes the head: index 9 by wrapping.
    list.MoveBy(260);
    EXPECT_EQ(list.HeadIndex(), 9);
}

TEST_F(ScrollListTest, ItemCountsFromTheFirstShownAndStopsAtShowCount) {
    ScrollList& list = Make(2, 6, true);
    ASSERT_TRUE(list.Item(0) && list.Item(1));
    EXPECT_LT(list.Item(0)->AnchoredPosition().x, list.Item(1)->AnchoredPosition().x);
    // The spare view is not reachable through Item.
    EXPECT_EQ(list.Item(2), nullptr);
}

TEST_F(ScrollListTest, ChangePageGlidesThereAndEndsDragScrolling) {
    ScrollList& list = Make(1, 6, false);
    // Valid pages are 0 to 5. A refused jump leaves dragScrollable as it was; only the accepted
    // one turns it off.
    EXPECT_FALSE(list.ChangePage(6));
    EXPECT_FALSE(list.ChangePage(-1));
    EXPECT_TRUE(list.dragScrollable);
    ASSERT_TRUE(list.ChangePage(3));
    EXPECT_FALSE(list.dragScrollable);
    Settle(list);
    EXPECT_EQ(list.HeadIndex(), 3);
    EXPECT_FLOAT_EQ(list.Item(0)->AnchoredPosition().x, 0);
}

// The page a jump lands on is refilled on its way in, the spare next door as well as a far page.
TEST_F(ScrollListTest, ChangePageRefillsThePageItLandsOn) {
    for (const int page : {1, 3, 5}) {
        SCOPED_TRACE(page);
        ScrollList& list = Make(1, 6, false);
        // Page 1 was already filled as the spare during Init, so the log is cleared to prove that
        // the jump fills it again.
        shown.clear();
        ASSERT_TRUE(list.ChangePage(page));
        Settle(list);
        EXPECT_EQ(list.HeadIndex(), page);
        EXPECT_NE(std::find(shown.begin(), shown.end(), page), shown.end());
        list.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(ScrollListTest, VerticalListsRunTopToBottom) {
    ScrollList& list = Make(3, 4, true, ScrollList::Orientation::Vertical);
    // Three cells share a height of 300 and y grows upwards, so the second item stands at -100.
    EXPECT_FLOAT_EQ(list.Item(1)->AnchoredPosition().y, -100);
    ASSERT_TRUE(list.Next());
    Settle(list);
    EXPECT_EQ(list.HeadIndex(), 1);
    EXPECT_FLOAT_EQ(list.Item(0)->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace pk
