/*
 * Shrinks, in place, the set of cards a seat may still play: most hooks fetch the deciding seat's
 * PlayerCards, go suit by suit over its available ranges or suit switches, and log what is left.
 * The edits stay in that shared object, so the order of the tasks in the tree decides the outcome.
 * What to compare against comes from Game: the trick's best card, the unplayed ranks and the suits
 * players are known to lack. The team filters at the end weigh the partner's set as well, and
 * several of them leave it narrowed for whatever task reads it next.
 */
#include "bots/FilterTasks.h"

#include <fmt/format.h>

#include "bots/BehaviorCommon.h"
#include "bots/SpadeUtils.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

// Every suit but spades. The order matters for ties in NarrowBySuitShare, where hearts win over
// clubs and clubs over diamonds.
constexpr Suit kSideSuits[] = {Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS};

// 1 is the ace. Ranks come from tree fields, so this is checked before MakeCard gets them.
bool ValidRank(int rank) {
    return rank >= 1 && rank <= 13;
}

// Switches every suit but the chosen ones off.
void KeepOnly(PlayerCards& s, const std::vector<Suit>& chosen) {
    // Suits are only switched off here, never on, so an empty `chosen` closes the whole set.
    for (Suit suit : kSuits) {
        bool keep = false;
        for (Suit c : chosen) keep = keep || c == suit;
        if (!keep) s.SetSuitAvailable(suit, false);
    }
}

bool AnySideAvailable(const PlayerCards& s) {
    for (Suit suit : kSideSuits)
        if (s.GetAvailableNums(suit) > 0) return true;
    return false;
}

// Counts the spades below the lowest sure winner. The limit of 13 keeps the winner count from
// being cut short. With A K Q J unplayed and A K J held, the ace and king win, the missing queen
// stops the jack, and the result is 1. The whole spade list is read, whatever is currently
// available.
int RestSpades(const PlayerCards& cards) {
    float earn = 0, small = 0;
    SpadeUtils::BigNum(cards.cards[Index(Suit::SPADES)], Suit::SPADES, 13, earn, small);
    return static_cast<int>(small);
}

}  // namespace

void LegalSuit::OnStart() {
    BehaviorCommon::SelectLegalSuit(GetPlayerCards(), GetPlayer());
    LogSet(GetPlayerCards());
}

void ResetCards::OnStart() {
    CardsOf(otherType).Reset();
    if (log::Enabled(log::Level::Debug))
        log::Write(log::Level::Debug, "{ " + GetPlayerCards().AllCards() + " }");
    LogSet(GetPlayerCards());
}

void ForceSuit::OnStart() {
    GetPlayerCards().SetOnlySuitAvailable(suit, true);
    LogSet(GetPlayerCards());
}

void IsSuit::OnStart() {
    GetPlayerCards().SetSuitAvailable(suit, true);
    LogSet(GetPlayerCards());
}

// The counterpart of ForceSuit: one suit goes and the rest stay as they were.
void IsNotSuit::OnStart() {
    GetPlayerCards().SetSuitAvailable(suit, false);
    LogSet(GetPlayerCards());
}

void MaxRankCard::OnStart() {
    BehaviorCommon::MaxRankCard(GetPlayerCards());
    LogSet(GetPlayerCards());
}

void MinRankCard::OnStart() {
    BehaviorCommon::MinRankCard(GetPlayerCards());
    LogSet(GetPlayerCards());
}

void FirstClassCard::OnStart() {
    GetPlayerCards().SelectFirstClass(withOnBoard);
    LogSet(GetPlayerCards());
}

void HeadRank::OnStart() {
    PlayerCards& s = GetPlayerCards();
    for (Suit suit : kSuits) {
        auto& range = s.availableRange[Index(suit)];
        // An empty range has to be skipped before `range.last` is used as an index.
        if (range.last < range.first) continue;
        const auto& unplayed = GetGame().cardsOnHand[Index(suit)];
        const bool head = !unplayed.empty() && s.cards[Index(suit)][range.last]->rank() == unplayed.front();
        range.first = head ? range.last : range.last + 1;
    }
    LogSet(s);
}

// A seat that leads the trick keeps its set untouched. For the others, every suit that still has
// cards is measured against the same best card, whatever that card's suit.
void BiggerThanTrick::OnStart() {
    PlayerCards& s = GetPlayerCards();
    if (GetPlayer() != GetGame().trickBeginner)
        for (Suit suit : kSuits)
            if (s.GetAvailableNums(suit) > 0)
                s.SelectRankBT(suit, GetGame().trickBiggestCard.get(), biggerNum);
    LogSet(s);
}

void BiggerThanRank::OnStart() {
    PlayerCards& s = GetPlayerCards();
    for (Suit suit : kSuits)
        if (s.GetAvailableNums(suit) > 0) s.SelectRankBT(suit, GetGame().trickBiggestCard.get(), rank);
}

void LessThanTrick::OnStart() {
    PlayerCards& s = GetPlayerCards();
    const Card* best = GetGame().trickBiggestCard.get();
    // Without a best card nothing can be lower, so the set is emptied here, while BiggerThanTrick
    // leaves a leading seat's set open.
    if (!best)
        s.SetAllSuitAvailable(false);
    else
        for (Suit suit : kSuits)
            if (s.GetAvailableNums(suit) > 0) s.SelectRankLT(suit, *best, lessNum);
    LogSet(s);
}

// The reference card is built anew for each suit, so ranks are compared within a suit. Rank 1 is
// accepted here, unlike in the two Pref filters; an invalid rank changes nothing.
void LessThanRank::OnStart() {
    PlayerCards& s = GetPlayerCards();
    if (ValidRank(rank))
        for (Suit suit : kSuits)
            if (s.GetAvailableNums(suit) > 0) s.SelectRankLT(suit, MakeCard(suit, rank), 0);
    LogSet(s);
}

// A rank outside 2..13 (the code default 0 included) leaves the set as it is.
void PrefGreatThanRank::OnStart() {
    if (!ValidRank(rank) || rank == 1) return;
    PlayerCards& s = GetPlayerCards();
    // A suit that fails the test keeps its whole range instead of being emptied, which makes the
    // rank a preference and not a demand.
    for (Suit suit : kSuits)
        if (s.GetAvailableNums(suit) > 0 && BehaviorCommon::RankGreatThanSelf(rank, s.GetMax(suit)->rank())) {
            const Card reference = MakeCard(suit, rank);
            s.SelectRankBT(suit, &reference, 0);
        }
    LogSet(s);
}

// Mirror of PrefGreatThanRank: the suit's lowest card is tested, and a suit without a card below
// `rank` is left whole.
void PrefLessThanRank::OnStart() {
    if (!ValidRank(rank) || rank == 1) return;
    PlayerCards& s = GetPlayerCards();
    for (Suit suit : kSuits)
        if (s.GetAvailableNums(suit) > 0 && BehaviorCommon::RankLessThanSelf(rank, s.GetMin(suit)->rank()))
            s.SelectRankLT(suit, MakeCard(suit, rank), 0);
    LogSet(s);
}

void TrickBiggestNeighbour::OnStart() {
    PlayerCards& s = GetPlayerCards();
    if (const Card* best = GetGame().trickBiggestCard.get())
        s.SelectNeighbourRank(*best);
    else
        s.SetAllSuitAvailable(false);
    LogSet(s);
}

// Works on the led suit alone. With 5 7 J here and 3 10 K in the other seat, the lowest own card
// is 5, the other seat's first card above it is 10, and the 7 is kept as the highest own card
// under 10. The other seat's set is read as it stands, so earlier narrowing of it counts.
void TrickSuitBiggestCardSmallThanOtherMin::OnStart() {
    PlayerCards& s = GetPlayerCards();
    const PlayerCards& o = CardsOf(otherType);
    const Suit led = GameRuleCommon::currentSuit;
    if (o.GetAvailableNums(led) == 0) {
        s.SetSuitAvailable(led, false);
        return;
    }
    if (s.GetAvailableNums(led) == 0) return;
    const Card& m = *s.GetMin(led);
    CardPtr h;
    // The scan goes upward and stops at the first hit, so it relies on the list being in ascending
    // order with the ace last.
    const auto [ofirst, olast] = o.availableRange[Index(led)];
    for (int i = ofirst; i <= olast && !h; ++i)
        if (AceHigh(o.cards[Index(led)][i]->rank()) > AceHigh(m.rank())) h = o.cards[Index(led)][i];
    if (!h) {
        s.SetSuitAvailable(led, false);
        return;
    }
    // The lowest own card is below `h` by construction, so `k` ends on a card that qualifies even
    // if the loop advances only once.
    auto& range = s.availableRange[Index(led)];
    int k = range.first;
    for (int i = range.first; i <= range.last && AceHigh(s.cards[Index(led)][i]->rank()) < AceHigh(h->rank());
         ++i)
        k = i;
    range = {k, k};
    LogSet(s);
}

// Suit length is the number of cards held, not the number still available, but a suit needs an
// available card to compete. Under Same, with 3 hearts, 2 clubs, 5 diamonds and 2 spades, both
// clubs and spades stay, since ties are kept together.
void MinSuitNum::OnStart() {
    PlayerCards& s = GetPlayerCards();
    const bool spadeAvailable = s.GetAvailableNums(Suit::SPADES) > 0;
    // Under Before, available spades end the choice at once; without them the side suits compete
    // as usual.
    if (spadeOrder == SpadeOrder::Before && spadeAvailable) {
        for (Suit suit : kSideSuits) s.SetSuitAvailable(suit, false);
        return;
    }
    std::vector<Suit> chosen;
    // Higher than any suit length, so the first suit considered always becomes the shortest so
    // far.
    int fewest = 99;
    auto consider = [&](Suit suit) {
        const int t = s.GetTotalNums(suit);
        if (log::Enabled(log::Level::Debug)) log::Write(log::Level::Debug, fmt::format("{}", t));
        if (t < fewest) chosen.clear(), fewest = t;
        if (t == fewest) chosen.push_back(suit);
    };
    for (Suit suit : kSideSuits)
        if (s.GetAvailableNums(suit) > 0) consider(suit);
    if (spadeOrder == SpadeOrder::Same && spadeAvailable) {
        consider(Suit::SPADES);
        // Spades are closed first and come back through `chosen` if they are among the shortest.
        s.SetSuitAvailable(Suit::SPADES, false);
    }
    for (Suit suit : kSideSuits) s.SetSuitAvailable(suit, false);
    for (Suit suit : chosen) s.SetSuitAvailable(suit, true);
    // Under After, spades survive only when no side suit has an available card.
    if (spadeOrder == SpadeOrder::After && AnySideAvailable(s)) s.SetSuitAvailable(Suit::SPADES, false);
    LogSet(s);
}

namespace {
// The side suit with the largest (or smallest non-zero) share of its unplayed ranks in the hand.
void NarrowBySuitShare(PlayerCards& s, const Game& game, bool largest) {
    // Without an available side suit the set is left alone, so spades stay playable.
    if (!AnySideAvailable(s)) return;
    std::optional<Suit> chosen;
    float best = 0;
    for (Suit suit : kSideSuits) {
        if (s.GetAvailableNums(suit) == 0) continue;
        const auto unplayed = game.cardsOnHand[Index(suit)].size();
        // Holding 3 of 6 unplayed hearts gives 0.5 and 2 of 8 clubs gives 0.25, so the largest
        // share picks hearts and the smallest clubs. The test for zero avoids a division by zero.
        const float share =
            unplayed == 0 ? 0 : static_cast<float>(s.GetTotalNums(suit)) / static_cast<float>(unplayed);
        // A zero share would otherwise win every search for the smallest.
        if (share == 0) continue;
        // The strict comparison leaves a tie with the suit met first.
        if (!chosen || (largest ? share > best : share < best)) chosen = suit, best = share;
    }
    if (chosen) s.SetOnlySuitAvailable(*chosen, true);
}
}  // namespace

void MaxSuitNumRate::OnStart() {
    NarrowBySuitShare(GetPlayerCards(), GetGame(), true);
    LogSet(GetPlayerCards());
}

void MinSuitNumRate::OnStart() {
    NarrowBySuitShare(GetPlayerCards(), GetGame(), false);
    LogSet(GetPlayerCards());
}

void NotOppoNoneSuit::OnStart() {
    PlayerCards& s = GetPlayerCards();
    const Game& game = GetGame();
    std::vector<Player> watched{DealerExtensions::OtherPlayer(GetPlayer(), OtherPlayerType::Up),
                                DealerExtensions::OtherPlayer(GetPlayer(), OtherPlayerType::Down)};
    if (game.gameMode == Game::GameMode::SOLO)
        watched.push_back(DealerExtensions::OtherPlayer(GetPlayer(), OtherPlayerType::Partner));
    // A suit counts as void as soon as one watched seat is recorded as having none of it.
    auto isVoid = [&](Suit suit) {
        for (Player p : watched)
            if (game.playersNoneSuits[Index(p)][Index(suit)]) return true;
        return false;
    };
    // Void suits are dropped only if another side suit with available cards remains; otherwise all
    // side suits stay, so this step cannot leave the seat without a side card it had.
    bool safe = false;
    for (Suit suit : kSideSuits) safe = safe || (s.GetAvailableNums(suit) > 0 && !isVoid(suit));
    if (safe)
        for (Suit suit : kSideSuits)
            if (isVoid(suit)) s.SetSuitAvailable(suit, false);
    // Spades go whenever a side card is left, even if no suit was dropped above.
    if (AnySideAvailable(s)) s.SetSuitAvailable(Suit::SPADES, false);
    LogSet(s);
}

// Tests the cards held, so a longer suit that earlier filters cut to one available card does not
// pass.
void LonelySuitCard::OnStart() {
    PlayerCards& s = GetPlayerCards();
    for (Suit suit : kSuits)
        if (s.GetAvailableNums(suit) > 0 && s.GetTotalNums(suit) != 1) s.SetSuitAvailable(suit, false);
    LogSet(s);
}

void NotKingCard::OnStart() {
    PlayerCards& s = GetPlayerCards();
    const auto kings = BehaviorCommon::GetTeamKingClass(s, GetPartnerCards());
    // With no sure-winning spade for the side there is no bound, and the set stays as it is.
    // Otherwise only spades are cut and the other suits keep their cards.
    if (kings.empty()) return;
    s.SelectRankLT(Suit::SPADES, MakeCard(Suit::SPADES, kings.front()), 0);
    LogSet(s);
}

void TeamFirstClassSuit::OnStart() {
    PlayerCards& s = GetPlayerCards();
    PlayerCards& p = GetPartnerCards();
    // Both sets must be narrowed before the loop, because its tests read what is left in them. The
    // partner's set stays narrowed afterwards.
    p.SelectFirstClass(withOnBoard);
    s.SelectFirstClass(withOnBoard);
    for (Suit suit : kSuits) {
        const bool mine = s.GetAvailableNums(suit) > 0;
        const bool theirs = p.GetAvailableNums(suit) > 0;
        const bool keep = needType == TeamNeedType::Both  ? mine && theirs
                          : needType == TeamNeedType::One ? mine || theirs
                                                          : !mine && !theirs;
        if (!keep) s.SetSuitAvailable(suit, false);
    }
    LogSet(s);
}

void TeamRestSpades::OnStart() {
    PlayerCards& s = GetPlayerCards();
    PlayerCards& p = GetPartnerCards();
    // The partner takes over the seat's suit switches, so suits closed by earlier filters are
    // closed for both.
    p.availableSuit = s.availableSuit;
    // A seat without low spades loses its whole set, not just its spades.
    if (RestSpades(s) == 0) s.SetAllSuitAvailable(false);
    if (RestSpades(p) == 0) p.SetAllSuitAvailable(false);
    LogSets(" | ", s, p);
}

// One seat with cards left is enough, so Success is possible while the deciding seat's own set is
// empty.
bt::Status TeamRestSpades::OnUpdate() {
    return GetPlayerCards().GetAvailableNums() > 0 || GetPartnerCards().GetAvailableNums() > 0
               ? bt::Status::Success
               : bt::Status::Failure;
}

// Compares each seat's suit lengths separately. If the seat has 2 hearts and 3 clubs and the
// partner 4 hearts and 2 clubs, both suits reach the minimum of 2.
bt::Status TeamEachMinSuit::OnUpdate() {
    PlayerCards& s = GetPlayerCards();
    PlayerCards& p = GetPartnerCards();
    std::vector<Suit> chosen;
    int fewest = 99;
    for (PlayerCards* set : {&s, &p})
        for (Suit suit : kSuits) {
            const int n = set->GetAvailableNums(suit);
            if (n <= 0) continue;
            if (n < fewest) chosen.clear(), fewest = n;
            // Both seats may be shortest in the same suit; listing it twice would spoil the test
            // for a single suit at the end.
            if (n == fewest && std::find(chosen.begin(), chosen.end(), suit) == chosen.end())
                chosen.push_back(suit);
        }
    KeepOnly(s, chosen);
    KeepOnly(p, chosen);
    if (log::Enabled(log::Level::Debug))
        log::Write(log::Level::Debug, fmt::format("[AI]TeamEachMinSuit: {} | {} | {}", chosen.size(),
                                                  s.ToString(), p.ToString()));
    // A tie between suits is a Failure, and so is an empty pool. Both sets have been narrowed by
    // then in either case.
    return chosen.size() == 1 ? bt::Status::Success : bt::Status::Failure;
}

// Adds the two seats' lengths before comparing: 2 and 4 hearts make 6, 3 and 2 clubs make 5, so
// clubs stay. Tied suits are all kept.
bt::Status TeamTotalMinSuit::OnUpdate() {
    PlayerCards& s = GetPlayerCards();
    PlayerCards& p = GetPartnerCards();
    std::vector<Suit> chosen;
    int fewest = 99;
    for (Suit suit : kSuits) {
        const int n = s.GetAvailableNums(suit) + p.GetAvailableNums(suit);
        if (n <= 0) continue;
        if (n < fewest) chosen.clear(), fewest = n;
        if (n == fewest) chosen.push_back(suit);
    }
    KeepOnly(s, chosen);
    KeepOnly(p, chosen);
    if (log::Enabled(log::Level::Debug))
        log::Write(log::Level::Debug, fmt::format("[AI]TeamTotalMinSuit: {} | {} | {}", s.GetAvailableNums(),
                                                  s.ToString(), p.ToString()));
    // Only the seat's own cards count here, so a shortest suit held by the partner alone gives
    // Failure.
    return s.GetAvailableNums() > 0 ? bt::Status::Success : bt::Status::Failure;
}

}  // namespace pk
