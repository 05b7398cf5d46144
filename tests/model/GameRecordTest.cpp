/*
 * Saves matches to the persistent store, restores them into another model and compares the two.
 * Position turns a model into text, PlayToHumanTurn brings it to a point where it is saved, and
 * Resume builds the model that loads the record. The other tests cover when nothing is saved, what
 * a finished round restores, how used time is counted and how a damaged record is refused. Score
 * manager, store and bot roster are shared state, so the order of saving, clearing and loading
 * matters.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "foundation/PersistenceData.h"
#include "model/BotInfo.h"
#include "model/GameRecord.h"
#include "model/MatchReward.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

namespace pk {
namespace {

using Step = Game::GameStep;
using PD = PersistenceData;

// Stands in for the bots at the table: saving reads the identities in saved, loading writes to
// loaded, so a test can compare the two arrays.
class Roster : public BotRoster {
  public:
    BotInfo GetBotInfo(int seat) const override { return saved[seat]; }
    void LoadBot(int seat, const BotInfo& info) override { loaded[seat] = info; }
    std::array<BotInfo, 3> saved{BotInfo{"Ada", false, 2, 1}, BotInfo{"Bo", true, 0, 0}, BotInfo{}};
    std::array<BotInfo, 3> loaded;
};

// A position as the saved match must bring it back.
std::string Position(const Game& g) {
    // The seat on turn is not in the text; Resume sets it by hand, and the matches compared here
    // are saved on the human's turn.
    std::string text = fmt::format("step {} leader {} dealer {} best {} ", static_cast<int>(g.gameStep),
                                   Index(g.trickBeginner), Index(g.currentDealer),
                                   g.trickBiggestCard ? g.trickBiggestCard->ToString() : "-");
    for (int s = 0; s < 4; ++s) {
        text += "|";
        for (auto& c : g.playerCards[s]) text += c->ToString() + (c->faceUp ? "+" : "-") + " ";
        text += fmt::format("bid {} won {} trick {}", g.bidValues[s], g.gainValues[s],
                            g.trickCards[s] ? g.trickCards[s]->ToString() : "-");
    }
    // The unplayed ranks are compared by their number per suit, and the history by its size and
    // its top entry.
    for (auto& ranks : g.cardsOnHand) text += fmt::format("|{}", ranks.size());
    text += fmt::format("|history {} suit {}", g.opHistory.size(), Index(GameRuleCommon::currentSuit));
    if (!g.opHistory.empty()) text += " top " + g.opHistory.top().ToFileStr();
    return text;
}

class GameRecordTest : public test::FlowFixture {
  protected:
    GameRecordTest() { GameRecord::SetRoster(&roster); }
    // The record keeps a plain pointer to the roster, which dies with this fixture.
    ~GameRecordTest() override { GameRecord::SetRoster(nullptr); }

    // Plays legal cards, at least `plays`, until the human is on turn.
    void PlayToHumanTurn(int plays) {
        for (int done = 0;; ++done) {
            // A full trick is collected before the exit test, so the loop never stops on one, and
            // a human who won the trick can be found on turn right away.
            if (game->gameStep == Step::TrickFinish) game->ToPlay(game->CollectTrick());
            if (done >= plays && game->currentTurn == Player::Player) break;
            const Player seat = game->currentTurn;
            // The card is held by value because the list it comes from is a temporary. It is taken
            // from the hand, laid on the trick and only then reported as played.
            const CardPtr card = GameRuleCommon::CardPlayable(*game, seat).back();
            game->TakeFromHand(seat, card);
            game->LandOnTrick(seat, card);
            game->Played(seat);
        }
        // A match resumed in card play comes back with its hands face up. Position records the
        // face of each card, so the model to be saved is turned up as well.
        for (auto& hand : game->playerCards)
            for (auto& c : hand) c->faceUp = true;
    }

    // A new model restored from the store, as the table resumes a match.
    void Resume() {
        // The old model is destroyed before the new one is built. A plain assignment would
        // construct the second while the first still lived, and the code finds the model through
        // Game::Instance.
        game.reset();
        game = std::make_unique<Game>();
        // Table and scheduler are fields of the model, so a new one has to be given them again.
        game->table = &table;
        game->scheduler = &clock;
        game->NewGame();
        // Starts from full lists of unplayed ranks before the record is read. Position compares
        // their sizes, so LoadGame has to take out the ranks already played.
        game->ResetCardOfSuitOnHand();
        game->currentTurn = Player::Player;
        ASSERT_TRUE(GameRecord::LoadGame());
        // The hands are put in model order after loading, since Position lists the cards in the
        // order they lie in.
        for (auto& hand : game->playerCards) Game::SortCard(hand);
        game->allPlayerCards->Init();
    }

    Roster roster;
};

TEST_F(GameRecordTest, AMatchSavedInPlayComesBackAsItWas) {
    DealtRound(Player::Opponent1);
    // The bids add up to 12, above the 9 that would end the round without play.
    BidAll({3, 4, 2, 3});
    clock.Advance(1);
    // Save and resume at several human turns, going on from each resumed model.
    for (int plays : {0, 2, 5, 9, 14}) {
        // The counts add up over the loop: at least 0 + 2 + 5 + 9 + 14 = 30 of the round's 52
        // cards are played. The first save comes before any card, as the human bids first and
        // leads when Opponent1 deals.
        PlayToHumanTurn(plays);
        GameRecord::SaveGame();
        ASSERT_TRUE(GameRecord::HasRecord());
        const std::string saved = Position(*game);
        Resume();
        EXPECT_EQ(Position(*game), saved) << "after " << plays << " more plays";
    }
    EXPECT_EQ(roster.loaded[0], roster.saved[0]);
}

TEST_F(GameRecordTest, ABidTurnRestoresTheHumansHandFaceDown) {
    DealtRound(Player::Opponent1);
    GameRecord::SaveGame();
    // Built while the fixture's model still exists; LoadGame fills this newer one.
    Game restored;
    restored.NewGame();
    ASSERT_TRUE(GameRecord::LoadGame());
    EXPECT_EQ(restored.gameStep, Step::Bid);
    // Seat 3 is the human. The other hands come back face up even while bidding.
    for (auto& c : restored.playerCards[3]) EXPECT_FALSE(c->faceUp);
    for (auto& c : restored.playerCards[0]) EXPECT_TRUE(c->faceUp);
}

TEST_F(GameRecordTest, NothingIsSavedInTheTutorialOrWhileTheTableIsHidden) {
    game->isGuideGame = true;
    GameRecord::SaveGame();
    // The first cause is switched off before the second is set, so each save is refused for one
    // reason alone. The check at the end covers both.
    game->isGuideGame = false;
    table.showing = false;
    GameRecord::SaveGame();
    EXPECT_FALSE(PD::HasKey("Norvane.GameRecord"));
}

TEST_F(GameRecordTest, AFinishedRoundRestoresItsScoresRankedAndNoCards) {
    DealtRound(Player::Opponent1);
    // Per round the seats score -3, -3, 3 and 4, so after three rounds the human leads with 12
    // against 9, -9 and -9.
    for (int r = 0; r < 3; ++r) {
        ScoreManager::Instance().AddScore(Player::Opponent1, SpadeScore(2, 3));
        ScoreManager::Instance().AddScore(Player::Opponent2, SpadeScore(2, 3));
        ScoreManager::Instance().AddScore(Player::Opponent3, SpadeScore(3, 3));
        ScoreManager::Instance().AddScore(Player::Player, SpadeScore(4, 4));
    }
    game->gameStep = Step::Finish;
    GameRecord::SaveGame();
    ScoreManager::Instance().Clear();
    // The human is put last, so finding that seat first after the load proves that loading ranks
    // the totals anew.
    ScoreManager::Instance().playerSort = {Player::Opponent1, Player::Opponent2, Player::Opponent3,
                                           Player::Player};
    Game restored;
    restored.NewGame();
    ASSERT_TRUE(GameRecord::LoadGame());
    EXPECT_EQ(restored.gameStep, Step::Finish);
    EXPECT_TRUE(restored.allCards.empty());
    EXPECT_EQ(ScoreManager::Instance().CurrentRound(), 3);
    EXPECT_EQ(ScoreManager::Instance().playerSort[0], Player::Player) << "ranked after the restore";
    restored.bet = 100;
    // Winner's share of four stakes: 400 x 65% = 260.
    EXPECT_EQ(MatchReward::Of(restored).prize, 260);
}

TEST_F(GameRecordTest, ClearingKeepsTheOtherKeys) {
    DealtRound(Player::Opponent1);
    GameRecord::SaveGame();
    GameRecord::ClearRecord();
    EXPECT_FALSE(GameRecord::HasRecord());
    // The bids are still stored although HasRecord says no, so the leftover keys alone do not make
    // a record.
    EXPECT_TRUE(PD::HasKey("Norvane.BidValues"));
}

TEST_F(GameRecordTest, TimeIsAddedToTheUsedTimeKeys) {
    DealtRound(Player::Opponent1);
    // The clock is reset before the first save, so the 10 added between the saves is all the time
    // expected. A missing key would read as the default 0 and fail.
    Time::ResetForTests();
    GameRecord::SaveGame();
    Time::Advance(10);
    GameRecord::SaveGame();
    EXPECT_NEAR(PD::GetFloat("Norvane.GameUsedTime", 0), 10, 1e-3);
    EXPECT_NEAR(PD::GetFloat("Norvane.RoundUsedTime", 0), 10, 1e-3);
}

// One damaged field each; the record must be dropped, not offered.
TEST_F(GameRecordTest, ADamagedRecordIsDroppedAndNotOffered) {
    // The name labels a failed expectation; apply changes the stored record after a proper save.
    struct Damage {
        const char* name;
        std::function<void()> apply;
    };
    // The cases cover values outside their range (seat 7 where seats run from 0 to 3), lists that
    // are too short or not numeric, and cards that no longer make up one deck. Three finished
    // rounds are too many for a record saved in card play, because the third round is the last and
    // would still be under way.
    const std::vector<Damage> damages{
        {"match length", [] { PD::SetInt("Norvane.SpadeMode", 4); }},
        {"too many rounds",
         [] { PD::SetString("Norvane.Score.PlayerScores.0", "3,3,3,0;3,3,3,0;3,3,3,0;"); }},
        {"seat out of range", [] { PD::SetInt("Norvane.TrickBeginner", 7); }},
        {"bids", [] { PD::SetString("Norvane.BidValues", "3,3,x,3,"); }},
        {"three bids", [] { PD::SetString("Norvane.BidValues", "3,3,3,"); }},
        {"repeated card",
         [] {
             // Copies the human's first card, with its comma, to the end of Opponent1's hand, so
             // that the card is held twice. The human still has cards after so few plays, so there
             // is one to copy.
             auto hand = PD::GetString("Norvane.CardsOnHand.Player", "");
             PD::SetString(
                 "Norvane.CardsOnHand.Opponent1",
                 PD::GetString("Norvane.CardsOnHand.Opponent1", "") + hand.substr(0, hand.find(',') + 1));
         }},
        {"lost card", [] { PD::SetString("Norvane.CardsOnHand.Opponent2", ""); }},
        {"bot identity", [] { PD::SetString("Norvane.BotInfo.1", "{\"botIndex\":\"two\"}"); }},
        {"history", [] { PD::SetString("Norvane.HisRecord", "51,2,0;"); }},
    };
    for (auto& damage : damages) {
        // Each case deals, plays and saves anew, so the damage is done to a freshly written
        // record.
        DealtRound(Player::Opponent1);
        BidAll({3, 4, 2, 3});
        clock.Advance(1);
        PlayToHumanTurn(5);
        GameRecord::SaveGame();
        damage.apply();
        // This call comes first because it is what drops the record; the next line then finds the
        // key gone.
        EXPECT_FALSE(GameRecord::HasRecord()) << damage.name;
        EXPECT_FALSE(PD::HasKey("Norvane.GameRecord")) << damage.name;
        // Clears the played round so that the next case can deal again.
        game->RoundOverClear();
    }
}

TEST(BotInfoTest, JsonFormAndItsReading) {
    const BotInfo info{"Ada", true, 3, 2};
    EXPECT_EQ(info.ToJson(), R"({"botName":"Ada","botMale":true,"botIndex":3,"winStreak":2})");
    // An unset name is written as null, while the other fields are written with their defaults.
    EXPECT_EQ(BotInfo{}.ToJson(), R"({"botName":null,"botMale":false,"botIndex":0,"winStreak":0})");
    // Keys are read in any order and missing ones keep their defaults. Text that is no JSON object
    // gives an empty result instead of a default bot.
    EXPECT_EQ(BotInfo::FromJson(R"({"winStreak":2,"botIndex":3,"botMale":true,"botName":"Ada"})"), info);
    EXPECT_EQ(BotInfo::FromJson("{}"), BotInfo{});
    EXPECT_FALSE(BotInfo::FromJson("[1]"));
    EXPECT_FALSE(BotInfo::FromJson("not json"));
}

}  // namespace
}  // namespace pk
