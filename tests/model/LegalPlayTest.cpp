/*
 * Pins down which cards a seat may play. Each table case builds a hand and a trick by hand and
 * compares the cards allowed by GameRuleCommon with a list; two more tests cover leading,
 * following an empty trick and the order of the result. The led suit is static state outside the
 * model, so a test that lays a trick itself has to set it.
 */
#include <gtest/gtest.h>

#include "support/MatchFixture.h"

namespace pk {
namespace {

// One case: the follower's hand, the trick so far (leader first), and the cards that are legal.
struct LegalCase {
    // Legal names the expected cards in model order, separated by spaces, not in the order of the
    // hand.
    const char* name;
    std::vector<const char*> hand;
    std::vector<const char*> trick;
    const char* legal;
};

class LegalPlayTest : public test::MatchFixture {};

TEST_F(LegalPlayTest, TableOfCases) {
    // A seat holding the led suit must play it, and must beat the trick's best card if it can. A
    // void seat must play a spade higher than those in the trick if it has one; otherwise anything
    // goes. With h10, hQ and h6 against h5 and hJ only hQ is legal: h10 beats the led card but not
    // the jack.
    const LegalCase cases[] = {
        {"must beat with the led suit", {"hA", "h4", "c2"}, {"hK"}, "hA"},
        {"cannot beat: any card of the suit", {"hQ", "h4", "s2"}, {"hK"}, "h4 hQ"},
        {"trumped trick: any heart", {"hA", "h4", "s9"}, {"h10", "s2"}, "h4 hA"},
        {"void: must trump", {"s3", "c5", "cK"}, {"hK"}, "s3"},
        {"void, best spade too high: anything", {"s9", "c5"}, {"h2", "s10"}, "c5 s9"},
        {"void, can overtrump: only the higher spade", {"s9", "sJ", "c5"}, {"h2", "s10"}, "sJ"},
        {"void, no spades: anything", {"c5", "dK"}, {"hK"}, "c5 dK"},
        {"beat the best card, not the led one", {"h10", "hQ", "h6"}, {"h5", "hJ"}, "hQ"},
        {"only the led card is beaten: any heart", {"h10", "h6", "s4"}, {"h5", "hJ"}, "h6 h10"},
        {"void, a trump above the ace: anything", {"sK", "s3", "c5"}, {"h2", "sA"}, "c5 s3 sK"},
        {"void, trumped twice: beat the higher trump", {"s8", "sQ", "c5"}, {"h2", "s6", "sJ"}, "sQ"},
    };
    for (const auto& c : cases) {
        // A new model per case, so that no trick or played rank is carried over.
        game = std::make_unique<Game>();
        game->NewGame();
        Hand(Player::Player, c.hand);
        // The seats before the human in playing order, the leader first.
        std::vector<Player> before;
        // Play runs down the seat numbers and the human is seat 3, so the seats before are counted
        // back from there. For two cards: (3 + 2 - 0) % 4 = 1 leads, (3 + 2 - 1) % 4 = 0 follows,
        // then seat 3 is on turn.
        for (std::size_t i = 0; i < c.trick.size(); ++i) before.push_back(Seat((3 + c.trick.size() - i) % 4));
        bool first = true;
        int k = 0;
        for (const char* card : c.trick) {
            Player p = before[k++];
            if (first) {
                game->trickBeginner = p;
                GameRuleCommon::currentSuit = test::C(card)->suit();
                first = false;
            }
            auto played = test::C(card);
            // The card leaves the unplayed ranks before it lands, as a played card would.
            game->DiscardCardOfSuitOnHand(*played);
            game->LandOnTrick(p, played);
        }
        Turn(Player::Player);
        std::string legal;
        for (auto& card : GameRuleCommon::CardPlayable(*game, Player::Player))
            legal += (legal.empty() ? "" : " ") + Name(*card);
        EXPECT_EQ(legal, c.legal) << c.name;
    }
}

TEST_F(LegalPlayTest, TheLeaderMayLeadAnythingAndAFollowerWithoutATrickMayNot) {
    Hand(Player::Player, {"sA", "h2"});
    Lead(Player::Player);
    // Spades come last in model order, so this is the ace of spades: even a trump may be led.
    EXPECT_TRUE(GameRuleCommon::CheckCardCanPlay(*game->playerCards[3].back(), Player::Player));
    game->trickBeginner = Player::Opponent1;
    EXPECT_FALSE(GameRuleCommon::CheckCardCanPlay(*game->playerCards[3].front(), Player::Player))
        << "no best card yet: a follower has nothing to follow";
}

TEST_F(LegalPlayTest, CardPlayableKeepsModelOrder) {
    Hand(Player::Player, {"c5", "dK", "h9"});
    // The human has no spade, so all three cards are legal and only their order is tested.
    Play(Player::Opponent1, "s4");
    Turn(Player::Player);
    const CardList legal = GameRuleCommon::CardPlayable(*game, Player::Player);
    ASSERT_EQ(legal.size(), 3u);
    EXPECT_EQ(Name(*legal.front()), "h9") << "hearts come first in model order";
}

}  // namespace
}  // namespace pk
