/*
 * Splits a seat's hand by suit and narrows the choice by moving slice ends and suit flags, leaving
 * the cards in place. After Init or Reset has opened everything, each Select method works on the
 * present slice, so successive calls combine, and the getters read what is left. The searches stop
 * at the first fitting card, which relies on the lists ascending with the ace last. The slices are
 * indices, so a change to a list has to be followed by Reset.
 */
#include "model/PlayerCards.h"

#include <fmt/format.h>

#include <cstdlib>

#include "model/DealerExtensions.h"
#include "model/Game.h"

namespace pk {

// The result is a plain rank with the ace as 1, so it can be compared with Card::rank(). Once the
// hands hold none of the suit the answer is -1, even if the trick shows one.
int FirstClassRank(const Game& game, Suit suit, bool withOnBoard) {
    const auto& unplayed = game.cardsOnHand[Index(suit)];
    if (unplayed.empty()) return -1;
    int best = unplayed.front();
    if (!withOnBoard) return best;
    for (Player p = game.trickBeginner; p != game.currentTurn; p = DealerExtensions::Next(p)) {
        const CardPtr& card = game.trickCards[Index(p)];
        if (card && card->suit() == suit && AceHigh(card->rank()) > AceHigh(best)) best = card->rank();
    }
    return best;
}

// Appends in hand order without emptying the lists, so a reused set needs Clear first, and the
// hand must already be sorted.
void PlayerCards::Init() {
    for (const CardPtr& card : game_->playerCards[Index(player_)]) cards[Index(card->suit())].push_back(card);
    Reset();
}

void PlayerCards::Clear() {
    for (auto& list : cards) list.clear();
    Reset();
}

void PlayerCards::Reset() {
    for (int s = 0; s < 4; ++s) {
        availableSuit[s] = true;
        availableRange[s] = {0, static_cast<int>(cards[s].size()) - 1};
    }
}

void PlayerCards::SetAllSuitAvailable(bool isAvailable) {
    availableSuit.fill(isAvailable);
}

// With false it does the reverse: this suit goes off and the other three go on.
void PlayerCards::SetOnlySuitAvailable(Suit suit, bool isAvailable) {
    for (int s = 0; s < 4; ++s) availableSuit[s] = s == Index(suit) ? isAvailable : !isAvailable;
}

void PlayerCards::ResetSuitRange(Suit suit) {
    availableRange[Index(suit)] = {0, static_cast<int>(cards[Index(suit)].size()) - 1};
}

int PlayerCards::GetAvailableNums(Suit suit) const {
    const int s = Index(suit);
    if (!availableSuit[s]) return 0;
    const int n = availableRange[s].last - availableRange[s].first + 1;
    return n > 0 ? n : 0;
}

int PlayerCards::GetAvailableNums() const {
    int n = 0;
    for (Suit s : kSuits) n += GetAvailableNums(s);
    return n;
}

int PlayerCards::GetTotalNums() const {
    int n = 0;
    for (auto& list : cards) n += static_cast<int>(list.size());
    return n;
}

CardPtr PlayerCards::GetMax(Suit suit) const {
    return GetAvailableNums(suit) < 1 ? nullptr : cards[Index(suit)][availableRange[Index(suit)].last];
}

CardPtr PlayerCards::GetMin(Suit suit) const {
    return GetAvailableNums(suit) < 1 ? nullptr : cards[Index(suit)][availableRange[Index(suit)].first];
}

CardList PlayerCards::AvailableCards() const {
    CardList available;
    available.reserve(13);
    for (Suit suit : kSuits) {
        if (GetAvailableNums(suit) <= 0) continue;
        const auto [first, last] = availableRange[Index(suit)];
        for (int i = first; i <= last; ++i) available.push_back(cards[Index(suit)][i]);
    }
    return available;
}

void PlayerCards::DropCard(const Card& card) {
    auto& list = cards[Index(card.suit())];
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->rank() == card.rank()) {
            list.erase(it);
            break;
        }
    Reset();
}

// Walks up from the low end and opens the slice at the first card that beats `card` by at least
// biggerNum ranks; the distance counts only within one suit. Over an 8 with biggerNum 2, the list
// 5, 9, king, ace passes the 9 (distance 1) and keeps king and ace. With no match the slice
// becomes empty; a null card leaves it unchanged.
void PlayerCards::SelectRankBT(Suit suit, const Card* card, int biggerNum) {
    if (!card) return;
    auto& range = availableRange[Index(suit)];
    const auto& list = cards[Index(suit)];
    for (int i = range.first; i <= range.last; ++i) {
        const Card& y = *list[i];
        if (!Beats(y, *card)) continue;
        if (suit != card->suit() || RankDelta(y.rank(), card->rank()) >= biggerNum) {
            range.first = i;
            return;
        }
    }
    range.first = range.last + 1;
}

// Works from the high end down: under a 10 of the same suit with smallNum 2, the list 5, 9, king
// loses the king and the 9 and keeps the 5.
void PlayerCards::SelectRankLT(Suit suit, const Card& card, int smallNum) {
    auto& range = availableRange[Index(suit)];
    const auto& list = cards[Index(suit)];
    for (int i = range.last; i >= range.first; --i) {
        const Card& y = *list[i];
        if (Beats(y, card)) continue;
        if (suit != card.suit() || RankDelta(card.rank(), y.rank()) >= smallNum) {
            range.last = i;
            return;
        }
    }
    range.last = range.first - 1;
}

void PlayerCards::SelectFirstClass(Suit suit, bool withOnBoard) {
    auto& range = availableRange[Index(suit)];
    if (!availableSuit[Index(suit)] || range.last < range.first) return;
    // Testing the top card is enough, as no lower one can be the highest in play.
    const Card& top = *cards[Index(suit)][range.last];
    if (top.rank() == FirstClassRank(*game_, suit, withOnBoard))
        range.first = range.last;
    else
        range.first = range.last + 1;
}

void PlayerCards::SelectFirstClass(bool withOnBoard) {
    for (Suit s : kSuits) SelectFirstClass(s, withOnBoard);
}

void PlayerCards::SelectNeighbourRank(const Card& card) {
    const Suit s = card.suit();
    // Counted before the suits go off, because an off suit counts as 0.
    const int n = GetAvailableNums(s);
    SetAllSuitAvailable(false);
    if (n == 0) return;
    SetSuitAvailable(s, true);
    auto& range = availableRange[Index(s)];
    const auto& list = cards[Index(s)];
    for (int i = range.first; i <= range.last; ++i) {
        if (!IsNeighbour(list[i]->rank(), card.rank())) continue;
        // Around an 8, a held 7 and 9 lie side by side, so both are kept; if the 8 is held too,
        // only the 7 is.
        const bool pair = i + 1 <= range.last && IsNeighbour(list[i + 1]->rank(), card.rank());
        range = {i, pair ? i + 1 : i};
        return;
    }
    SetSuitAvailable(s, false);
}

// The ace counts as 14: ace to queen is 14 - 12 = 2.
int PlayerCards::RankDelta(int rank1, int rank2) {
    if (rank1 == rank2) return 0;
    if (rank1 == 1) return 14 - rank2;
    if (rank2 == 1) return 14 - rank1;
    return std::abs(rank1 - rank2);
}

bool PlayerCards::IsNeighbour(int rank1, int rank2) {
    if ((rank1 == 1 && rank2 == 13) || (rank1 == 13 && rank2 == 1)) return true;
    return std::abs(rank1 - rank2) == 1;
}

std::string PlayerCards::AllCards() const {
    std::string text;
    for (auto& list : cards)
        for (const CardPtr& card : list) text += card->ToString() + ", ";
    return text;
}

std::string PlayerCards::ToString() const {
    auto& r = availableRange;
    return fmt::format(
        "availableSuit: [{}, {}, {}, {}] availableRange: [({}, {}), ({}, {}), ({}, {}), ({}, {})]",
        availableSuit[0], availableSuit[1], availableSuit[2], availableSuit[3], r[0].first, r[0].last,
        r[1].first, r[1].last, r[2].first, r[2].last, r[3].first, r[3].last);
}

}  // namespace pk
