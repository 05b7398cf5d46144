/*
 * Plays the shipped decision trees on full deals, on set positions and through whole matches. The
 * lower tests call AIManager::Step for a seat and collect the card it hands back, and the test
 * itself then moves that card, so choosing and playing stay separate. The match tests let
 * TablelessMatch schedule each step on a manual clock and drain that clock, which runs a match
 * without waiting. Random, ScoreManager, the bots, the roster and the stored profile are shared by
 * the whole process, so results that must repeat need the seed and this state set first.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <numeric>
#include <set>

#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "bots/SpadeUtils.h"
#include "bots/TablelessMatch.h"
#include "foundation/PersistenceData.h"
#include "model/DealerExtensions.h"
#include "model/GameRecord.h"
#include "model/MatchReward.h"
#include "model/ScoreManager.h"
#include "model/ShuffleManager.h"
#include "model/SpadeStatistic.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Random.h"
#include "support/MatchFixture.h"

namespace pk {
namespace {

std::string TreeFolder() {
    return AssetFolder::Path("bots").string();
}

// Loads the trees for each test. Fatal assertions cannot be used in a constructor, so the result
// is kept in loaded and the tests that play cards assert it before their first step.
class SoloTreeTest : public test::MatchFixture {
  protected:
    SoloTreeTest() {
        std::string error;
        // The game mode is updated only once the trees are loaded; a failed load skips it and
        // leaves its reason in error.
        loaded = manager.LoadTrees(TreeFolder(), &error) && manager.UpdateGameMode();
        EXPECT_TRUE(loaded) << error;
    }
    AIManager manager;
    bool loaded = false;
};

// Uniform deals played out by four trees: every tick hands back exactly one legal card.
TEST_F(SoloTreeTest, EveryTickHandsBackOneLegalCard) {
    ASSERT_TRUE(loaded);
    Random::Seed(2024);
    for (int round = 0; round < 400; ++round) {
        std::array<int, 52> board{};
        do {
            // Every attempt starts again from the ordered ids 1 to 52, so a rejected board has no
            // influence on the next one.
            std::iota(board.begin(), board.end(), 1);
            // Position i is swapped with one of 0 to i, itself included, which makes every order
            // equally likely.
            for (int i = 51; i > 0; --i) std::swap(board[i], board[Random::Below(i + 1)]);
        } while (ShuffleManager::IsNeedReshuffle(board));
        game->RoundOverClear();
        game->NewRoundClear();
        // The deal moves round the four seats, so each of them deals 100 of the 400 rounds. It is
        // set before NewRound, and the first leader is worked out from it below.
        game->currentDealer = Seat(round % 4);
        game->NewRound(board);
        game->DealStockToHands();
        for (auto& hand : game->playerCards) Game::SortCard(hand);
        // The card sets are built from the dealt and sorted hands, and the bids and the trees work
        // on those sets, so this comes after the deal and before both.
        game->allPlayerCards->Init();
        for (Player p : kSeats) game->bidValues[Index(p)] = SpadeUtils::CallBetterBid(p);
        game->trickBeginner = DealerExtensions::Next(game->currentDealer);
        for (int trick = 0; trick < 13; ++trick) {
            // Read again for every trick, after CollectTrick has closed the one before.
            Player seat = game->trickBeginner;
            for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
                game->currentTurn = seat;
                CardList handedBack;
                manager.Step(seat, [&](const CardPtr& c) { handedBack.push_back(c); });
                ASSERT_EQ(handedBack.size(), 1u) << "round " << round << " trick " << trick;
                CardPtr card = handedBack.front()->shared_from_this();
                // Step only chooses: the card must still lie in the hand of the seat that was
                // asked.
                ASSERT_EQ(card->Parent(), &game->playerCards[Index(seat)]);
                // The rule is judged against the hand the card was chosen from, so this check
                // comes before the card is taken out.
                ASSERT_TRUE(GameRuleCommon::CheckCardCanPlay(*card, seat)) << card->ToString();
                game->TakeFromHand(seat, card);
                game->LandOnTrick(seat, card);
            }
            game->CollectTrick();
        }
        // Each of the 13 tricks must be credited to exactly one seat.
        EXPECT_EQ(std::accumulate(game->gainValues.begin(), game->gainValues.end(), 0), 13);
    }
}

// What the tree leads. The Down seat holds no clubs but holds spades: a low club makes it trump,
// and the ace of clubs would be trumped, so it waits. A side card the leader holds alone goes
// first, while it has spades to trump that suit later; then a sure winner of another side suit;
// then a low club.
TEST_F(SoloTreeTest, LeadsALoneSideCardThenASureWinnerThenIntoAVoid) {
    ASSERT_TRUE(loaded);
    // One hand traced through the rows: s5, hA, h7, d5, c4, c6 leads the lone d5 before the sure
    // hA. Without d5 it leads hA, and with h3 in place of hA only the low club into the void is
    // left, c4. In the second row d5 and h3 are both alone, but without a spade there is nothing
    // to trump with later, so c4 goes first.
    struct Case {
        std::vector<const char*> leader;
        const char* led;
    } cases[] = {
        {{"s5", "h3", "c4", "c6"}, "h3"},       {{"d5", "h3", "c4", "c6"}, "c4"},
        {{"s5", "h3", "h7", "c4", "c6"}, "c4"}, {{"s5", "cA", "c4", "d6"}, "d6"},
        {{"s5", "dA", "c4", "c6"}, "dA"},       {{"s5", "hA", "h7", "d5", "c4", "c6"}, "d5"},
        {{"s5", "hA", "h7", "c4", "c6"}, "hA"},
    };
    for (const Case& c : cases) {
        Hand(Player::Player, c.leader);
        // This is the Down seat of the comment above: spades but no clubs. The three other hands
        // stay the same in every row, so only the leader's cards decide the lead.
        Hand(Player::Opponent3, {"sA", "h9", "d2", "d3"});
        Hand(Player::Opponent2, {"s2", "hK", "c9", "d9"});
        Hand(Player::Opponent1, {"s3", "hQ", "cK", "d10"});
        Lead(Player::Player);
        CardList handedBack;
        manager.Step(Player::Player, [&](const CardPtr& card) { handedBack.push_back(card); });
        ASSERT_EQ(handedBack.size(), 1u);
        EXPECT_EQ(Name(*handedBack.front()), c.led) << c.leader.front() << " " << c.leader[1];
    }
}

// A seat after the leader holds the ace of hearts. The leader, with no lone side card to lead,
// leads its highest heart well below the ace, so that the ace falls to a card the leader can
// spare; a king just under the ace is kept back, and a low card of the shortest suit is the lead
// only when no other seat holds the top card of a side suit.
TEST_F(SoloTreeTest, LeadsWellBelowAnotherSeatsTopCardToDrawIt) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* story;
        // down is dealt to Opponent3, who plays straight after the leader, and partner to
        // Opponent2, who plays after that.
        std::vector<const char*> down, partner;
        std::vector<const char*> leader;
        const char* led;
    } cases[] = {
        {"the Down seat's ace: the queen draws it and the king is then the top heart",
         {"sA", "hA", "h4", "c2"},
         {"s2", "h9", "c9", "d9"},
         {"s5", "hK", "hQ", "h3", "c4", "c6"},
         "hQ"},
        {"the king alone under the ace waits",
         {"sA", "hA", "h4", "c2"},
         {"s2", "h9", "c9", "d9"},
         {"s5", "hK", "h3", "c4", "c6"},
         "h3"},
        {"the Partner seat's ace: the jack, three ranks below it",
         {"sA", "h9", "d2", "d3"},
         {"s2", "hA", "c9", "d9"},
         {"s5", "hK", "hQ", "hJ", "h3", "c4", "c6"},
         "hJ"},
        {"nobody else holds a side suit's top card: the lowest card of the shortest suit",
         {"sA", "h9", "c2", "d3"},
         {"s2", "h4", "c9", "d9"},
         {"s5", "hQ", "h3", "c4", "c6", "c7"},
         "h3"},
    };
    // In the last row hA is in no hand at all, so there is nothing to draw. Hearts with two cards
    // are then shorter than clubs with three, and the lowest heart is led.
    for (const Case& c : cases) {
        Hand(Player::Opponent3, c.down);
        Hand(Player::Opponent2, c.partner);
        // The last seat to play is the same in every row and holds no ace, so the ace to be drawn
        // sits in down or partner.
        Hand(Player::Opponent1, {"s3", "h10", "cK", "d10"});
        Hand(Player::Player, c.leader);
        Lead(Player::Player);
        CardList handedBack;
        manager.Step(Player::Player, [&](const CardPtr& card) { handedBack.push_back(card); });
        ASSERT_EQ(handedBack.size(), 1u) << c.story;
        EXPECT_EQ(Name(*handedBack.front()), c.led) << c.story;
    }
}

// What the tree plays on a led heart. The play order is Opponent1, Player, Opponent3 (the
// Player's Down seat), Opponent2; the cards before the Player's turn come from the seats' hands.
TEST_F(SoloTreeTest, FollowsWithTheCheapestSureWinnerElseMakesTheNextSeatSpendItsTopCard) {
    ASSERT_TRUE(loaded);
    // before lists the cards already played, starting with the leader, and each must also be in
    // that seat's hand below. The rows cover Player in second place, with one card lying, and in
    // last place, with three. In the trump row h9 is played and not h3, because a hand that can
    // beat h5 has to.
    struct Case {
        const char* story;
        Player leader;
        std::vector<const char*> before;
        std::vector<const char*> opponent1, opponent2, opponent3, player;
        const char* played;
    } cases[] = {
        {"the king wins for sure, so the ace waits",
         Player::Opponent1,
         {"h5"},
         {"h5", "c2"},
         {"h9", "h4"},
         {"hQ", "h2"},
         {"hK", "hA", "h3"},
         "hK"},
        {"the jack makes the next seat spend its ace, where the nine would cost it only the ten",
         Player::Opponent1,
         {"h5"},
         {"h5", "c2"},
         {"hK", "h4"},
         {"hA", "h10", "h2"},
         {"hJ", "h9", "h3"},
         "hJ"},
        {"the next seat holds the ace and the ten: the queen makes it spend the ace, though the seat "
         "after could not beat even the nine",
         Player::Opponent1,
         {"h5"},
         {"h5", "c2"},
         {"h6", "c4"},
         {"hA", "h10", "h2"},
         {"hQ", "h9", "h3"},
         "hQ"},
        {"the next seat will trump: the lowest heart that the rules allow",
         Player::Opponent1,
         {"h5"},
         {"h5", "c2"},
         {"hK", "h4"},
         {"s2", "c4"},
         {"hJ", "h9", "h3"},
         "h9"},
        {"last to play under the ace: the king is kept",
         Player::Opponent3,
         {"hA", "h4", "h6"},
         {"h6", "c3"},
         {"h4", "c2"},
         {"hA", "c4"},
         {"hK", "h3"},
         "h3"},
        {"last to play: the cheapest card that takes the trick",
         Player::Opponent3,
         {"h9", "h4", "h6"},
         {"h6", "c3"},
         {"h4", "c2"},
         {"h9", "c4"},
         {"hA", "hQ", "h10", "h3"},
         "h10"},
    };
    for (const Case& c : cases) {
        Hand(Player::Opponent1, c.opponent1);
        Hand(Player::Opponent2, c.opponent2);
        Hand(Player::Opponent3, c.opponent3);
        Hand(Player::Player, c.player);
        // Step leaves its card unplayed and the trick is not collected, so the cards of the row
        // before are still lying and have to be cleared by hand.
        game->trickBiggestCard = nullptr;
        game->trickCards = {};
        game->trickBeginner = c.leader;
        Player seat = c.leader;
        for (const char* text : c.before) {
            const auto& hand = game->playerCards[Index(seat)];
            const auto held =
                std::find_if(hand.begin(), hand.end(), [&](const CardPtr& h) { return Name(*h) == text; });
            ASSERT_NE(held, hand.end()) << c.story << ": " << text;
            // Copies the pointer out first, since taking the card from the hand invalidates the
            // iterator.
            const CardPtr card = *held;
            // The first card fixes the suit that the others have to follow. It is a static value,
            // so without this a row would keep the suit of an earlier test.
            if (seat == c.leader) GameRuleCommon::currentSuit = card->suit();
            game->currentTurn = seat;
            game->TakeFromHand(seat, card);
            game->LandOnTrick(seat, card);
            seat = DealerExtensions::Next(seat);
        }
        // Guards the table itself: the cards in before must bring the turn round to Player
        // exactly.
        ASSERT_EQ(seat, Player::Player) << c.story;
        game->currentTurn = Player::Player;
        CardList handedBack;
        manager.Step(Player::Player, [&](const CardPtr& card) { handedBack.push_back(card); });
        ASSERT_EQ(handedBack.size(), 1u) << c.story;
        EXPECT_EQ(Name(*handedBack.front()), c.played) << c.story;
    }
}

// Adds a complete match without a table on screen: a clock moved by hand, the match that schedules
// on it, and the bot seats. The roster is handed over as a plain pointer to a member, so the
// destructor takes it back before that member goes.
class WholeMatchTest : public SoloTreeTest {
  protected:
    WholeMatchTest() : table(*game, clock) {
        GameRecord::SetRoster(&seats);
        // The name pools must be filled before RandomBot draws an identity for each seat.
        Bot::BOT_NAME_MALE = {"Aron", "Bram"};
        Bot::BOT_NAME_FEMALE = {"Cleo", "Dana"};
        for (int i = 0; i < 3; ++i) {
            Bot::Instance()[i].male = i == 1;
            Bot::Instance()[i].RandomBot();
        }
        SpadeStatistic::Instance().BuildRecentResult();
    }
    ~WholeMatchTest() override { GameRecord::SetRoster(nullptr); }

    // Declared before table, which keeps a reference to it: the clock has to be built first and
    // destroyed last.
    ManualScheduler clock;
    TablelessMatch table;
    BotSeats seats;
};

TEST_F(WholeMatchTest, MatchesRunFromTheDrawToThePrize) {
    ASSERT_TRUE(loaded);
    int redeals = 0, endsByNine = 0;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Random::Seed(seed);
        int humanTurns = 0;
        // Set anew for every match, because it captures that match's own counter by reference.
        table.onHumanTurn = [&] {
            ++humanTurns;
            EXPECT_FALSE(GameRecord::Damage()) << "every record saved in play is sound";
        };
        // Odd seeds play Round3 and even ones Round5, three matches each, which is where the two
        // stored counts of 3 checked below come from.
        const auto mode = seed % 2 ? Game::NorvaneMode::Round3 : Game::NorvaneMode::Round5;
        table.StartMatch(mode, 100);
        // Runs the scheduled steps until none is left, so a match that stalls shows up as idle but
        // not over.
        clock.RunUntilIdle();
        ASSERT_TRUE(table.MatchOver()) << "seed " << seed;
        EXPECT_EQ(ScoreManager::Instance().CurrentRound(), static_cast<int>(mode));
        EXPECT_GT(humanTurns, 0);
        EXPECT_FALSE(GameRecord::HasRecord()) << "the record is cleared at the end";
        // Read while the finished match still stands, before GameOverClear.
        const auto coins = MatchReward::Of(*game).prize;
        EXPECT_TRUE(coins == 0 || coins == 100 || coins == 260) << coins;
        game->GameOverClear();
    }
    redeals = table.Redeals();
    endsByNine = table.EndsByNine();
    EXPECT_EQ(PersistenceData::GetInt("GameCount.Round3", 0), 3);
    EXPECT_EQ(PersistenceData::GetInt("GameCount.Round5", 0), 3);
    // Only written to the test report: six matches need not contain either event, so the counts
    // are not checked here.
    RecordProperty("redeals", redeals);
    RecordProperty("endsByNine", endsByNine);
}

TEST_F(WholeMatchTest, RedealsAndEndsByNineHappenOverManyMatches) {
    ASSERT_TRUE(loaded);
    Random::Seed(99);
    // Stops as soon as both events have been seen. The counters belong to table and add up over
    // the matches, and 25 matches without one of the events fail the checks below.
    for (int m = 0; m < 25 && (table.Redeals() == 0 || table.EndsByNine() == 0); ++m) {
        table.StartMatch(Game::NorvaneMode::Round5, 100);
        clock.RunUntilIdle();
        ASSERT_TRUE(table.MatchOver());
        game->GameOverClear();
    }
    EXPECT_GT(table.Redeals(), 0);
    EXPECT_GT(table.EndsByNine(), 0);
}

TEST_F(WholeMatchTest, ASeedReplaysTheSameMatch) {
    ASSERT_TRUE(loaded);
    // The same seed and the same stored profile (the deal reads the rounds played).
    auto play = [&] {
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        // The seat order lives in a singleton and would carry over from the first run to the
        // second, so both runs start from the same one.
        ScoreManager::Instance().playerSort = {Player::Opponent1, Player::Opponent2, Player::Opponent3,
                                               Player::Player};
        // Seeded after the state is reset and right before the start, so both runs draw the same
        // numbers from the first deal on.
        Random::Seed(31);
        table.StartMatch(Game::NorvaneMode::Round3, 100);
        clock.RunUntilIdle();
        std::string totals;
        // The totals are collected before GameOverClear and joined in seat order, so the two
        // strings differ if any seat's score does.
        for (Player p : kSeats) totals += fmt::format("{} ", ScoreManager::Instance().TotalScore(p));
        game->GameOverClear();
        return totals;
    };
    EXPECT_EQ(play(), play());
}

TEST_F(WholeMatchTest, ABotNeverBidsIntoTheNextMatch) {
    ASSERT_TRUE(loaded);
    Random::Seed(5);
    table.StartMatch(Game::NorvaneMode::Round3, 100);
    while (game->gameStep != Game::GameStep::Bid) clock.Advance(0.05);
    // Moves one step into the bidding, so the match is dropped while bids may still be waiting on
    // the clock.
    clock.Advance(0.05);
    game->GameOverClear();
    game->NewGame();
    // Gives any bid left over from the dropped match time to fire. All four values must stay at
    // -1, the state in which no bid has been made.
    clock.Advance(10);
    EXPECT_EQ(game->bidValues, (std::array{-1, -1, -1, -1}));
}

TEST_F(WholeMatchTest, BotIdentitiesAvoidTheHumansAvatarAndLowerSeats) {
    for (int round = 0; round < 50; ++round) {
        // Drawn in seat order, since each bot has to avoid the pictures of the seats below it; the
        // loop below therefore compares a seat only with lower ones.
        for (int i = 0; i < 3; ++i) Bot::Instance()[i].RandomBot();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(Bot::Instance()[i].botAvatar, table.PlayerAvatar());
            for (int lower = 0; lower < i; ++lower)
                EXPECT_NE(Bot::Instance()[i].avatarIndex, Bot::Instance()[lower].avatarIndex);
        }
    }
}

// The bots draw from every picture of the set, the newer ones too.
TEST_F(WholeMatchTest, BotsDrawTheirAvatarsFromTheWholeSet) {
    Random::Seed(8);
    std::set<std::string> worn;
    for (int round = 0; round < 400; ++round)
        for (int i = 0; i < 3; ++i) {
            Bot& bot = Bot::Instance()[i];
            // Set before the draw, and switched from round to round for each seat, so that every
            // bot draws both as male and as female over the 1200 draws.
            bot.male = (round + i) % 2 == 0;
            bot.RandomBot();
            worn.insert(bot.botAvatar);
        }
    for (const char* name : {"B2", "B8", "B9", "B11", "G1", "G8", "G9", "G13", "G30", "G48"})
        EXPECT_TRUE(worn.count(name)) << name;
    EXPECT_FALSE(worn.count(table.PlayerAvatar()));
}

}  // namespace
}  // namespace pk
