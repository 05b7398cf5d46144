#pragma once
// The filter tasks: each narrows the deciding seat's working set in its start hook and reports
// Failure when nothing is left (the team filters may decide in their update hook instead).
// Narrowing is cumulative within a tick; a filter re-opens nothing unless it says so.

#include "bots/BaseTasks.h"

namespace pk {

// The legal cards among the available ones.
class LegalSuit : public BaseFilter {
  public:
    void OnStart() override;
};

// Re-opens the set of the seat `otherType`.
class ResetCards : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "otherType", otherType); }
    OtherPlayerType otherType = OtherPlayerType::Self;
};

class ForceSuit : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "suit", suit); }
    Suit suit = Suit::HEARTS;
};

class IsSuit : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "suit", suit); }
    Suit suit = Suit::HEARTS;
};

class IsNotSuit : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "suit", suit); }
    Suit suit = Suit::HEARTS;
};

// The top spade, else the highest other card(s).
class MaxRankCard : public BaseFilter {
  public:
    void OnStart() override;
};

// The lowest non-spade card(s), else the lowest spade.
class MinRankCard : public BaseFilter {
  public:
    void OnStart() override;
};

// In each suit only the top card, and only when no higher card of the suit is still in play.
class FirstClassCard : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "withOnBoard", withOnBoard); }
    bool withOnBoard = true;
};

// In each suit only the top card when it is the highest unplayed rank (the trick not counted).
class HeadRank : public BaseFilter {
  public:
    void OnStart() override;
};

// The cards that beat the trick's best card (by biggerNum ranks within its suit); none while leading.
class BiggerThanTrick : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "biggerNum", biggerNum); }
    int biggerNum = 0;
};

// The cards at least `rank` ranks above the trick's best card, used as a distance.
class BiggerThanRank : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "rank", rank); }
    int rank = 11;
};

// The cards that cannot beat the trick's best card; nothing while leading.
class LessThanTrick : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "lessNum", lessNum); }
    int lessNum = 0;
};

// The cards below `rank` in each suit.
class LessThanRank : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "rank", rank); }
    int rank = 12;
};

// In each suit whose top card is above `rank`, the cards at or above `rank`.
class PrefGreatThanRank : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "rank", rank); }
    int rank = 0;
};

// In each suit whose lowest card is below `rank`, the cards below `rank`.
class PrefLessThanRank : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "rank", rank); }
    int rank = 0;
};

// The own cards next in rank to the trick's best card, in its suit.
class TrickBiggestNeighbour : public BaseFilter {
  public:
    void OnStart() override;
};

// The seat's highest card of the led suit that stays below the other seat's lowest card above it.
class TrickSuitBiggestCardSmallThanOtherMin : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "otherType", otherType); }
    OtherPlayerType otherType = OtherPlayerType::Partner;
};

// The shortest suit(s); spades first (Before), last (After) or like any suit (Same).
class MinSuitNum : public BaseFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "spadeOrder", spadeOrder); }
    SpadeOrder spadeOrder = SpadeOrder::Same;
};

// The side suit where the seat holds the largest share of the ranks still out.
class MaxSuitNumRate : public BaseFilter {
  public:
    void OnStart() override;
};

// The side suit where the seat holds the smallest share of the ranks still out.
class MinSuitNumRate : public BaseFilter {
  public:
    void OnStart() override;
};

// Side suits the neighbours (and in the every-seat-for-itself game the opposite seat) can follow.
class NotOppoNoneSuit : public BaseFilter {
  public:
    void OnStart() override;
};

// The cards of suits in which the seat holds a single card: a singleton to shed.
class LonelySuitCard : public BaseFilter {
  public:
    void OnStart() override;
};

// The seat's spades below its side's lowest sure-winning spade.
class NotKingCard : public BaseTeamFilter {
  public:
    void OnStart() override;
};

// The suits whose first-class card the seat and the opposite seat hold as `needType` says.
class TeamFirstClassSuit : public BaseTeamFilter {
  public:
    void OnStart() override;
    void ReadFields(bt::FieldReader& r) override {
        ReadField(r, "needType", needType);
        ReadField(r, "withOnBoard", withOnBoard);
    }
    TeamNeedType needType = TeamNeedType::None;
    bool withOnBoard = true;
};

// Keeps a seat's set only when it holds spades below its sure-winning ones.
class TeamRestSpades : public BaseTeamFilter {
  public:
    void OnStart() override;
    bt::Status OnUpdate() override;
};

class TeamEachMinSuit : public BaseTeamFilter {
  public:
    bt::Status OnUpdate() override;
};

class TeamTotalMinSuit : public BaseTeamFilter {
  public:
    bt::Status OnUpdate() override;
};

}  // namespace pk
