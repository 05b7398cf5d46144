#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LessonFixture.h"
#include "model/DealerExtensions.h"

namespace pk::test {
namespace {

TEST(TutorialDealTest, HumanHandIsListedSuitBySuit) {
    const std::array<int, 13> expected{1, 6, 24, 16, 27, 38, 34, 28, 40, 52, 51, 45, 43};
    EXPECT_EQ(TutorialDeal::BuildCardId(Player::Player), expected);
}

TEST(TutorialDealTest, BoardHoldsEachCardOnceAndDealsEveryHandToItsOwner) {
    std::array<int, 52> board{};
    TutorialDeal::FillBoard(board);
    EXPECT_EQ(board[0], 1);
    EXPECT_EQ(board[3], 8);
    EXPECT_EQ(std::set<int>(board.begin(), board.end()).size(), 52u);
    // Dealt from the last slot by the human (seat 3): slot b reaches seat (3 - b) mod 4.
    for (Player seat : kSeats) {
        std::set<int> dealt;
        for (int b = 0; b < 52; ++b)
            if (((3 - b) % 4 + 4) % 4 == Index(seat)) dealt.insert(board[b]);
        const auto hand = TutorialDeal::BuildCardId(seat);
        EXPECT_EQ(dealt, std::set<int>(hand.begin(), hand.end())) << PlayerName(seat);
    }
}

TEST(TutorialDealTest, RearrangedBoardStartsWithTheChosenCards) {
    std::array<int, 52> board{};
    TutorialDeal::FillBoard(board);
    TutorialDeal::RearrangeBoard(board, [] { return 0; });
    EXPECT_EQ(board[0], 5);
    EXPECT_EQ(board[9], 40);
    EXPECT_EQ(board[51], 30);
    EXPECT_EQ(std::set<int>(board.begin(), board.end()).size(), 52u);
    EXPECT_EQ(TutorialDeal::FindIndex(board, 999), 0);
}

class PinnedPlayTest : public LessonTest {};

// The words of steps 8 to 11 name these cards: the lesson holds only while every one is legal and
// lands as told, whatever the bots' tree would choose.
TEST_F(PinnedPlayTest, ScriptedTricksAreLegalAndEndAsTheLessonSays) {
    DealTutorial();
    layer.guidance->OnPlayRule();  // arms the lessons; reports Opponent3's lead to the model
    game->gameStep = Game::GameStep::PlayCard;
    game->trickBeginner = Player::Opponent3;
    PlayPinned(Player::Opponent3, 19);
    PlayPinned(Player::Opponent2, 14);
    PlayPinned(Player::Opponent1, 15);
    PlayPinned(Player::Player, 16);
    EXPECT_EQ(game->trickBiggest, Player::Opponent2);
    game->CollectTrick();

    game->trickBeginner = Player::Opponent2;
    PlayPinned(Player::Opponent2, 7);
    PlayPinned(Player::Opponent1, 8);

    layer.lesson->GameStateJump1();
    EXPECT_EQ(game->gainValues, (std::array<int, 4>{0, 2, 0, 2}));
    for (Player seat : kSeats) EXPECT_EQ(game->playerCards[Index(seat)].size(), 9u) << PlayerName(seat);
    EXPECT_EQ(game->currentTurn, Player::Opponent2);
    EXPECT_EQ(game->trickBeginner, Player::Opponent2);
    EXPECT_FALSE(game->trickBiggestCard);

    PlayPinned(Player::Opponent2, 11);
    PlayPinned(Player::Opponent1, 3);
    PlayPinned(Player::Player, 43);
    PlayPinned(Player::Opponent3, 5);
    EXPECT_EQ(game->trickBiggest, Player::Player);
    EXPECT_EQ(game->CollectTrick(), Player::Player);
    EXPECT_EQ(game->gainValues[1] + game->gainValues[3], 5);
}

TEST_F(PinnedPlayTest, ABotOffTheScriptChoosesForItself) {
    DealTutorial();
    game->trickBeginner = Player::Opponent2;
    game->currentTurn = Player::Opponent2;
    // The 6 of clubs is still in Opponent3's hand but the trick leads hearts: it is not legal.
    game->trickBeginner = Player::Opponent1;
    GameRuleCommon::currentSuit = Suit::HEARTS;
    game->trickCards[Index(Player::Opponent1)] = Card::Make(2);
    game->trickBiggestCard = game->trickCards[Index(Player::Opponent1)];
    game->trickBiggest = Player::Opponent1;
    EXPECT_FALSE(TutorialDeal::NextPinnedPlay(*game, Player::Opponent3));
    game->isTutorialDeal_2 = false;
    EXPECT_FALSE(layer.guidance->PinnedPlay(Player::Opponent2));
}

}  // namespace
}  // namespace pk::test
