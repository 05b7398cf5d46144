#pragma once
// The bases of the bots' behaviour-tree tasks. Every task acts for the seat on turn (the deciding
// seat) on its working set; team tasks also see the seat opposite it.

#include <string_view>
#include <vector>

#include "model/Card.h"
#include "model/PlayerCards.h"
#include "platform/behavior_tree/Decorator.h"
#include "platform/behavior_tree/FieldReader.h"
#include "platform/behavior_tree/SharedVariable.h"
#include "platform/behavior_tree/Task.h"

namespace pk {

class Game;

using SharedPlayer = bt::Shared<Player>;
// A card array; an entry may be empty.
using SharedCards = bt::Shared<CardList>;
using SharedSuits = bt::Shared<std::vector<Suit>>;

class BaseAction : public bt::Action {
  public:
    Player GetPlayer() const;
    PlayerCards& GetPlayerCards() const;
    // The working set of the seat `type` as seen from the deciding seat.
    PlayerCards& CardsOf(OtherPlayerType type) const;
    static Game& GetGame();

  protected:
    // The debug line "[AI]<class>: <set>", built only while debug lines are on.
    void LogSet(const PlayerCards& cards) const;
    void LogSets(std::string_view separator, const PlayerCards& a, const PlayerCards& b) const;
};

class BaseTeamAction : public BaseAction {
  public:
    Player GetPartner() const;
    PlayerCards& GetPartnerCards() const;
};

// A filter narrows in its start hook; Failure when nothing is left of the deciding seat's set.
class BaseFilter : public BaseAction {
  public:
    bt::Status OnUpdate() override;
};

class BaseTeamFilter : public BaseTeamAction {
  public:
    bt::Status OnUpdate() override;
};

class BaseDecorator : public bt::Decorator {
  public:
    Player GetPlayer() const;
    PlayerCards& GetPlayerCards() const;
};

enum class SpadeOrder { Same = 0, Before = 1, After = 2 };
enum class TeamNeedType { Both = 0, One = 1, None = 2 };
enum class RankCompare { BT = 0, LT = 1, BE = 2, LE = 3, EQ = 4 };

void ReadField(bt::FieldReader& r, const char* name, OtherPlayerType& field);
void ReadField(bt::FieldReader& r, const char* name, Suit& field);
void ReadField(bt::FieldReader& r, const char* name, SpadeOrder& field);
void ReadField(bt::FieldReader& r, const char* name, TeamNeedType& field);
void ReadField(bt::FieldReader& r, const char* name, RankCompare& field);
inline void ReadField(bt::FieldReader& r, const char* name, int& field) {
    r.Int(name, field);
}
inline void ReadField(bt::FieldReader& r, const char* name, bool& field) {
    r.Bool(name, field);
}

// A card made for comparison only (a rank of a suit).
inline Card MakeCard(Suit suit, int rank) {
    Card card;
    card.Parse(Card::ToId(suit, rank));
    return card;
}

}  // namespace pk
