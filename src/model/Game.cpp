/*
 * Holds a match's state and the steps that change it: dealing, playing a card, collecting a trick
 * and clearing up. A played card goes through TakeFromHand and then LandOnTrick; once the trick is
 * complete, CollectTrick credits the winner, records the moves and hands over the lead. The led
 * suit and the spade break are shared through GameRuleCommon, the totals through ScoreManager.
 * Waits carry the match's token, so cancelling its source ends them.
 */
#include "model/Game.h"

#include <algorithm>
#include <cmath>

#include "foundation/EventBusEx.h"
#include "foundation/GameContext.h"
#include "model/DealerDraw.h"
#include "model/DealerExtensions.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/PlayObserver.h"
#include "model/ScoreManager.h"

namespace pk {

const char* GameStepName(Game::GameStep step) {
    // The names must stay in the order of the enum, whose value is the index.
    constexpr const char* names[] = {"Begin",  "Dealer", "Bid",       "PlayCard",    "TrickFinish",
                                     "Finish", "Idle",   "Reshuffle", "EndRoundBid9"};
    return names[static_cast<int>(step)];
}

// The draw only stores the reference here, so it may receive the game before the body has run.
Game::Game() : draw_(std::make_unique<DealerDraw>(*this)) {
    allPlayerCards = std::make_unique<AllPlayerCards>(*this);
    ResetCardOfSuitOnHand();
    instance_ = this;
}

Game::~Game() {
    selectDealerSource.Cancel();
    // A game created later may have taken over the instance; that one must stay registered.
    if (instance_ == this) instance_ = nullptr;
}

void Game::NewGame() {
    // Cancelled before it is replaced, so waits of the previous match stop while new ones get a
    // fresh token.
    selectDealerSource.Cancel();
    selectDealerSource = MatchCancellation();
    allPlayerCards = std::make_unique<AllPlayerCards>(*this);
}

void Game::AddCard(const CardPtr& card) {
    allCards.push_back(card);
    idToCard[card->CardId()] = card;
}

void Game::ResetCardOfSuitOnHand() {
    // High to low with the ace in front, the order BackToOnHand relies on.
    for (auto& list : cardsOnHand) list = {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
}

void Game::DiscardCardOfSuitOnHand(const Card& card) {
    auto& list = cardsOnHand[Index(card.suit())];
    auto it = std::find(list.begin(), list.end(), card.rank());
    if (it != list.end()) list.erase(it);
}

void Game::BackToOnHand(Suit suit, int rank) {
    auto& list = cardsOnHand[Index(suit)];
    // A full suit has nothing to take back.
    if (list.size() >= 13) return;
    std::size_t at = 0;
    if (rank != 1)
        while (at < list.size() && (list[at] == 1 || list[at] >= rank)) ++at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), rank);
}

bool Game::CanUndo() const {
    return gameStep == GameStep::PlayCard && PlayerTurn() && !isTutorialDeal_1 && !isTutorialDeal_2;
}

int Game::RoundBag(Player player) const {
    const int bid = bidValues[Index(player)];
    // A bid of 0 collects no bags, whatever was won. Otherwise a bid of 3 with 5 tricks gives 2,
    // and with 2 tricks gives 0.
    if (bid == 0) return 0;
    return std::max(0, gainValues[Index(player)] - bid);
}

Player Game::SoloWinner() const {
    auto& scores = ScoreManager::Instance();
    Player winner = Player::Opponent1;
    // Only a strictly better total replaces the leader, so on a tie the lowest seat number stays.
    for (Player p : {Player::Opponent2, Player::Opponent3, Player::Player})
        if (ScoreManager::NormalScoreCompare(scores.TotalScore(p), scores.TotalScore(winner)) > 0) winner = p;
    return winner;
}

bool Game::IsPlayerWin() const {
    auto& scores = ScoreManager::Instance();
    const float human = scores.TotalScore(Player::Player);
    // A tie with the best opponent still counts as a win here, although SoloWinner then names the
    // opponent.
    for (Player p : {Player::Opponent1, Player::Opponent2, Player::Opponent3})
        if (ScoreManager::NormalScoreCompare(scores.TotalScore(p), human) > 0) return false;
    return true;
}

// The developer panel's experience multiplier lives on the application context, 1 unless set.
int Game::GetGameOverExp() const {
    const GameContext* context = GameContext::Instance();
    const int contextRatio = context ? context->BetRatio() : 1;
    // The product is cut to a whole number, not rounded.
    return static_cast<int>(static_cast<float>(bet) * static_cast<float>(contextRatio) * betRatio);
}

namespace {
WasteType TypeOf(Player seat) {
    return seat == Player::Player ? WasteType::DiscardByPlayer : WasteType::DiscardByOpponent;
}
}  // namespace

std::vector<PlayedCard> Game::RoundRecord() const {
    std::vector<PlayedCard> record;
    // A stack can only be read by popping, so a copy is emptied. It yields the newest move first,
    // hence the reversal.
    auto history = opHistory;
    std::vector<CardTransform> oldestFirst;
    for (; !history.empty(); history.pop()) oldestFirst.push_back(history.top());
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    for (const CardTransform& move : oldestFirst)
        record.push_back({Card::Make(move.id), TypeOf(Seat(move.from.player))});
    // Adds the cards of the open trick, in playing order from its beginner; seats that have not
    // played are skipped.
    Player seat = trickBeginner;
    for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
        const CardPtr& card = trickCards[Index(seat)];
        if (!card) continue;
        // Compared by id, because the record holds freshly made cards and not the ones on the
        // table.
        const bool listed = std::any_of(record.begin(), record.end(),
                                        [&](const PlayedCard& e) { return e.card->Id() == card->Id(); });
        if (!listed) record.push_back({card, TypeOf(seat)});
    }
    return record;
}

// Only the human's cards reach `waste` in play: a card the record does not list is his.
std::vector<WasteType> Game::GetWasteTypes() const {
    const std::vector<PlayedCard> record = RoundRecord();
    std::vector<WasteType> types;
    for (const CardPtr& card : waste) {
        const auto found = std::find_if(record.begin(), record.end(), [&](const PlayedCard& e) {
            // An empty entry matches nothing and so counts as the human's; the result keeps one
            // type per entry of the pile.
            return card && e.card->Id() == card->Id();
        });
        types.push_back(found == record.end() ? WasteType::DiscardByPlayer : found->type);
    }
    return types;
}

// A negative result puts `a` first. Suits run in enum order and the ace closes its suit, 14 after
// the king's 13.
int Game::SuitComparer::Compare(const Card& a, const Card& b) const {
    if (a.suit() == b.suit()) return AceHigh(a.rank()) - AceHigh(b.rank());
    return Index(a.suit()) - Index(b.suit());
}

// Spades come first, then hearts, clubs and diamonds, each from the ace down: s1, s5, h13, c2.
int Game::OnHandSortComparer::Compare(const Card& a, const Card& b) const {
    if (a.suit() == b.suit()) return AceHigh(b.rank()) - AceHigh(a.rank());
    if (a.IsSpade()) return -1;
    if (b.IsSpade()) return 1;
    return Index(a.suit()) - Index(b.suit());
}

namespace {
template <class Comparer>
void SortBy(CardList& cards, Comparer comparer) {
    // std::sort needs a strict order, so equal cards must give false; "<= 0" would break it.
    std::sort(cards.begin(), cards.end(),
              [&](const CardPtr& a, const CardPtr& b) { return comparer.Compare(*a, *b) < 0; });
    // Each card remembers its sorted place, which OriginIndexInParent later limits to the list's
    // size.
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetOriginIndexInParent(static_cast<int>(i));
}
}  // namespace

void Game::SortCard(CardList& cards) {
    SortBy(cards, SuitComparer{});
}
void Game::SortOnHand(CardList& cards) {
    SortBy(cards, OnHandSortComparer{});
}

void Game::RaiseStepChange() const {
    EventBusEx::Instance().Dispatch(GameStepChangeEvt{});
}

// Without a scheduler `then` runs before this returns, so callers must have their state ready
// first.
void Game::Wait(double seconds, WaitClock clock, std::function<void()> then) {
    if (scheduler)
        scheduler->After(seconds, clock, CancelToken(), std::move(then));
    else if (!CancelToken().IsCancelled())
        then();
}

void Game::DealStockToHands() {
    // Counts from 1, and stops early when the stock runs out.
    for (int k = 1; k <= 52 && !stock.empty(); ++k) DealStockTop(k);
}

Player Game::DealStockTop(int k) {
    // With dealer 3, k = 1 goes to seat 0 and k = 4 to the dealer. Cards thus go round upwards,
    // against the direction of play.
    const Player seat = Seat((k + Index(currentDealer)) % 4);
    if (!stock.empty()) stock.back()->MoveTo(&playerCards[Index(seat)]);
    return seat;
}

// Takes the card out of the hand and updates what is known about the seat. `card` must not refer
// to an entry of the hand itself: removing it shifts the entries, and the steps below would see
// another card.
void Game::TakeFromHand(Player seat, const CardPtr& card) {
    // Told first, while the hand still holds the card.
    if (playObserver_) playObserver_->OnPlay(*this, seat, card);
    // Must precede the suit test at the end: the beginner sets the led suit and so is never marked
    // as lacking it.
    if (seat == trickBeginner) GameRuleCommon::currentSuit = card->suit();
    if (seat == Player::Player) {
        // The human's card keeps a parent, the waste pile; a bot's card belongs to no list after
        // leaving the hand.
        card->MoveTo(&waste);
    } else {
        auto& hand = playerCards[Index(seat)];
        hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
        card->SetParent(nullptr);
    }
    DiscardCardOfSuitOnHand(*card);
    allPlayerCards->GetPlayerCards(seat).DropCard(*card);
    // Playing another suit shows that the seat has none of the led one.
    if (card->suit() != GameRuleCommon::currentSuit)
        playersNoneSuits[Index(seat)][Index(GameRuleCommon::currentSuit)] = true;
}

bool Game::LandOnTrick(Player seat, const CardPtr& card) {
    SortCard(playerCards[Index(seat)]);
    // The first card has no rival and leads. After d10, d1 takes over because the ace is high,
    // while h5 leaves the lead as it is.
    const bool best = !trickBiggestCard || !trickBiggestCard->BiggerThanFollow(*card);
    if (best) {
        trickBiggestCard = card;
        trickBiggest = seat;
    }
    trickCards[Index(seat)] = card;
    return best;
}

// Credits the trick, records each card's move and resets the trick for the next one.
Player Game::CollectTrick() {
    // Read before the reset, as the winner goes into each record and leads the next trick.
    const Player winner = trickBiggest;
    ++gainValues[Index(winner)];
    Player p = trickBeginner;
    for (int i = 0; i < 4; ++i, p = DealerExtensions::Next(p)) {
        // Seats without a card leave no record.
        if (!trickCards[Index(p)]) continue;
        CardTransform record;
        record.From(*trickCards[Index(p)], p);
        record.To(winner);
        record.beginPlayer = Index(trickBeginner);
        // Only the record of the seat that broke spades carries the flag.
        record.spadeBroken = GameRuleCommon::breakThisTrick && p == GameRuleCommon::breaker;
        PushCardTransform(record);
    }
    // Cleared after the loop, which still reads it for the records.
    GameRuleCommon::breakThisTrick = false;
    trickCards.fill(nullptr);
    trickBiggestCard = nullptr;
    trickBeginner = winner;
    return winner;
}

bool Game::AnyHandHoldsCards() const {
    return std::any_of(playerCards.begin(), playerCards.end(), [](const CardList& h) { return !h.empty(); });
}

bool Game::AllRanksPlayed() const {
    return std::all_of(cardsOnHand.begin(), cardsOnHand.end(), [](const auto& l) { return l.empty(); });
}

// Empties what belongs to a round. The stock, the waste pile and the ranks in cardsOnHand are left
// alone; the last have their own reset.
void Game::RoundOverClear() {
    allPlayerCards->Clear();
    opHistory = {};
    allCards.clear();
    idToCard.clear();
    trickBiggestCard = nullptr;
    // An occupied slot 3 would make the next dealer draw ignore the human's pick.
    dealerSelectResult.fill(nullptr);
    // -1 keeps a seat without a bid apart from one that bid 0.
    bidValues.fill(-1);
    gainValues.fill(0);
    for (auto& hand : playerCards) {
        // Cards can outlive the hand through other owners, so they must not go on pointing to it.
        for (auto& card : hand) card->SetParent(nullptr);
        hand.clear();
    }
    trickCards.fill(nullptr);
    for (auto& row : playersNoneSuits) row.fill(false);
}

void Game::GameOverClear() {
    selectDealerSource.Cancel();
    gameStep = GameStep::Begin;
    // Must come before the scores are cleared, since SoloWinner reads them. The seat before the
    // winner is stored, so Next of it is the winner: for winner 2 it is 3. Nothing is stored if no
    // dealer was set.
    if (lastDealer) lastDealer = DealerExtensions::Pre(SoloWinner());
    ScoreManager::Instance().Clear();
    GameRecord::ClearRecord();
}

int Game::ScoredRounds() const {
    return ScoreManager::Instance().CurrentRound();
}

}  // namespace pk
