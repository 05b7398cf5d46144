/*
 * Drives the bots through decisions on a match set up by hand: a small behaviour tree picks the
 * card, a manual clock lets the waits run out, and the match model shows the result. Further tests
 * cover the win streaks booked at a match's end and the names at the table.
 */
#include <gtest/gtest.h>

#include <limits>

#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "model/ManualScheduler.h"
#include "support/ExpectLog.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

class BotTest : public test::MatchFixture {
  protected:
    // The bots are shared between tests, so each test ties them to its own match and clears the
    // table pointer.
    BotTest() {
        game->scheduler = &clock;
        Bot::table = nullptr;
        for (auto& bot : Bot::Instance()) bot.NewGame(*game);
    }
    // A "solo" tree made of the given root task.
    void UseTree(const std::string& root) {
        std::string error;
        auto asset = bt::TreeAsset::Parse(
            R"({"name": "solo", "variables": {"PlayerType": "SharedPlayer"}, "root": )" + root + "}", &error);
        // The tree is added before the mode is updated, and the chain stops at the first step that
        // fails.
        ASSERT_TRUE(asset && manager.AddTree(*asset, &error) && manager.UpdateGameMode()) << error;
    }
    ManualScheduler clock;
    AIManager manager;
};

TEST_F(BotTest, AnIllegalCardFromTheTreeIsReplacedByTheFirstLegalOne) {
    UseTree(
        R"({"task": "Sequence", "children": [{"task": "ResetCards"}, {"task": "ForceSuit", "suit": "CLUBS"},
        {"task": "RandomAvailableCard"}]})");
    // The tree insists on clubs and so offers c3, which is illegal while the seat holds hearts. Of
    // the hearts, h2 does not beat the led h5, which leaves h9.
    Hand(Player::Opponent1, {"h2", "h9", "c3"});
    Play(Player::Player, "h5");
    Turn(Player::Opponent1);
    test::ExpectErrors(1);
    Bot::Instance()[0].DecidePlay();
    // The play comes only once the bot's wait has run out, so nothing lies on the table until the
    // clock moves.
    clock.Advance(0.31);
    ASSERT_TRUE(game->trickCards[0]);
    EXPECT_EQ(Name(*game->trickCards[0]), "h9") << "the lowest legal card: it must beat the five";
    // The rejected club must not mark the seat void: it did follow suit in the end.
    EXPECT_FALSE(game->playersNoneSuits[0][Index(Suit::HEARTS)]);
}

TEST_F(BotTest, ATickThatHandsBackNothingStillPlaysALegalCard) {
    UseTree(
        R"({"task": "Sequence", "children": [{"task": "ResetCards"}, {"task": "ForceSuit", "suit": "DIAMONDS"},
        {"task": "RandomAvailableCard"}]})");
    // There is no diamond in this hand, so the tree finds no card at all. With no heart either,
    // the seat must trump, which rules out c3.
    Hand(Player::Opponent1, {"c3", "s4"});
    Play(Player::Player, "h5");
    Turn(Player::Opponent1);
    test::ExpectErrors(1);
    Bot::Instance()[0].DecidePlay();
    clock.Advance(0.31);
    ASSERT_TRUE(game->trickCards[0]);
    EXPECT_EQ(Name(*game->trickCards[0]), "s4") << "void in hearts: it must trump";
    EXPECT_TRUE(game->playersNoneSuits[0][Index(Suit::HEARTS)]) << "a seat that does not follow is void";
    EXPECT_EQ(game->trickBiggest, Player::Opponent1);
}

TEST_F(BotTest, ASecondBidRequestRestartsTheWaitAndTheTutorialDealHasFixedBids) {
    Hand(Player::Opponent2, {"sA", "sK", "hA"});
    // With this flag the seat's bid is the fixed 3.
    game->isTutorialDeal_2 = true;
    game->currentTurn = Player::Opponent2;
    int calls = 0;
    Bot::Instance()[1].DecideBid([&](int) { ++calls; });
    clock.Advance(0.2);
    Bot::Instance()[1].DecideBid([&](int) { ++calls; });
    clock.Advance(0.2);
    // 0.4 has passed since the first request but only 0.2 since the second; -1 means no bid yet.
    EXPECT_EQ(game->bidValues[1], -1) << "the wait started again";
    clock.Advance(0.2);
    EXPECT_EQ(game->bidValues[1], 3);
    // The first request's callback is dropped with its wait; only the second one's is called.
    EXPECT_EQ(calls, 1);
    Bot::Instance()[1].DecideBid([&](int) { ++calls; });
    clock.Advance(1);
    EXPECT_EQ(calls, 1) << "a seat that has bid ignores further requests";
}

TEST(BotStreak, AMatchEndBooksEachBotsWinStreak) {
    struct Case {
        const char* name;
        bool humanWon;
        Player first;
        std::array<int, 3> after;
    };
    // The bots start at 2, 2 and 4. A human win sets all three to 0; otherwise only a bot placed
    // first gains one, so Opponent2 goes from 2 to 3 and the others keep theirs.
    const Case cases[] = {
        {"the human won", true, Player::Player, {0, 0, 0}},
        {"a bot topped the table", false, Player::Opponent2, {2, 3, 4}},
        {"the human topped a tie it did not win", false, Player::Player, {2, 2, 4}},
        {"a streak at the top stays there",
         false,
         Player::Opponent3,
         {2, 2, std::numeric_limits<int>::max()}},
    };
    for (const Case& c : cases) {
        std::array<Bot, 3> bots;
        bots[0].botInfo.winStreak = 2;
        bots[1].botInfo.winStreak = 2;
        // In the last case the third bot already starts at the largest int, where adding one would
        // overflow.
        bots[2].botInfo.winStreak = c.after[2] == std::numeric_limits<int>::max() ? c.after[2] : 4;
        Bot::BookMatchEnd(bots, c.humanWon, c.first);
        EXPECT_EQ((std::array<int, 3>{bots[0].botInfo.winStreak, bots[1].botInfo.winStreak,
                                      bots[2].botInfo.winStreak}),
                  c.after)
            << c.name;
    }
}

TEST_F(BotTest, NoTwoSeatsAtTheTableShareAName) {
    // The name lists are static, so copies are kept and put back at the end for the tests that
    // follow.
    const auto male = Bot::BOT_NAME_MALE, female = Bot::BOT_NAME_FEMALE;
    Bot::BOT_NAME_MALE = {"Arlo"};
    // Three names for three seats leave none spare, so a draw that overlooked a neighbour would
    // soon repeat a name over 200 deals.
    Bot::BOT_NAME_FEMALE = {"Cleo", "Dana", "Esme"};
    auto& bots = Bot::Instance();
    for (auto& bot : bots) bot.male = false;
    for (int deal = 0; deal < 200; ++deal) {
        for (auto& bot : bots) bot.RandomBot();
        EXPECT_NE(bots[0].botName, bots[1].botName);
        EXPECT_NE(bots[0].botName, bots[2].botName);
        EXPECT_NE(bots[1].botName, bots[2].botName);
        // Each seat takes its turn at changing. The other two names are taken, so the only one it
        // can end with is its own.
        bots[deal % 3].ChangeName();
        EXPECT_NE(bots[0].botName, bots[1].botName);
        EXPECT_NE(bots[0].botName, bots[2].botName);
        EXPECT_NE(bots[1].botName, bots[2].botName);
        // The name is held in two places, and a change must reach both.
        EXPECT_EQ(bots[deal % 3].botInfo.botName, bots[deal % 3].botName);
    }
    // A gender with one name can only repeat it.
    for (auto& bot : bots) bot.male = true;
    // All three seats now draw from a single name, so the draw has to settle for a repeat instead
    // of seeking a free name without end.
    for (auto& bot : bots) bot.RandomBot();
    EXPECT_EQ(bots[2].botName, "Arlo");
    Bot::BOT_NAME_MALE = male;
    Bot::BOT_NAME_FEMALE = female;
}

}  // namespace
}  // namespace pk
