/*
 * Answers the yes or no questions by which the bots' trees choose a branch. The small helpers at
 * the top turn a seat into its bid, its tricks or its card set, and the tasks combine these with
 * the trick on the table. Some tasks do more than read: HasBiggerThanTrick and
 * HasTrickSuitFirstClass narrow the chosen seat's set, and CheckHasRestSpades resets the deciding
 * seat's own. Their place in a tree therefore affects later tasks that use the same sets.
 */
#include "bots/ConditionTasks.h"

#include <algorithm>

#include "bots/BehaviorCommon.h"
#include "bots/SpadeGame.h"
#include "bots/SpadeUtils.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

using bt::Status;
Status Answer(bool yes) {
    return yes ? Status::Success : Status::Failure;
}
Player Chosen(Player self, OtherPlayerType type) {
    return DealerExtensions::OtherPlayer(self, type);
}
int Bid(Player p) {
    return Game::Instance()->bidValues[Index(p)];
}
int Tricks(Player p) {
    return Game::Instance()->gainValues[Index(p)];
}
// Returns a reference into the game's shared sets, so narrowing the result is seen by whatever
// reads that seat's set next.
PlayerCards& SetOf(Player p) {
    return Game::Instance()->allPlayerCards->GetPlayerCards(p);
}

// Whether the side's sure-winning spades fall short of what it still needs; a seat that bid 0 leaves
// it to the other. With `cardCountClause` a side whose sure winners are nearly all its cards counts
// as short too.
bool SideShort(Player d, Player a, bool cardCountClause) {
    if (Bid(d) == 0) return BehaviorCommon::KingClassCardNums(SetOf(a)) < Bid(a);
    if (Bid(a) == 0) return BehaviorCommon::KingClassCardNums(SetOf(d)) < Bid(d);
    // With bids of 3 and 4 and 1 and 2 tricks taken, the need is 4, so 3 sure winners are short.
    // The card clause comes first: with 4 sure winners, a total of 5 and a need of 2, the side is
    // short with the clause and not without it.
    const int k = BehaviorCommon::TeamKingClassCardNums(SetOf(d), SetOf(a));
    const int need = Bid(d) + Bid(a) - Tricks(d) - Tricks(a);
    if (cardCountClause && k >= SetOf(d).GetTotalNums() - 1) return true;
    return k < need;
}

}  // namespace

Status HasBiggerThanTrick::OnUpdate() {
    const Player seat = Chosen(GetPlayer(), other);
    PlayerCards& w = SetOf(seat);
    // Earlier tasks may have narrowed this set, so it is reset before the legal cards are picked;
    // otherwise a beating card could be missed.
    w.Reset();
    BehaviorCommon::SelectLegalSuit(w, seat);
    const Card* best = GetGame().trickBiggestCard.get();
    for (Suit suit : kSuits)
        if (w.GetAvailableNums(suit) > 0) w.SelectRankBT(suit, best, 0);
    return Answer(w.GetAvailableNums() > 0);
}

Status HasSameSuitOfTrick::OnUpdate() {
    // Comparing with needSame lets one task ask both ways: with false, Success means the seat has
    // no available card of the led suit.
    return Answer((CardsOf(other).GetAvailableNums(GameRuleCommon::currentSuit) > 0) == needSame);
}

Status HasTrickSuitBiggerThanSelf::OnUpdate() {
    const Suit led = GameRuleCommon::currentSuit;
    const PlayerCards& w = CardsOf(other);
    // The two empty cases must come first, since GetMax and GetMin are dereferenced below. Without
    // a card of the suit the other seat cannot be higher; if only the deciding seat lacks it, the
    // answer is yes.
    if (w.GetAvailableNums(led) == 0) return Status::Failure;
    const PlayerCards& s = GetPlayerCards();
    if (s.GetAvailableNums(led) == 0) return Status::Success;
    // The other seat's highest is set against the own lowest: a 9 against a 5 and a king is a yes,
    // because 9 beats the 5.
    return Answer(AceHigh(w.GetMax(led)->rank()) > AceHigh(s.GetMin(led)->rank()));
}

Status HasTrickSuitFirstClass::OnUpdate() {
    PlayerCards& w = CardsOf(other);
    w.SelectFirstClass(GameRuleCommon::currentSuit, withOnBoard);
    return Answer(w.GetAvailableNums(GameRuleCommon::currentSuit) > 0);
}

Status CheckHasSuit::OnUpdate() {
    return Answer(CardsOf(playerType).GetAvailableNums(needSuit) > 0);
}

Status CheckHasRestSpades::OnUpdate() {
    float earn = 0, small = 0;
    // BigNum fills both numbers by reference; only `small` decides the answer.
    SpadeUtils::BigNum(CardsOf(playerType).cards[Index(Suit::SPADES)], Suit::SPADES, 13, earn, small);
    // Resets the deciding seat's set even when playerType names another seat.
    GetPlayerCards().Reset();
    return Answer(small != 0);
}

Status CheckKingClassCardNotEnough::OnUpdate() {
    const Player seat = Chosen(GetPlayer(), playerType);
    // With a bid of 4 and 1 trick taken, 3 are needed, so 2 sure spades give Success. Once the bid
    // is made the right side is 0 or less and the answer is Failure.
    return Answer(BehaviorCommon::KingClassCardNums(SetOf(seat)) < Bid(seat) - Tricks(seat));
}

Status CheckTrickBiggestSuit::OnUpdate() {
    const Card* best = GetGame().trickBiggestCard.get();
    // An empty trick has no best card, which counts as a no.
    return Answer(best && best->suit() == suit);
}

Status IsTrickBiggestFirstClass::OnUpdate() {
    const Card* best = GetGame().trickBiggestCard.get();
    return Answer(best && best->rank() == BehaviorCommon::FirstClassRank(best->suit(), true));
}

Status TrickBiggestRankCompare::OnUpdate() {
    const Card* best = GetGame().trickBiggestCard.get();
    if (!best) return Status::Failure;
    // The rank is not turned ace-high: BT with value 10 accepts a king (13) but not an ace (1).
    const int r = best->rank();
    switch (compare) {
        case RankCompare::BT:
            return Answer(r > value);
        case RankCompare::LT:
            return Answer(r < value);
        case RankCompare::BE:
            return Answer(r >= value);
        case RankCompare::LE:
            return Answer(r <= value);
        case RankCompare::EQ:
            return Answer(r == value);
    }
    return Status::Success;
}

Status CheckSpadeTrick::OnUpdate() {
    return Answer((GameRuleCommon::currentSuit == Suit::SPADES) == needSpade);
}

Status CheckPosition::OnUpdate() {
    return Answer(SpadeGame::GetSelfPosition(GetPlayer()) == position);
}

Status FirstTurnFirstPlay::OnUpdate() {
    const Game& game = GetGame();
    // Thirteen cards means the seat has not played yet, and being the trick's beginner means it
    // leads.
    return Answer(game.playerCards[Index(GetPlayer())].size() == 13 && game.trickBeginner == GetPlayer());
}

Status IsTrickBiggestEnemy::OnUpdate() {
    // Solo has no sides to compare, so the setting itself is the answer: checkEnemy false always
    // fails there.
    if (GetGame().gameMode == Game::GameMode::SOLO) return Answer(checkEnemy);
    return Answer(DealerExtensions::IsEnemy(GetGame().trickBiggest, GetPlayer()) == checkEnemy);
}

Status CheckBid::OnUpdate() {
    if (type == 0) return Answer(SpadeGame::SelfTeamBidDoing(GetPlayer()));
    if (type == 1) return Answer(SpadeGame::EnemyTeamBidDoing(GetPlayer()));
    return Status::Success;
}

Status CheckNil::OnUpdate() {
    switch (type) {
        case 0:
            return Answer(SpadeGame::IsSelfTeamNil(GetPlayer()));
        case 1:
            return Answer(SpadeGame::IsSelfNil(GetPlayer()));
        case 2:
            return Answer(SpadeGame::IsEnemyNil(GetPlayer()));
        case 3:
            return Answer(SpadeGame::IsPartnerNil(GetPlayer()));
        default:
            // An unknown type succeeds, so it does not stop the branch.
            return Status::Success;
    }
}

Status CheckOnlyNil::OnUpdate() {
    switch (type) {
        case 0:
            return Answer(SpadeGame::IsSelfTeamOnlyNil(GetPlayer()));
        case 1:
            return Answer(SpadeGame::IsSelfOnlyNil(GetPlayer()));
        case 2:
            return Answer(SpadeGame::IsEnemyOnlyNil(GetPlayer()));
        case 3:
            return Answer(SpadeGame::IsPartnerOnlyNil(GetPlayer()));
        default:
            return Status::Success;
    }
}

Status CheckNilPos::OnUpdate() {
    const int self = SpadeGame::GetSelfPosition(GetPlayer());
    // One nil enemy on the wanted side is enough. From place 3, a nil enemy at place 2 satisfies
    // nilBefore and one at 4 satisfies its opposite; with no nil enemy both fail.
    for (Player p : SpadeGame::GetNilEnemy(GetPlayer())) {
        const int place = SpadeGame::GetSelfPosition(p);
        if (nilBefore ? place < self : place > self) return Status::Success;
    }
    return Status::Failure;
}

Status CurMaxNilMatch::OnUpdate() {
    return Answer(SpadeGame::IsSelfNil(GetGame().trickBiggest) == NeedNil);
}

// With penaltyBags 0 no penalty steps are taken.
Status CheckMustLose::OnUpdate() {
    const Game& game = GetGame();
    const ScoreManager& scores = ScoreManager::Instance();
    const Player d = GetPlayer();
    const Player a = DealerExtensions::OtherPlayer(d, OtherPlayerType::Partner);
    const bool three = game.norvaneMode == Game::NorvaneMode::Round3;
    const float s = three ? scores.TotalScore(d) : scores.GetTeamTotalScore(DealerExtensions::Team(d));
    int b = scores.TotalBags(d);
    // Each seat is floored at 0 separately: 5 tricks on a bid of 3 adds 2, and a partner's 1 trick
    // on a bid of 4 adds nothing instead of taking 3 away.
    if (!three) b += std::max(Tricks(d) - Bid(d), 0) + std::max(Tricks(a) - Bid(a), 0);
    const int q = game.penaltyBags > 0 ? b / game.penaltyBags : 0;
    // A nil counts as broken from its first trick. The partner's matters only outside Round3,
    // where the pair shares a score.
    const bool brokenNil = (Bid(d) == 0 && Tricks(d) > 0) || (!three && Bid(a) == 0 && Tricks(a) > 0);
    const int bonus = brokenNil ? SpadeGamePreference::CurNilBonus : 0;
    // A total of -205 with 12 bags, penaltyBags 10 and no broken nil gives q = 1 and e = -203,
    // which is below -200 for a target of 200: Success.
    const float e = s + static_cast<float>(b - 10 * q - bonus);
    log::Debug("CheckMustLose MustScore : {}", e);
    return Answer(e < -static_cast<float>(game.targetPoint));
}

Status CheckTeamKingClassCardNotEnough::OnUpdate() {
    return Answer(SideShort(GetPlayer(), GetPartner(), true));
}

Status IsKingClassOverNeed::OnUpdate() {
    return Answer(!SideShort(GetPlayer(), GetPartner(), false));
}

Status IsTrickBiggestTeamKingClass::OnUpdate() {
    const Card* best = GetGame().trickBiggestCard.get();
    if (!best || best->IsSpade()) return Status::Failure;
    const int r = best->rank();
    const auto kings = BehaviorCommon::GetTeamKingClass(GetPlayerCards(), GetPartnerCards());
    const auto& unplayed = GetGame().cardsOnHand[Index(Suit::SPADES)];
    if (kings.empty())
        return Answer(BehaviorCommon::RankLessThanSelf(r, unplayed.empty() ? -1 : unplayed.front()));
    if (std::find(kings.begin(), kings.end(), r) != kings.end() ||
        BehaviorCommon::RankLessThanSelf(r, kings.front()))
        return Status::Success;
    std::vector<int> rest;
    for (int u : unplayed)
        if (std::find(kings.begin(), kings.end(), u) == kings.end()) rest.push_back(u);
    if (rest.empty()) return Status::Success;
    // Sorted ace-high so that back() is the highest: of 1, 9 and 12 it is the ace.
    std::sort(rest.begin(), rest.end(), [](int x, int y) { return AceHigh(x) < AceHigh(y); });
    return Answer(BehaviorCommon::RankLessThanSelf(r, rest.back()));
}

}  // namespace pk
