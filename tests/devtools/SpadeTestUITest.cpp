// The bots' overlay over a table of card views: the hand listing at every step, the bid log on
// demand, the AI's hint and its timer, and game time paused and resumed.
#include "devtools/SpadeTestUI.h"

#include <gtest/gtest.h>

#include "bots/AIManager.h"
#include "bots/SpadeUtils.h"
#include "devtools/DevBidHooks.h"
#include "devtools/DevPanelFixture.h"
#include "devtools/DevPanelsLayout.h"
#include "foundation/EventBusEx.h"
#include "foundation/text/LanguageDecider.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Time.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

class SpadeTestUITest : public test::DevPanelTest {
  protected:
    SpadeTestUI& Overlay() {
        SpadeTestUI& overlay = DevPanelsLayout::Overlay(Canvas());
        Frames(1);
        return overlay;
    }
    // Replaces the seat's hand and sorts it. The working sets in allPlayerCards are then cleared
    // and built again, because the listing and the bots read those and would otherwise still see
    // the earlier cards.
    void Hand(Player seat, std::initializer_list<const char*> cards) {
        auto& hand = game->playerCards[Index(seat)];
        hand.clear();
        for (const char* text : cards) Card::Make(test::CardIdOf(text))->MoveTo(&hand);
        Game::SortCard(hand);
        game->allPlayerCards->Clear();
        game->allPlayerCards->Init();
    }
    void Step() { EventBusEx::Instance().Dispatch(GameStepChangeEvt{}); }
    bool HintShown(const GameCard& view) const {
        return view.hintImg && view.hintImg->GetNode().ActiveSelf();
    }
};

// The ace sorts last in its suit but is printed as 1, so h2 and hA read "h2, h1". An empty hand
// keeps its label and line, and the human's sK is not listed.
TEST_F(SpadeTestUITest, ListsTheBotsHandsSuitBySuitWithEveryCardFollowedByAComma) {
    Hand(Player::Opponent1, {"sA", "h2", "hA", "c12"});
    Hand(Player::Opponent2, {});
    Hand(Player::Opponent3, {"d10", "d3"});
    Hand(Player::Player, {"sK"});
    EXPECT_EQ(SpadeTestUI::HandListing(*game),
              "Opponent1: h2, h1, c12, s1, \n"
              "Opponent2: \n"
              "Opponent3: d3, d10, \n");
}

// The listing has a side effect: it undoes any narrowing of a bot's set. Here only spades are
// available at first, so hearts count 0, and after the listing the h2 counts again.
TEST_F(SpadeTestUITest, ResetsEachBotsWorkingSetBeforeListingIt) {
    Hand(Player::Opponent1, {"s5", "h2", "c9"});
    PlayerCards& set = game->allPlayerCards->GetPlayerCards(Player::Opponent1);
    set.SetOnlySuitAvailable(Suit::SPADES, true);
    ASSERT_EQ(set.GetAvailableNums(Suit::HEARTS), 0);
    // The first 24 characters are exactly Opponent1's line with its line break, so the other
    // seats' cards do not matter.
    EXPECT_EQ(SpadeTestUI::HandListing(*game).substr(0, 24), "Opponent1: h2, c9, s5, \n");
    EXPECT_EQ(set.GetAvailableNums(Suit::HEARTS), 1);
}

// The overlay follows GameStepChangeEvt only while it is active, so a change of hands shows at the
// next step and not before.
TEST_F(SpadeTestUITest, RefreshesTheListingAtEveryStepWhileActive) {
    SpadeTestUI& overlay = Overlay();
    Hand(Player::Opponent1, {"h5"});
    Step();
    EXPECT_EQ(overlay.playerCards->Text(), SpadeTestUI::HandListing(*game));

    overlay.SetOverlayActive(false);
    // Taken after the overlay was hidden, so a refresh made by the hiding itself would not disturb
    // the comparison.
    const std::string shown = overlay.playerCards->Text();
    Hand(Player::Opponent1, {"h6"});
    Step();
    EXPECT_EQ(overlay.playerCards->Text(), shown) << "a hidden overlay does not listen";

    overlay.SetOverlayActive(true);
    Step();
    EXPECT_NE(overlay.playerCards->Text().find("h6"), std::string::npos);
    // One listener after hiding and showing again means the overlay neither lost its subscription
    // nor added a second one, which would refresh the text twice a step.
    EXPECT_EQ(EventBusEx::Instance().ListenerCount<GameStepChangeEvt>(), 1u);
}

// The hooks are given no overlay and have to find the existing one themselves. Each added entry
// gets its own line break.
TEST_F(SpadeTestUITest, TheBidEvaluationLogsOnlyWhileAnOverlayExists) {
    DevBidHooks hooks;
    EXPECT_FALSE(hooks.ShowsBidLog());
    SpadeTestUI& overlay = Overlay();
    EXPECT_TRUE(hooks.ShowsBidLog());
    hooks.AddBidStrategyLog("[Opponent1] first");
    hooks.AddBidStrategyLog("[Opponent1] second");
    EXPECT_EQ(overlay.BidStrategyLog(), "[Opponent1] first\n[Opponent1] second\n");
}

// The button toggles the box, and opening it copies the log into the field. An entry added later
// therefore needs a close and a second opening before it shows, while Clear empties log and field
// at once.
TEST_F(SpadeTestUITest, TheLogBoxShowsTheLogAsItWasWhenOpened) {
    SpadeTestUI& overlay = Overlay();
    EXPECT_FALSE(overlay.fieldGO->ActiveSelf());
    overlay.AddBidStrategyLog("one");
    overlay.openBidStrategy->Press();
    EXPECT_TRUE(overlay.IsOpen());
    EXPECT_TRUE(overlay.fieldGO->ActiveSelf());
    EXPECT_EQ(overlay.field->Text(), "one\n");

    overlay.AddBidStrategyLog("two");
    EXPECT_EQ(overlay.field->Text(), "one\n") << "not refreshed while open";
    overlay.openBidStrategy->Press();
    EXPECT_FALSE(overlay.fieldGO->ActiveSelf());
    overlay.openBidStrategy->Press();
    EXPECT_EQ(overlay.field->Text(), "one\ntwo\n");

    overlay.Clear();
    EXPECT_EQ(overlay.BidStrategyLog(), "");
    EXPECT_EQ(overlay.field->Text(), "");
}

// The table knows the overlay only as the registered BotOverlay, so calls through that pointer
// must act on the same object, and the pointer must be gone once the node is destroyed.
TEST_F(SpadeTestUITest, TheTableReachesTheOverlayThroughItsRole) {
    SpadeTestUI& overlay = Overlay();
    ASSERT_EQ(BotOverlay::Registered(), &overlay);
    overlay.AddBidStrategyLog("x");
    BotOverlay::Registered()->Clear();
    EXPECT_EQ(overlay.BidStrategyLog(), "");
    BotOverlay::Registered()->SetOverlayActive(false);
    EXPECT_FALSE(overlay.GetNode().ActiveSelf());
    overlay.GetNode().Destroy();
    // The destroyed node gets a frame to go away before the role is checked; the overlay reference
    // must not be used from here on.
    Frames(1);
    EXPECT_EQ(BotOverlay::Registered(), nullptr);
}

TEST_F(SpadeTestUITest, PausesAndResumesGameTime) {
    Context(true);
    SpadeTestUI& overlay = Overlay();
    overlay.pause->Press();
    EXPECT_EQ(Time::TimeScale(), 0);
    // Besides being checked, resuming puts the global time scale back to 1, so that later tests do
    // not run in stopped time.
    overlay.resume->Press();
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The evaluation writes its log in Chinese; whatever language the developer switched to, the
// overlay's faces draw every character of it.
TEST_F(SpadeTestUITest, EveryLineOfTheBidLogHasItsGlyphsInEveryLanguage) {
    DevBidHooks hooks;
    SpadeUtils::devTools = &hooks;
    SpadeTestUI& overlay = Overlay();
    Hand(Player::Opponent1, {"sA", "sK", "s5", "hA", "hK", "h2", "c9", "c8", "c4", "d3", "d2", "dQ", "dJ"});
    SpadeUtils::CallBetterBid(Player::Opponent1);
    // The hooks are a local object behind a static pointer. The pointer is reset before the ASSERT
    // below, which can leave the test early.
    SpadeUtils::devTools = nullptr;
    const std::string log = overlay.BidStrategyLog();
    // Without this check an empty log would pass the glyph loop, as it has no characters that
    // could be unknown.
    ASSERT_NE(log.find("最终叫分"), std::string::npos) << log;
    TextStyle style;
    TextLayout::Options options;
    options.fontPixels = 28;
    for (const auto& code : LanguageDecider::allLanguageStrList) {
        const TextLayout layout(RichText::Parse(log, false), style, code, options);
        EXPECT_EQ(layout.UnknownGlyphCount(), 0) << code;
    }
}

class SpadeTestUIHintTest : public SpadeTestUITest {
  protected:
    // The trees are loaded before the game mode is updated, and test mode is on before a test
    // creates its overlay. The human begins the trick and is on turn, the one situation in which a
    // hint is given.
    void SetUp() override {
        SpadeTestUITest::SetUp();
        std::string error;
        ASSERT_TRUE(ai.LoadTrees(AssetFolder::Path("bots").string(), &error)) << error;
        ASSERT_TRUE(ai.UpdateGameMode());
        Context(true);
        Hand(Player::Opponent1, {"h3", "c4", "d5"});
        Hand(Player::Opponent2, {"h6", "c7", "d8"});
        Hand(Player::Opponent3, {"h9", "c10", "d11"});
        for (const char* text : {"hK", "c2", "s2"}) views.push_back(&View(text));
        game->trickBeginner = Player::Player;
        Turn(Game::GameStep::PlayCard, Player::Player);
    }
    // The view the AI marked, or nullptr.
    GameCard* Marked() const {
        // With several marks this returns the last one in views, so a test that needs exactly one
        // mark has to count them itself.
        GameCard* marked = nullptr;
        for (GameCard* view : views)
            if (HintShown(*view)) marked = view;
        return marked;
    }

    AIManager ai;
    std::vector<GameCard*> views;
};

// Each moment misses the condition in its own way: the human's turn in the bidding, a play step of
// another seat, and a trick that is already finished.
TEST_F(SpadeTestUIHintTest, OutsideTheHumansPlayTurnTheHintDoesNothing) {
    SpadeTestUI& overlay = Overlay();
    const std::pair<Game::GameStep, Player> moments[] = {
        {Game::GameStep::Bid, Player::Player},
        {Game::GameStep::PlayCard, Player::Opponent2},
        {Game::GameStep::TrickFinish, Player::Player},
    };
    for (const auto& [step, seat] : moments) {
        Turn(step, seat);
        overlay.playerAISuggest->Press();
        EXPECT_EQ(Marked(), nullptr);
    }
}

TEST_F(SpadeTestUIHintTest, MarksTheAIsCardForThreeSecondsOfGameTime) {
    SpadeTestUI& overlay = Overlay();
    // A mark set by hand beforehand shows that the request clears old marks: the count below would
    // be 2 if hK kept its mark and the AI chose another card.
    views[0]->SetHint(true);
    overlay.playerAISuggest->Press();
    GameCard* marked = Marked();
    ASSERT_NE(marked, nullptr);
    int shown = 0;
    for (GameCard* view : views) shown += HintShown(*view);
    EXPECT_EQ(shown, 1) << "the other marks of the hand are cleared";

    // The two runs stop on either side of the three seconds: 2.9 still shows the mark, 3.1 in all
    // does not.
    RunSeconds(2.9f);
    EXPECT_TRUE(HintShown(*marked));
    RunSeconds(0.2f);
    EXPECT_FALSE(HintShown(*marked));
}

TEST_F(SpadeTestUIHintTest, EachRequestUnmarksItsOwnCardWhenItsTimeIsUp) {
    SpadeTestUI& overlay = Overlay();
    overlay.playerAISuggest->Press();
    GameCard* first = Marked();
    ASSERT_NE(first, nullptr);
    RunSeconds(2);
    overlay.playerAISuggest->Press();
    ASSERT_EQ(Marked(), first) << "the same position gives the same card";
    // The requests come at 0 and 2 seconds, and this run ends at 3.1. The first timer ran out at 3
    // and takes the mark away, although the second request alone would keep it until 5.
    RunSeconds(1.1f);
    EXPECT_FALSE(HintShown(*first)) << "the first request's timer removes the mark";
}

TEST_F(SpadeTestUIHintTest, APausedGameKeepsTheMark) {
    SpadeTestUI& overlay = Overlay();
    overlay.playerAISuggest->Press();
    GameCard* marked = Marked();
    ASSERT_NE(marked, nullptr);
    overlay.pause->Press();
    // Five seconds would be more than enough to end the hint, but at time scale 0 no game time
    // passes, so the full three seconds are still to come after the resume.
    RunSeconds(5);
    EXPECT_TRUE(HintShown(*marked));
    overlay.resume->Press();
    RunSeconds(3.1f);
    EXPECT_FALSE(HintShown(*marked));
}

}  // namespace
}  // namespace pk
