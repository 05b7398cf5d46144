// The touch rules of a hand card: the press, the threshold and play-line tests, tap against drag,
// the refused-card hints, the lesson's filter and the cards that ignore touches.
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

// Drives a view by calling its pointer handlers directly. Event() refills the one event_ member
// and returns its address, so a pointer from an earlier call reads the newer position; each
// handler call therefore gets its own Event().
class GameCardTouchTest : public TableTest {
  protected:
    // Presses the view, raises it by `rise` design units with one drag, and releases the finger
    // at `release` units above the press.
    void PressDragRelease(GameCard& view, float rise, float release) {
        // Taken before SetPos, because ScreenOf reads the node's present position and would give
        // the raised point afterwards.
        const Vec2 press = ScreenOf(view);
        view.OnPointerDown(*Event(press));
        view.SetPos(view.GetNode().LocalPosition() + Vec3(0, rise, 0));
        // The finger's offset is in pixels while the card's is in design units, hence Scale(): a
        // rise of 10 in a window 540 high is a finger move of 5 pixels.
        view.OnDrag(*Event(press + Vec2(0, rise * Scale())));
        view.OnPointerUp(*Event(press + Vec2(0, release * Scale())));
    }
    // No OnDrag comes between the two calls and both carry the same point, which is what makes it
    // a tap.
    void Tap(GameCard& view) {
        const Vec2 press = ScreenOf(view);
        view.OnPointerDown(*Event(press));
        view.OnPointerUp(*Event(press));
    }
    float Scale() const { return static_cast<float>(Screen::Height()) / 1080.0f; }
    PointerEvent* Event(Vec2 at) {
        event_ = At(at);
        return &event_;
    }

  private:
    PointerEvent event_;
};

// The card must rise 2 % of the window's height above where it was pressed, at any window size;
// only a legal card of the human's hand can enter Play.
TEST_F(GameCardTouchTest, ThresholdHoldsAtEveryWindowSize) {
    struct Case {
        int width, height;
        float rise;
        bool legal;
        GameCardState expected;
    };
    // Two percent of the 1080 design units is 21.6, so 21 stays in View and 22 enters Play. In the
    // window 540 high the same rises are 10.5 and 11 pixels against a threshold of 10.8. The last
    // case clears the height but uses an illegal card.
    const Case cases[] = {
        {1920, 1080, 21.0f, true, GameCardState::View}, {1920, 1080, 22.0f, true, GameCardState::Play},
        {960, 540, 21.0f, true, GameCardState::View},   {960, 540, 22.0f, true, GameCardState::Play},
        {2520, 1080, 22.0f, true, GameCardState::Play}, {1440, 1080, 22.0f, false, GameCardState::View},
    };
    for (const Case& c : cases) {
        Screen::Set(c.width, c.height);
        Frames(1);
        // Index 3 is the human's hand. The game is shared by the whole loop, so cards of the case
        // before would otherwise still count when legality is judged.
        game->playerCards[3].clear();
        Lead(Player::Opponent1, "hK");
        GameCard& view = View(c.legal ? "hA" : "h4");
        // With hK led, holding the ace is what makes h4 illegal: a follower who can beat the card
        // must do so.
        View("hA");
        Turn(Game::GameStep::PlayCard, Player::Player);
        const Vec2 press = ScreenOf(view);
        view.OnPointerDown(*Event(press));
        view.SetPos(view.GetNode().LocalPosition() + Vec3(0, c.rise, 0));
        view.OnDrag(*Event(press + Vec2(0, c.rise * Scale())));
        EXPECT_EQ(view.state, c.expected) << c.width << "x" << c.height << " rise " << c.rise;
        // playPos is set on entering Play, so a card that stayed in View must leave it empty.
        EXPECT_EQ(GameCard::playPos.has_value(), c.expected == GameCardState::Play);
        // Ends the selection before the next case: selecting and playPos are static and shared by
        // all views, so a press left open would carry over.
        view.OnPointerUp(*Event(press));
        view.Show(false);
    }
}

TEST_F(GameCardTouchTest, PlayLineDecidesTheDragOnceRaised) {
    Lead(Player::Player, "sA");
    // Lead made the human the trick's beginner; emptying the slots and the biggest card puts the
    // trick back to the moment before his lead, when h4 may be played.
    game->trickCards = {};
    game->trickBiggestCard = nullptr;
    GameCard& view = View("h4");
    Turn(Game::GameStep::PlayCard, Player::Player);
    const Vec2 press = ScreenOf(view);
    view.OnPointerDown(*Event(press));
    // A rise of 40 units is well past the threshold of 21.6, so this drag sets playPos.
    view.SetPos(view.GetNode().LocalPosition() + Vec3(0, 40, 0));
    view.OnDrag(*Event(press + Vec2(0, 40)));
    ASSERT_EQ(view.state, GameCardState::Play);
    const float line = GameCard::playPos->y;

    // From here the card's own height is compared with the stored line, no longer with the point
    // of the press: one unit below gives View, 30 above gives Play.
    view.SetPos({0, line - 1, 0});
    view.OnDrag(*Event(press));
    EXPECT_EQ(view.state, GameCardState::View) << "pulled back below the play line";
    EXPECT_FLOAT_EQ(GameCard::playPos->y, line) << "the line stays where the card was raised";
    view.SetPos({0, line + 30, 0});
    view.OnDrag(*Event(press + Vec2(0, 70)));
    EXPECT_EQ(view.state, GameCardState::Play);

    // Released with the finger back under the line, the card returns to the hand.
    view.OnPointerUp(*Event(press));
    // ASSERT stops the test here if nothing was reported, since the next line would index an empty
    // vector. The card itself still stood 30 units above the line, so it is the finger's height at
    // release that sent it back.
    ASSERT_EQ(table.released.size(), 1u);
    EXPECT_EQ(table.released[0], GameCardState::View);
    EXPECT_FALSE(GameCard::selecting);
    EXPECT_FALSE(GameCard::playPos);
}

TEST_F(GameCardTouchTest, TapPlaysALegalCardAndExplainsARefusedOne) {
    // dA follows suit and beats the king, so it is legal; c2 is refused as long as a diamond is in
    // the hand. The fake scene records the first release without playing dA, which keeps the
    // second tap a refusal.
    Lead(Player::Opponent1, "dK");
    GameCard& legal = View("dA");
    GameCard& other = View("c2");
    Turn(Game::GameStep::PlayCard, Player::Player);

    Tap(legal);
    Tap(other);
    ASSERT_EQ(table.released.size(), 2u);
    EXPECT_EQ(table.released[0], GameCardState::Play);
    EXPECT_EQ(table.released[1], GameCardState::View);
    ASSERT_EQ(table.hints.size(), 1u);
    EXPECT_EQ(table.hints[0], "guide_hint_follow") << "the table answers a missing key with the key";
}

TEST_F(GameCardTouchTest, RefusedCardsNameTheRuleThatRefusedThem) {
    struct Case {
        const char* hand;
        const char* tapped;
        const char* trick;
        const char* hint;
    };
    // The three refusals in turn: c2 while a heart is held, h4 while hA could beat the king, and
    // c5 with no heart but a spade to trump with.
    const Case cases[] = {
        {"hA c2", "c2", "hK", "guide_hint_follow"},
        {"hA h4", "h4", "hK", "guide_hint_must_beat"},
        {"s3 c5", "c5", "hK", "guide_hint_must_trump"},
    };
    for (const Case& c : cases) {
        game->playerCards[3].clear();
        table.hints.clear();
        Lead(Player::Opponent1, c.trick);
        GameCard* tapped = nullptr;
        std::string hand = c.hand;
        for (std::size_t at = 0; at < hand.size();) {
            // For the last card find returns npos, and min turns that into the text's length. "hA
            // c2" gives 0 to 2, then 3 to 5; at becomes 6 and the loop ends.
            const std::size_t end = std::min(hand.find(' ', at), hand.size());
            GameCard& view = View(hand.substr(at, end - at).c_str());
            if (hand.substr(at, end - at) == c.tapped) tapped = &view;
            at = end + 1;
        }
        Turn(Game::GameStep::PlayCard, Player::Player);
        Tap(*tapped);
        ASSERT_EQ(table.hints.size(), 1u) << c.tapped;
        EXPECT_EQ(table.hints[0], c.hint) << c.tapped;
    }
}

TEST_F(GameCardTouchTest, TapsOnABotsTurnTakeTurnsAmongTheWaitHints) {
    GameCard& view = View("hA");
    Lead(Player::Opponent2, "h3");
    Turn(Game::GameStep::PlayCard, Player::Opponent1);
    // waitHintIndex is static and SetUp puts it back to 0, so the sequence starts at wait0
    // whatever ran before; the fourth tap shows it wrap after three.
    for (int i = 0; i < 4; ++i) Tap(view);
    const std::vector<std::string> expected = {"guide_hint_wait0", "guide_hint_wait1", "guide_hint_wait2",
                                               "guide_hint_wait0"};
    EXPECT_EQ(table.hints, expected);
    EXPECT_EQ(table.released.size(), 4u) << "the scene hears every release and plays nothing off turn";
}

TEST_F(GameCardTouchTest, OnlyAnUpwardDragOfMoreThanFiftyUnitsExplainsAnIllegalCard) {
    struct Case {
        int height;
        float release;
        bool hint;
    };
    // The release is in design units: 60 units are only 30 pixels at a height of 540 and still
    // bring the hint, so the limit scales with the window. The -80 case is far enough but
    // downward.
    const Case cases[] = {
        {1080, 40, false}, {1080, 60, true}, {1080, -80, false}, {540, 40, false}, {540, 60, true}};
    for (const Case& c : cases) {
        Screen::Set(c.height * 16 / 9, c.height);
        Frames(1);
        game->playerCards[3].clear();
        table.hints.clear();
        Lead(Player::Opponent1, "hK");
        GameCard& view = View("h4");
        View("hA");
        Turn(Game::GameStep::PlayCard, Player::Player);
        // The rise of 10 keeps the card below the play threshold, so the outcome depends on where
        // the finger is released.
        PressDragRelease(view, 10, c.release);
        EXPECT_EQ(!table.hints.empty(), c.hint) << c.height << " high, released " << c.release << " up";
        view.Show(false);
    }
}

TEST_F(GameCardTouchTest, NoHintOutsideThePlayStep) {
    GameCard& view = View("hA");
    // The release is still reported outside the play step; just the explanation is held back.
    Turn(Game::GameStep::Bid, Player::Player);
    Tap(view);
    EXPECT_TRUE(table.hints.empty());
    EXPECT_EQ(table.released.size(), 1u);
}

// A resumed match or an undo could leave a bot's card where the human can touch it: it must never
// be played for him, legal or not.
TEST_F(GameCardTouchTest, OnlyACardOfTheHumansHandCanBePlayed) {
    Lead(Player::Player, "sA");
    game->trickCards = {};
    game->trickBiggestCard = nullptr;
    // On an empty trick h9 would be a fair lead and it is the human's turn, so the refusal can
    // come from nothing but the card's owner.
    GameCard& botCard = View("h9", Player::Opponent2);
    Turn(Game::GameStep::PlayCard, Player::Player);
    Tap(botCard);
    ASSERT_EQ(table.released.size(), 1u);
    EXPECT_EQ(table.released[0], GameCardState::View);
}

TEST_F(GameCardTouchTest, PlayedCardsIgnoreEveryTouch) {
    GameCard& view = View("hA");
    // Set after View, so the card is bound, shown and in the hand, and the flag alone makes it
    // deaf to touches.
    view.discard = true;
    Turn(Game::GameStep::PlayCard, Player::Player);
    Tap(view);
    view.OnDrag(*Event({0, 0}));
    EXPECT_FALSE(GameCard::selecting);
    EXPECT_EQ(table.selectChanges, 0);
    EXPECT_TRUE(table.released.empty());
}

TEST_F(GameCardTouchTest, TheLessonsPointerLetsOnlyItsCardBeTaken) {
    GameCard& pointed = View("s5");
    GameCard& other = View("s9");
    game->isTutorialDeal_2 = true;
    table.target = pointed.card;
    table.guidance.spadeAttacking = true;
    Lead(Player::Player, "sA");
    game->trickCards = {};
    game->trickBiggestCard = nullptr;
    Turn(Game::GameStep::PlayCard, Player::Player);

    // This press has no matching release. As it is refused, released stays empty and holds a
    // single entry after the tap on the pointed card.
    other.OnPointerDown(*Event(ScreenOf(other)));
    EXPECT_EQ(table.guidance.spadeAttackShown, 1) << "the pointer is shown again";
    EXPECT_FALSE(GameCard::selecting);
    Tap(pointed);
    ASSERT_EQ(table.released.size(), 1u);
    EXPECT_EQ(table.released[0], GameCardState::Play);

    // The minimum-defence pointer without its row lets the press through.
    table.guidance.spadeAttacking = false;
    table.guidance.minDefending = true;
    // GuideMinDefend then returns false. The call is still counted, but the press goes on to
    // select a card that is not the target.
    table.guidance.minDefendRow = false;
    other.OnPointerDown(*Event(ScreenOf(other)));
    EXPECT_EQ(table.guidance.minDefendShown, 1);
    EXPECT_EQ(GameCard::selecting.Get(), &other);
}

TEST_F(GameCardTouchTest, ADealerPickTakesTheFirstTouchOnly) {
    GameCard& view = View("sA");
    game->gameStep = Game::GameStep::Dealer;
    view.OnPointerDown(*Event(ScreenOf(view)));
    EXPECT_EQ(table.guidance.hidden, 1);
    EXPECT_FALSE(GameCard::selecting) << "no card is selected in the draw";
    // View builds the card in the hand panel, not in the draw's row, so the press hides the guide
    // and leaves the human's entry, index 3, without a pick.
    EXPECT_FALSE(game->dealerSelectResult[3]) << "a card outside the draw's row is not taken";
}

}  // namespace
}  // namespace pk::test
