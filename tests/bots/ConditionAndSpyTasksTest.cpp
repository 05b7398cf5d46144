/*
 * Drives single behaviour-tree tasks, written as JSON, against a small table position and checks
 * what they report. A test lays out hands, the trick and the turn through the fixture, then Run
 * executes the task and returns its status. Condition tests stop at that status, while spy tests
 * also read the cards or suits that the task leaves in the tree, and decorator tests read which
 * cards of the deciding seat are still available. The position has to be complete before Run,
 * because the tasks read the live game state. Two groups leave the tasks aside and check the
 * sure-winner counts and rank orders of BehaviorCommon directly.
 */
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "bots/BehaviorCommon.h"
#include "platform/core/Random.h"

namespace pk {
namespace {

using bt::Status;

class ConditionTasksTest : public test::TaskFixture {};

TEST_F(ConditionTasksTest, PositionAndFirstLead) {
    Hand(Player::Opponent1, {"h2", "h3"});
    // Play passes from Opponent3 to Opponent2 and then to Opponent1, so Opponent1 is third to play
    // and position counts from 1.
    Lead(Player::Opponent3);
    Turn(Player::Opponent1);
    EXPECT_EQ(Run(R"({"task": "CheckPosition", "position": 3})"), Status::Success);
    Lead(Player::Opponent1);
    EXPECT_EQ(Run(R"({"task": "FirstTurnFirstPlay"})"), Status::Failure) << "not 13 cards";
}

TEST_F(ConditionTasksTest, ComparingTheBestCardsRankCountsTheAceAsOne) {
    Hand(Player::Player, {"h2"});
    // The trick's best card is an ace, which this task compares as 1, so the comparison with 10
    // fails. Counted high, as it is when a trick is decided, the ace would be above 10.
    Play(Player::Opponent1, "hA");
    Turn(Player::Player);
    EXPECT_EQ(Run(R"({"task": "TrickBiggestRankCompare", "compare": "BT", "value": 10})"), Status::Failure);
}

TEST_F(ConditionTasksTest, BidsStillNeeded) {
    Hand(Player::Player, {"h2"});
    Turn(Player::Player);
    game->bidValues = {2, 2, 2, 3};
    game->gainValues = {2, 2, 2, 3};
    EXPECT_EQ(Run(R"({"task": "CheckBid", "type": 0})"), Status::Failure) << "the bid is made";
    EXPECT_EQ(Run(R"({"task": "CheckBid", "type": 1})"), Status::Failure);
    // The seat at index 1 now has one trick against a bid of 2, and that alone turns type 1 into a
    // success.
    game->gainValues[1] = 1;
    EXPECT_EQ(Run(R"({"task": "CheckBid", "type": 1})"), Status::Success);
}

TEST_F(ConditionTasksTest, ChosenSeatCanTakeTheTrick) {
    Hand(Player::Player, {"h2"});
    Hand(Player::Opponent2, {"hQ", "c2"});
    Play(Player::Opponent1, "hJ");
    Turn(Player::Player);
    // The chosen seat's hand is judged, not the hand of the seat to play: the partner's hQ beats
    // hJ although Player holds only h2.
    EXPECT_EQ(Run(R"({"task": "HasBiggerThanTrick", "other": "Partner"})"), Status::Success);
    // Player does hold a heart, so asking for a hand without the led suit fails.
    EXPECT_EQ(Run(R"({"task": "HasSameSuitOfTrick", "other": "Self", "needSame": false})"), Status::Failure);
}

TEST_F(ConditionTasksTest, MustLoseTakesNoPenaltyStepsWithoutPenaltyBags) {
    Hand(Player::Player, {"h2"});
    Turn(Player::Player);
    game->penaltyBags = 0;
    game->targetPoint = 5;
    EXPECT_EQ(Run(R"({"task": "CheckMustLose"})"), Status::Failure);
}

TEST_F(ConditionTasksTest, SideSureWinners) {
    Hand(Player::Player, {"sA", "s5"});
    Hand(Player::Opponent2, {"sK", "sQ"});
    // Unplayed spades from the top down. The pair holds the ace, king and queen between its two
    // hands, but the jack is held by neither, so the run of sure winners stops there and the s5
    // does not count. The result lists the run from its lowest card up.
    game->cardsOnHand[Index(Suit::SPADES)] = {1, 13, 12, 11, 5};
    EXPECT_EQ(BehaviorCommon::GetTeamKingClass(Set(Player::Player), Set(Player::Opponent2)),
              (std::vector<int>{12, 13, 1}));
    EXPECT_EQ(BehaviorCommon::TeamKingClassCardNums(Set(Player::Player), Set(Player::Opponent2)), 3);
    Turn(Player::Player);
    // Each seat still needs one trick, two for a pair, and the three sure winners are more than
    // that.
    game->bidValues = {1, 1, 1, 1};
    game->gainValues = {0, 0, 0, 0};
    EXPECT_EQ(Run(R"({"task": "IsKingClassOverNeed"})"), Status::Success);
}

TEST_F(ConditionTasksTest, OwnSureWinningSpades) {
    game->cardsOnHand[Index(Suit::SPADES)] = {1, 13, 9, 5, 2};
    Hand(Player::Player, {"sK", "s9", "s5"});
    Turn(Player::Player);
    // The ace is unplayed and not in this hand, so even the king is no sure winner. With the ace
    // and king in hand the run is two long and ends at the unplayed nine.
    EXPECT_EQ(BehaviorCommon::KingClassCardNums(Set(Player::Player)), 0);
    Hand(Player::Player, {"sA", "sK", "s5"});
    EXPECT_EQ(BehaviorCommon::KingClassCardNums(Set(Player::Player)), 2);
}

// std::sort is undefined on an order that puts a rank before itself; both ace-high orders must be
// irreflexive and antisymmetric for every pair of ranks.
TEST(RankOrders, AreStrictWeakOrderings) {
    for (auto order :
         {BehaviorCommon::FromBigToSmallRightRankSort, BehaviorCommon::FromSmallToBigRightRankSort})
        for (int a = 1; a <= 13; ++a) {
            EXPECT_EQ(order(a, a), 0) << a;
            for (int b = 1; b <= 13; ++b) {
                if (a != b) {
                    // The two directions must have opposite signs, or std::sort could be told that
                    // both ranks come first.
                    EXPECT_EQ(order(a, b) < 0, order(b, a) > 0) << a << " " << b;
                }
            }
        }
    // A negative result puts the first argument ahead: the ace comes before the king from big to
    // small, and after the 2 from small to big.
    EXPECT_LT(BehaviorCommon::FromBigToSmallRightRankSort(1, 13), 0) << "the ace is high";
    EXPECT_GT(BehaviorCommon::FromSmallToBigRightRankSort(1, 2), 0);
}

class SpyTasksTest : public test::TaskFixture {};

TEST_F(SpyTasksTest, SpiesPublishAnotherSeatsCards) {
    Hand(Player::Opponent2, {"h5", "hQ"});
    Play(Player::Opponent1, "h10");
    Turn(Player::Player);
    EXPECT_EQ(Run(R"({"task": "SpyMaxCard", "spyType": "Partner"})"), Status::Success);
    EXPECT_EQ(Spied(), "hQ");

    // h2 and c2 share the lowest rank, so both are published and s3 is left out.
    Hand(Player::Opponent2, {"h2", "c2", "s3"});
    Lead(Player::Opponent2);
    Lead(Player::Player);
    game->trickBeginner = Player::Opponent2;
    EXPECT_EQ(Run(R"({"task": "SpyMinCard", "spyType": "Partner"})"), Status::Success);
    EXPECT_EQ(Spied(), "h2 c2");
}

TEST_F(SpyTasksTest, BlankSuitsAreAlwaysASuccess) {
    Hand(Player::Opponent2, {"s2", "s3"});
    Turn(Player::Player);
    EXPECT_EQ(Run(R"({"task": "SpyBlankSuit", "spyType": "Partner"})"), Status::Success);
    EXPECT_EQ(tree->GetVariable<SharedSuits>("SpiedSuits")->value,
              (std::vector<Suit>{Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS}));
    Hand(Player::Opponent2, {"h2", "c2", "d2", "s2"});
    // A hand with every suit still succeeds and publishes an empty list, so a tree must look at
    // the list and not at the status to learn whether there is a blank suit. The list also has to
    // replace the three suits of the run before.
    EXPECT_EQ(Run(R"({"task": "SpyBlankSuit", "spyType": "Partner"})"), Status::Success);
    EXPECT_TRUE(tree->GetVariable<SharedSuits>("SpiedSuits")->value.empty());
}

TEST_F(SpyTasksTest, DecoratorsNarrowAgainstTheSpiedCards) {
    Hand(Player::Opponent2, {"h5", "hQ"});
    Hand(Player::Player, {"h9", "hK", "hA", "c4"});
    Lead(Player::Player);
    // Overwrites the leader that Lead has set, so that Opponent1's h2 is the opening card of the
    // trick.
    game->trickBeginner = Player::Opponent1;
    Play(Player::Opponent1, "h2");
    Turn(Player::Player);
    // The child runs first and publishes hQ, then the decorator drops the hearts that do not beat
    // it, here only h9.
    EXPECT_EQ(Run(R"({"task": "BiggerThanSpied", "child": {"task": "SpyMaxCard", "spyType": "Partner"}})"),
              Status::Success);
    EXPECT_EQ(Available(Player::Player), "hK hA c4") << "other suits stay";

    Hand(Player::Player, {"h9", "cK", "c5", "s2"});
    Hand(Player::Opponent2, {"cA", "c3"});
    // Sets the unplayed ranks by hand: hearts and diamonds have none left and spades only the 2,
    // which Player holds. That leaves cA as the partner's one first-class card.
    game->cardsOnHand[Index(Suit::HEARTS)].clear();
    game->cardsOnHand[Index(Suit::DIAMONDS)].clear();
    game->cardsOnHand[Index(Suit::SPADES)] = {2};
    Run(R"({"task": "LessThanSpied", "child": {"task": "OtherPlayerFirstClassCard", "spyType": "Partner",
        "withOnBoard": false}})");
    EXPECT_EQ(Available(Player::Player), "c5 cK")
        << "clubs below the ace; suits without a first-class card go";

    Hand(Player::Player, {"h9"});
    EXPECT_EQ(
        Run(R"({"task": "BiggerThanSpied", "child": {"task": "ReturnFailure", "child": {"task": "LegalSuit"}}})"),
        Status::Failure);
    EXPECT_EQ(Available(Player::Player), "h9") << "a failed child narrows nothing";
}

TEST_F(SpyTasksTest, TheLeafPicksEachAvailableCardAlike) {
    // This test uses its own manager with a one-task tree, so that Step can be checked from the
    // tree down to the callback.
    AIManager manager;
    std::string error;
    auto asset = bt::TreeAsset::Parse(
        R"({"name": "solo", "variables": {"PlayerType": "SharedPlayer"}, "root": {"task": "RandomAvailableCard"}})",
        &error);
    ASSERT_TRUE(asset && manager.AddTree(*asset, &error) && manager.UpdateGameMode()) << error;
    Hand(Player::Player, {"h2", "c3", "d4"});
    Lead(Player::Player);
    Random::Seed(12);
    std::map<int, int> picks;
    int handedBack = 0;
    // The callback only counts and plays nothing, so each step chooses again from the same three
    // cards.
    for (int i = 0; i < 3000; ++i)
        manager.Step(Player::Player, [&](const CardPtr& c) { ++handedBack, ++picks[c->Id()]; });
    EXPECT_EQ(handedBack, 3000);
    ASSERT_EQ(picks.size(), 3u);
    // 3000 picks over three cards give 1000 each with a standard deviation of about 26, so a
    // margin of 120 is wide for an even choice and still catches a skewed one.
    for (auto& [id, n] : picks) EXPECT_NEAR(n, 1000, 120) << id;
    // Step does not make cards available again by itself, so the tree finds nothing to pick and
    // the callback is not called.
    Set(Player::Player).SetAllSuitAvailable(false);
    manager.Step(Player::Player, [&](const CardPtr&) { ++handedBack; });
    EXPECT_EQ(manager.Tree()->LastStatus(), Status::Failure);
    EXPECT_EQ(handedBack, 3000) << "nothing available: nothing handed back";
}

}  // namespace
}  // namespace pk
