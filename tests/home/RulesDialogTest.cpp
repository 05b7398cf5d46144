/*
 * Checks page turning from the parts up: a previous/next controller built by hand, a row of page
 * dots, then the rules dialog that uses such a controller. A button click reaches the controller,
 * which moves its page within the limits and reports the new page to its listeners. Pages are
 * numbered from 1 there, while the dialog's page list and the dots' child nodes are indexed from
 * 0.
 */
#include <gtest/gtest.h>

#include "home/HomeDialogFixture.h"
#include "home/dialogs/PageController.h"
#include "home/dialogs/RulesDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pk {
namespace {

class PageControlsTest : public test::WorldTest {
  protected:
    // The node stays inactive while it is put together, so the controller comes alive with its
    // buttons, page count and listener in place. The frame run at the end lets it settle before a
    // test looks at it.
    PreviousNextPageController& Make(int pages) {
        Node& node = scene->AddRoot("controls");
        node.SetActive(false);
        auto& controller = node.AddComponent<PreviousNextPageController>();
        controller.previousBtn.Reset(&node.AddChild("previousBtn").AddComponent<Button>());
        controller.nextBtn.Reset(&node.AddChild("nextBtn").AddComponent<Button>());
        controller.pageCount = pages;
        controller.AddChangePage([this](PageController&, int page) { seen.push_back(page); });
        node.SetActive(true);
        Frames(1);
        return controller;
    }
    // Pages reported by the controller, in order. The starting page is not reported, so an empty
    // list means that no turn took place.
    std::vector<int> seen;
};

TEST_F(PageControlsTest, TheButtonsStopAtTheEnds) {
    PreviousNextPageController& c = Make(3);
    EXPECT_FALSE(c.previousBtn->Interactable());
    EXPECT_TRUE(c.nextBtn->Interactable());
    c.OnPreviousBtn();
    EXPECT_TRUE(seen.empty());
    c.nextBtn->onClick.Invoke();
    c.nextBtn->onClick.Invoke();
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
    EXPECT_TRUE(c.previousBtn->Interactable());
    EXPECT_FALSE(c.nextBtn->Interactable());
    // Calls the handler directly, past the disabled button: the handler has to hold the limit by
    // itself.
    c.OnNextBtn();
    EXPECT_EQ(seen.size(), 2u);
    c.previousBtn->onClick.Invoke();
    EXPECT_EQ(seen.back(), 2);
    EXPECT_TRUE(c.previousBtn->Interactable());
    EXPECT_TRUE(c.nextBtn->Interactable());
}

TEST_F(PageControlsTest, WithOnePageNextStaysEnabledAndChangesNothing) {
    PreviousNextPageController& c = Make(1);
    EXPECT_FALSE(c.previousBtn->Interactable());
    // Unlike the last of three pages, a lone page leaves next enabled, so only the handler's own
    // limit stops the turn.
    EXPECT_TRUE(c.nextBtn->Interactable());
    c.OnNextBtn();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(c.GetPage(), 1);
}

TEST_F(PageControlsTest, TheIndicatorMakesOrDropsDotsAndLightsTheCurrentOne) {
    Node& node = scene->AddRoot("dots");
    auto& dots = node.AddComponent<SpriteSwapPageIndicator>();
    dots.current = Sprite::FromSvgFile("art/ui/badge_dot.svg");
    // Build calls this factory for the dots it needs and leaves their look to UpdateUI.
    dots.indicatorObj = [](Node& parent) -> Image& { return parent.AddChild("dot").AddComponent<Image>(); };
    dots.Build(4);
    ASSERT_EQ(node.ChildCount(), 4u);
    // The argument is a page number, so 2 lights Child(1). No sprite was given for the other
    // state, hence an unlit dot has none.
    dots.UpdateUI(2);
    EXPECT_FALSE(node.Child(0).GetComponent<Image>()->GetSprite().Valid());
    EXPECT_TRUE(node.Child(1).GetComponent<Image>()->GetSprite().Valid());
    dots.Build(2);
    // The two surplus dots are counted as gone only after a frame has run.
    Frames(1);
    EXPECT_EQ(node.ChildCount(), 2u);
}

class RulesDialogTest : public test::HomeDialogTest {};

TEST_F(RulesDialogTest, PagesTurnOneAtATimeAndShowCards) {
    RulesDialog* dialog = Open<RulesDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(dialog->pages.size(), 4u);
    // Lists the active pages by number, so comparing with a single page also proves that the
    // others are hidden.
    auto shown = [&] {
        std::vector<int> pages;
        for (std::size_t i = 0; i < dialog->pages.size(); ++i)
            if (dialog->pages[i]->ActiveSelf()) pages.push_back(static_cast<int>(i) + 1);
        return pages;
    };
    EXPECT_EQ(shown(), std::vector<int>{1});
    auto& controller = *dynamic_cast<PreviousNextPageController*>(dialog->pageController.Get());
    EXPECT_EQ(controller.pageCount, static_cast<int>(dialog->pages.size()));
    controller.nextBtn->onClick.Invoke();
    EXPECT_EQ(shown(), std::vector<int>{2});
    // More turns than are left: with 4 pages, two calls go from page 2 to page 4 and the other two
    // must change nothing.
    for (std::size_t i = 0; i < dialog->pages.size(); ++i) controller.OnNextBtn();
    EXPECT_EQ(shown(), std::vector<int>{static_cast<int>(dialog->pages.size())});
    EXPECT_FALSE(controller.nextBtn->Interactable());
    // The second page, the draw for the dealer, shows the four aces.
    for (int ace : {1, 14, 27, 40})
        EXPECT_NE(dialog->pages[1]->FindByTail("card." + std::to_string(ace)), nullptr) << ace;
    // A page without a cards node fails here, while one whose cards node is empty passes.
    for (Weak<Node>& page : dialog->pages) {
        Node* cards = page->Find("cards");
        ASSERT_NE(cards, nullptr);
        for (std::size_t i = 0; i < cards->ChildCount(); ++i)
            EXPECT_TRUE(cards->Child(i).GetComponent<Image>()->GetSprite().Valid()) << cards->Child(i).Name();
    }
}

}  // namespace
}  // namespace pk
