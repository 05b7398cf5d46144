#pragma once
// Selection helpers of the bot tasks: ace-high rank comparisons (-1 is a missing card, below every
// card), the sure-winning spades of a seat or a side, and the narrowing of a working set to the
// legal, the highest or the lowest cards.

#include <vector>

#include "model/Card.h"
#include "model/PlayerCards.h"

namespace pk {

class BehaviorCommon {
  public:
    static bool RankGreatThanSelf(int self, int other);
    static bool RankLessThanSelf(int self, int other);
    static int FromBigToSmallRightRankSort(int rank1, int rank2);
    static int FromSmallToBigRightRankSort(int rank1, int rank2);
    static int KingClassCardNums(const PlayerCards& cards);
    static int TeamKingClassCardNums(const PlayerCards& pc1, const PlayerCards& pc2);
    static std::vector<int> GetTeamKingClass(const PlayerCards& pc1, const PlayerCards& pc2);
    static void SelectLegalSuit(PlayerCards& cards, Player player);
    static void MaxRankCard(PlayerCards& cards);
    static void MinRankCard(PlayerCards& cards);
    static int FirstClassRank(Suit suit, bool withOnBoard);
};

}  // namespace pk
