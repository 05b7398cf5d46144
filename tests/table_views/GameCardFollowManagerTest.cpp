// The drag follower's phases: a held legal card follows the finger, a raised one turns to the
// table above its play line and waits below it, and a card that may not move goes back.
#include "platform/scene/EventSystem.h"
#include "table_views/CardLook.h"
#include "table_views/GameCardFollowManager.h"
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

// Sets up a held card, a finger position and a turn, then calls Follow directly and reads the
// card's place, lerpT and the count of select changes.
class FollowerTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        follower = &scene->AddRoot("follower").AddComponent<GameCardFollowManager>();
        // Disabled so that running frames does not advance it; each test passes its own time step
        // and can predict lerpT exactly.
        follower->SetEnabled(false);
        Frames(1);
        table.layout.Resolve(SingleGameLayoutInfo{});
        table.layout.playerCardPanelPlaceHolder = table.handPanel;
    }
    // Dispatching at once lets the next Follow see the new position without a frame in between.
    void Finger(Vec2 screen) {
        EventSystem::Instance().PointerMove(screen);
        EventSystem::Instance().Dispatch();
    }
    // The held card is a static of GameCard, so there is one at a time and a second call replaces
    // the first. View is the state before the card is raised to Play.
    GameCard& Held(const char* text) {
        GameCard& view = View(text);
        GameCard::selecting.Reset(&view);
        view.state = GameCardState::View;
        return view;
    }
    // The screen point that maps to local (0, 0). One pixel is one unit, so a finger at (100,
    // -200) from here puts the card at (100, -200, 0).
    Vec2 Centre() const { return {960, 540}; }

    GameCardFollowManager* follower = nullptr;
};

TEST_F(FollowerTest, AHeldLegalCardFollowsTheFinger) {
    GameCard& view = Held("hA");
    Turn(Game::GameStep::PlayCard, Player::Player);
    Finger(Centre() + Vec2(100, -200));
    follower->Follow(0.1f);
    EXPECT_TRUE(NearlyEqual(view.GetNode().LocalPosition(), Vec3(100, -200, 0)));
    EXPECT_FLOAT_EQ(follower->lerpT, 0.1f);
    EXPECT_EQ(table.selectChanges, 0);
}

TEST_F(FollowerTest, ACardThatMayNotMoveGoesBackEveryFrame) {
    struct Case {
        const char* why;
        Game::GameStep step;
        Player turn;
        bool lesson;
    };
    // Each case breaks a single condition and keeps the others in order, so none can hide behind
    // another.
    const Case cases[] = {{"a bot's turn", Game::GameStep::PlayCard, Player::Opponent1, false},
                          {"the bid step", Game::GameStep::Bid, Player::Player, false},
                          {"the lesson points elsewhere", Game::GameStep::PlayCard, Player::Player, true}};
    for (const Case& c : cases) {
        table.selectChanges = 0;
        GameCard& view = Held("hA");
        const Vec3 rest = view.GetNode().LocalPosition();
        Turn(c.step, c.turn);
        game->isTutorialDeal_2 = c.lesson;
        table.guidance.spadeAttacking = c.lesson;
        table.target = Card::Make(40);
        // Starts above zero so that the reset can be seen.
        follower->lerpT = 0.7f;
        Finger(Centre() + Vec2(300, 0));
        follower->Follow(0.1f);
        // The second call shows that the card is sent back on each frame and not just once: two
        // calls, two select changes.
        follower->Follow(0.1f);
        EXPECT_EQ(table.selectChanges, 2) << c.why;
        EXPECT_FLOAT_EQ(follower->lerpT, 0) << c.why;
        EXPECT_EQ(view.GetNode().LocalPosition(), rest) << c.why;
        view.Show(false);
    }
}

TEST_F(FollowerTest, AnIllegalHeldCardGoesBack) {
    Lead(Player::Opponent1, "hK");
    Held("c2");
    // This heart is what makes the club illegal under a heart lead; a hand without hearts could
    // not follow suit.
    View("hA");
    Turn(Game::GameStep::PlayCard, Player::Player);
    Finger(Centre());
    follower->Follow(0.1f);
    EXPECT_EQ(table.selectChanges, 1);
}

// Above the line the card turns to the table at (d + 1) x 0.005 a second; below it the card
// stays where it is and eases back to its arc.
TEST_F(FollowerTest, ARaisedCardTurnsToTheTableAboveItsLineAndWaitsBelow) {
    GameCard& view = Held("hA");
    Turn(Game::GameStep::PlayCard, Player::Player);
    view.state = GameCardState::Play;
    GameCard::playPos = Vec3(0, -300, 0);
    Finger(Centre() + Vec2(0, -100));
    follower->Follow(0.5f);
    // The finger is 200 above the line at -300, so half a second gives 201 x 0.5 x 0.005 = 0.5025.
    EXPECT_NEAR(follower->lerpT, (200 + 1) * 0.5f * 0.005f, 1e-4f);
    EXPECT_TRUE(NearlyEqual(view.GetNode().LocalPosition(), Vec3(0, -100, 0)));
    const Vec3 scaled = view.GetNode().LocalScale();
    EXPECT_LT(scaled.x, CardLook::PlayerScale()) << "shrinks towards 0.8 of the table scale";

    // Cleared so that the next value is one step alone: below the line lerpT grows by plain time,
    // 0 + 0.25.
    follower->lerpT = 0;
    Finger(Centre() + Vec2(50, -400));
    follower->Follow(0.25f);
    EXPECT_FLOAT_EQ(follower->lerpT, 0.25f);
    EXPECT_TRUE(NearlyEqual(view.GetNode().LocalPosition(), Vec3(0, -100, 0))) << "frozen below the line";
}

TEST_F(FollowerTest, NothingHeldNothingDone) {
    follower->lerpT = 0.3f;
    follower->Follow(0.1f);
    EXPECT_FLOAT_EQ(follower->lerpT, 0.3f);
}

}  // namespace
}  // namespace pk::test
