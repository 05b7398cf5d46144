/*
 * Measures how strong a seat's spades are and narrows working sets to the cards worth playing.
 * Ranks are raw, with the ace as 1 and -1 for no rank, so comparisons treat both specially. The
 * strength counts match held spades against those still outstanding, from the top down. The
 * selectors change the set passed to them, so their effects add to any earlier narrowing.
 */
#include "bots/BehaviorCommon.h"

#include <algorithm>

#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"

namespace pk {
namespace {

const Game& G() {
    return *Game::Instance();
}

// Unplayed spades, and with `withTrick` the spades of the trick before the seat on turn.
std::vector<int> OutstandingSpades(bool withTrick) {
    // A copy, since spades are appended here and callers sort the result; the game's own list must
    // keep its order.
    std::vector<int> ranks = G().cardsOnHand[Index(Suit::SPADES)];
    // Stops before the seat on turn, so a seat that leads adds nothing. Empty slots are skipped.
    if (withTrick)
        for (Player p = G().trickBeginner; p != G().currentTurn; p = DealerExtensions::Next(p))
            if (const CardPtr& c = G().trickCards[Index(p)]; c && c->IsSpade()) ranks.push_back(c->rank());
    return ranks;
}

void SortBy(std::vector<int>& ranks, int (*compare)(int, int)) {
    std::sort(ranks.begin(), ranks.end(), [compare](int a, int b) { return compare(a, b) < 0; });
}

// Counts how many of `own`'s top ranks (ascending, ace last) are, one after the other, the top
// of `out` (ace first).
int TopRun(const std::vector<int>& out, const std::vector<int>& own) {
    // With out 1, 13, 12, 10 and own 10, 13, 1, the ace and 13 match, then 12 meets 10, giving 2.
    // The index n - 1 is own's top only while own is no longer than out, as when own's cards are
    // all among the outstanding ones.
    const std::size_t n = std::min(out.size(), own.size());
    for (std::size_t i = 0; i < n; ++i)
        if (out[i] != own[n - 1 - i]) return static_cast<int>(i);
    return static_cast<int>(n);
}

// Reads the whole suit, ignoring the available range, in the order the hand holds it.
std::vector<int> SpadeRanks(const PlayerCards& cards) {
    std::vector<int> ranks;
    for (const CardPtr& c : cards.cards[Index(Suit::SPADES)]) ranks.push_back(c->rank());
    return ranks;
}

// Ascending, with -1 lowest and the ace highest. Equal ranks give 1, not 0, which is enough for
// SortBy because it tests only for a negative result.
int TeamOrder(int i1, int i2) {
    if (i2 == -1) return 1;
    if (i1 == -1) return -1;
    if (i1 == 1) return 1;
    if (i2 == 1) return -1;
    return i1 < i2 ? -1 : 1;
}

// Each chosen suit keeps a single card, so it must have one available. An empty choice leaves
// every suit off.
void NarrowToEnds(PlayerCards& cards, const std::vector<Suit>& chosen, bool top) {
    cards.SetAllSuitAvailable(false);
    for (Suit s : chosen) {
        cards.SetSuitAvailable(s, true);
        auto& range = cards.availableRange[Index(s)];
        if (top)
            range.first = range.last;
        else
            range.last = range.first;
    }
}

}  // namespace

// True when `other` outranks `self`: (13, 1) is true, (1, 13) and equal ranks are false.
bool BehaviorCommon::RankGreatThanSelf(int self, int other) {
    if (other == -1) return false;
    if (self == -1) return true;
    if (self == 1) return false;
    return other == 1 || self < other;
}

// A missing `other` counts as lower even when `self` is missing too, so (-1, -1) is true here but
// false in RankGreatThanSelf.
bool BehaviorCommon::RankLessThanSelf(int self, int other) {
    if (other == -1) return true;
    if (self == -1) return false;
    if (self == 1) return other != 1;
    return other != 1 && other < self;
}

// Both orders compare an ace equal to itself, so that std::sort gets a strict weak ordering.
int BehaviorCommon::FromBigToSmallRightRankSort(int rank1, int rank2) {
    if (rank1 == rank2) return 0;
    // The ace must be handled before the subtraction, which would place 1 below 2.
    if (rank1 == 1) return -1;
    if (rank2 == 1) return 1;
    return rank2 - rank1;
}

int BehaviorCommon::FromSmallToBigRightRankSort(int rank1, int rank2) {
    if (rank1 == rank2) return 0;
    if (rank1 == 1) return 1;
    if (rank2 == 1) return -1;
    return rank1 - rank2;
}

int BehaviorCommon::KingClassCardNums(const PlayerCards& cards) {
    std::vector<int> out = OutstandingSpades(true);
    SortBy(out, FromBigToSmallRightRankSort);
    // The hand's spades are not sorted here, so they must already be ascending with the ace last.
    return TopRun(out, SpadeRanks(cards));
}

int BehaviorCommon::TeamKingClassCardNums(const PlayerCards& pc1, const PlayerCards& pc2) {
    std::vector<int> out = OutstandingSpades(true);
    SortBy(out, FromBigToSmallRightRankSort);
    std::vector<int> joint = SpadeRanks(pc1);
    for (int r : SpadeRanks(pc2)) joint.push_back(r);
    // Two ascending hands joined are not ascending: 13, 1 and 12 must become 12, 13, 1 before the
    // run is counted.
    SortBy(joint, FromSmallToBigRightRankSort);
    return TopRun(out, joint);
}

std::vector<int> BehaviorCommon::GetTeamKingClass(const PlayerCards& pc1, const PlayerCards& pc2) {
    std::vector<int> joint = SpadeRanks(pc1);
    for (int r : SpadeRanks(pc2)) joint.push_back(r);
    SortBy(joint, TeamOrder);
    const std::vector<int>& unplayed = G().cardsOnHand[Index(Suit::SPADES)];
    // The unplayed spades are read in stored order, which must be ace first and then downwards.
    // Unplayed 1, 13, 10 against a joint 13, 1 returns 13, 1. Spades on the trick are not counted.
    const std::size_t n = std::min(unplayed.size(), joint.size());
    std::vector<int> result;
    for (std::size_t i = 0; i < n && unplayed[i] == joint[n - 1 - i]; ++i) result.push_back(unplayed[i]);
    SortBy(result, TeamOrder);
    return result;
}

void BehaviorCommon::SelectLegalSuit(PlayerCards& cards, Player player) {
    const Game& game = G();
    if (player == game.trickBeginner) return;
    const Suit led = GameRuleCommon::currentSuit;
    const Card* best = game.trickBiggestCard.get();
    // Tests what is still available, not what is held: a led suit emptied by earlier narrowing is
    // treated as a void.
    if (cards.GetAvailableNums(led) > 0) {
        cards.SetOnlySuitAvailable(led, true);
        cards.SelectRankBT(led, best, 0);
        // With nothing left above the best card, the whole led suit comes back, since it must
        // still be followed.
        if (cards.GetAvailableNums(led) == 0) {
            cards.SetSuitAvailable(led, true);
            cards.ResetSuitRange(led);
        }
        return;
    }
    if (cards.GetAvailableNums(Suit::SPADES) > 0) {
        cards.SetOnlySuitAvailable(Suit::SPADES, true);
        // The rank limit goes to the best card's own suit, so it limits the spades only when a
        // spade is winning.
        if (best) cards.SelectRankBT(best->suit(), best, 0);
        if (cards.GetAvailableNums(Suit::SPADES) == 0) cards.Reset();
    }
}

void BehaviorCommon::MaxRankCard(PlayerCards& cards) {
    std::vector<Suit> chosen;
    if (cards.GetAvailableNums(Suit::SPADES) > 0) {
        chosen.push_back(Suit::SPADES);
    } else {
        int best = -1;
        for (Suit s : {Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS}) {
            if (cards.GetAvailableNums(s) == 0) continue;
            const int t = AceHigh(cards.GetMax(s)->rank());
            // After a new best clears the list, the next test adds its suit. Tops of 12, ace and
            // ace leave the two ace suits.
            if (t > best) chosen.clear(), best = t;
            if (t == best) chosen.push_back(s);
        }
    }
    NarrowToEnds(cards, chosen, true);
}

void BehaviorCommon::MinRankCard(PlayerCards& cards) {
    std::vector<Suit> chosen;
    int best = 99;
    for (Suit s : {Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS}) {
        if (cards.GetAvailableNums(s) == 0) continue;
        const int b = AceHigh(cards.GetMin(s)->rank());
        if (b < best) chosen.clear(), best = b;
        if (b == best) chosen.push_back(s);
    }
    // Spades are used only when no other suit has a card. With no card at all the set stays
    // unchanged, whereas MaxRankCard switches every suit off.
    if (chosen.empty()) {
        if (cards.GetAvailableNums(Suit::SPADES) == 0) return;
        chosen.push_back(Suit::SPADES);
    }
    NarrowToEnds(cards, chosen, false);
}

int BehaviorCommon::FirstClassRank(Suit suit, bool withOnBoard) {
    // Without pk:: the name would find this member instead of the free function.
    return pk::FirstClassRank(G(), suit, withOnBoard);
}

}  // namespace pk
