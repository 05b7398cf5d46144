/*
 * Gives the bots' tasks their view of the match and turns names in tree data into enum values. The
 * deciding seat is looked up afresh from the game's current turn on each call, and the working
 * sets are then found through that seat. Nothing is cached, so a task follows the turn, but a Game
 * must exist whenever one of these lookups runs.
 */
#include "bots/BaseTasks.h"

#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "platform/core/Log.h"

namespace pk {

Game& BaseAction::GetGame() {
    return *Game::Instance();
}
Player BaseAction::GetPlayer() const {
    return GetGame().currentTurn;
}
// Returns the game's own set, not a copy: what one task narrows, the next task for this seat sees
// narrowed.
PlayerCards& BaseAction::GetPlayerCards() const {
    return GetGame().allPlayerCards->GetPlayerCards(GetPlayer());
}

PlayerCards& BaseAction::CardsOf(OtherPlayerType type) const {
    return GetGame().allPlayerCards->GetPlayerCards(DealerExtensions::OtherPlayer(GetPlayer(), type));
}

void BaseAction::LogSet(const PlayerCards& cards) const {
    if (log::Enabled(log::Level::Debug))
        log::Write(log::Level::Debug, "[AI]" + ClassName() + ": " + cards.ToString());
}

void BaseAction::LogSets(std::string_view separator, const PlayerCards& a, const PlayerCards& b) const {
    if (log::Enabled(log::Level::Debug))
        log::Write(log::Level::Debug,
                   "[AI]" + ClassName() + ": " + a.ToString() + std::string(separator) + b.ToString());
}

Player BaseTeamAction::GetPartner() const {
    return DealerExtensions::OtherPlayer(GetPlayer(), OtherPlayerType::Partner);
}
PlayerCards& BaseTeamAction::GetPartnerCards() const {
    return GetGame().allPlayerCards->GetPlayerCards(GetPartner());
}

// Only counts what is left. On Failure the emptied set stays as it is; nothing here restores it.
bt::Status BaseFilter::OnUpdate() {
    return GetPlayerCards().GetAvailableNums() > 0 ? bt::Status::Success : bt::Status::Failure;
}

// Repeats BaseFilter's test because this class derives from BaseTeamAction instead; a change to
// one belongs in both.
bt::Status BaseTeamFilter::OnUpdate() {
    return GetPlayerCards().GetAvailableNums() > 0 ? bt::Status::Success : bt::Status::Failure;
}

// Decorators do not derive from BaseAction, so the rule for the deciding seat is repeated here and
// must match it.
Player BaseDecorator::GetPlayer() const {
    return Game::Instance()->currentTurn;
}
PlayerCards& BaseDecorator::GetPlayerCards() const {
    return Game::Instance()->allPlayerCards->GetPlayerCards(GetPlayer());
}

// The strings are the spellings looked for in tree data, so renaming one affects the trees that
// use it.
void ReadField(bt::FieldReader& r, const char* name, OtherPlayerType& field) {
    r.Enum(name, field,
           {{"Up", OtherPlayerType::Up},
            {"Down", OtherPlayerType::Down},
            {"Partner", OtherPlayerType::Partner},
            {"Self", OtherPlayerType::Self}});
}

void ReadField(bt::FieldReader& r, const char* name, Suit& field) {
    r.Enum(name, field,
           {{"HEARTS", Suit::HEARTS},
            {"CLUBS", Suit::CLUBS},
            {"DIAMONDS", Suit::DIAMONDS},
            {"SPADES", Suit::SPADES}});
}

void ReadField(bt::FieldReader& r, const char* name, SpadeOrder& field) {
    r.Enum(name, field,
           {{"Same", SpadeOrder::Same}, {"Before", SpadeOrder::Before}, {"After", SpadeOrder::After}});
}

void ReadField(bt::FieldReader& r, const char* name, TeamNeedType& field) {
    r.Enum(name, field,
           {{"Both", TeamNeedType::Both}, {"One", TeamNeedType::One}, {"None", TeamNeedType::None}});
}

void ReadField(bt::FieldReader& r, const char* name, RankCompare& field) {
    r.Enum(name, field,
           {{"BT", RankCompare::BT},
            {"LT", RankCompare::LT},
            {"BE", RankCompare::BE},
            {"LE", RankCompare::LE},
            {"EQ", RankCompare::EQ}});
}

}  // namespace pk
