#pragma once
// One seat's working set: its hand split by suit, each suit list ascending with the ace last, with
// an on/off flag and a contiguous allowed slice per suit. The bots narrow it step by step toward
// the card to play; the legal-play test and the bid evaluation re-open it first.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/Card.h"

namespace pk {

class Game;

// The highest rank of the suit still in play (ace high), or -1 when no seat holds one. With
// `withOnBoard` the cards the seats before the one on turn put into the trick count too.
int FirstClassRank(const Game& game, Suit suit, bool withOnBoard);

class PlayerCards {
  public:
    struct Range {
        int first = 0;
        int last = -1;
    };

    PlayerCards(Game& game, Player player) : game_(&game), player_(player) {}

    void Init();
    void Clear();
    void Reset();
    void SetAllSuitAvailable(bool isAvailable);
    void SetSuitAvailable(Suit suit, bool isAvailable) { availableSuit[Index(suit)] = isAvailable; }
    void SetOnlySuitAvailable(Suit suit, bool isAvailable);
    void ResetSuitRange(Suit suit);

    int GetAvailableNums(Suit suit) const;
    int GetAvailableNums() const;
    int GetTotalNums(Suit suit) const { return static_cast<int>(cards[Index(suit)].size()); }
    int GetTotalNums() const;
    CardPtr GetMax(Suit suit) const;
    CardPtr GetMin(Suit suit) const;
    bool IsSuitAvailable(Suit suit) const { return availableSuit[Index(suit)]; }
    CardList AvailableCards() const;

    void DropCard(const Card& card);
    void SelectRankBT(Suit suit, const Card* card, int biggerNum);
    void SelectRankLT(Suit suit, const Card& card, int smallNum);
    void SelectFirstClass(Suit suit, bool withOnBoard);
    void SelectFirstClass(bool withOnBoard);
    void SelectNeighbourRank(const Card& card);

    static int RankDelta(int rank1, int rank2);
    static bool IsNeighbour(int rank1, int rank2);

    std::string AllCards() const;
    std::string ToString() const;
    Player GetPlayer() const { return player_; }

    // Shared with the round's deck, so that a set left over from a cleared round stays readable.
    std::array<CardList, 4> cards;
    std::array<Range, 4> availableRange;
    std::array<bool, 4> availableSuit{};

  private:
    Game* game_;
    Player player_;
};

// y beats x: y, played after x into the same trick, would take it.
inline bool Beats(const Card& y, const Card& x) {
    return !x.BiggerThanFollow(y);
}

}  // namespace pk
