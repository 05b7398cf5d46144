/*
 * Evaluates four singleton conditions against the human's current round score and the bid streak,
 * each ending in Reached or Missed. Calculate refreshes them all and ActiveItem then filters on
 * the flags it left, so Calculate has to run first for a new round. The items keep their result
 * until the next evaluation.
 */
#include "home/GameExpItems.h"

#include <fmt/format.h>

#include "model/Game.h"
#include "model/ScoreManager.h"
#include "model/SpadeStatistic.h"

namespace pk {
namespace {

// Null before the first round, when there is no score to point at; callers treat that as a missed
// condition.
const SpadeScore* HumanRound() {
    const ScoreManager& scores = ScoreManager::Instance();
    if (scores.CurrentRound() == 0) return nullptr;
    return &scores.CurrentRoundScore(Player::Player);
}

}  // namespace

void CompleteExp::CalculateItem(const Game& game) {
    // The numeric value of norvaneMode serves as the number of rounds in the match.
    const bool last = ScoreManager::Instance().CurrentRound() >= static_cast<int>(game.norvaneMode);
    Reached(last ? "Game Complete" : "Round Complete", last ? 15 : 10,
            last ? "exp_item_match_complete" : "exp_item_round_complete");
}

void BidMetExp::CalculateItem(const Game&) {
    const SpadeScore* round = HumanRound();
    // A bid of 0 is left to NilExp, so one round cannot meet both items. With a bid of 4, making 3
    // misses, 4 scores 10 and 6 scores 5.
    if (!round || round->Bid() == 0 || round->Make() < round->Bid()) return Missed();
    const bool exact = round->Make() == round->Bid();
    Reached(exact ? "bid met without bags" : "bid met", exact ? 10 : 5,
            exact ? "exp_item_bid_exact" : "exp_item_bid_made");
}

void BidStreakExp::CalculateItem(const Game& game) {
    const int streak = SpadeStatistic::Instance().BidMetStreakValue(game.norvaneMode);
    if (streak < 2) return Missed();
    // The streak is passed twice: formatted into the name, and as the count that fills the
    // placeholder of the translated text.
    Reached(fmt::format("bid met streak {}", streak), 5, "exp_item_bid_streak", streak);
}

// The game has no blind nil bid, so a nil is always the plain one.
void NilExp::CalculateItem(const Game&) {
    const SpadeScore* round = HumanRound();
    if (!round || round->Bid() != 0 || round->Make() != 0) return Missed();
    Reached("successful nil", 5, "exp_item_nil");
}

// The list points at the shared singletons and does not own them; its order is the order that
// ActiveItem returns.
GameExpItems::GameExpItems()
    : items{&CompleteExp::Instance(), &BidMetExp::Instance(), &BidStreakExp::Instance(),
            &NilExp::Instance()} {}

void GameExpItems::Calculate(const Game& game) {
    for (IExpCalculator* item : items) item->CalculateItem(game);
}

std::vector<IExpCalculator*> GameExpItems::ActiveItem() const {
    std::vector<IExpCalculator*> active;
    for (IExpCalculator* item : items)
        if (item->ItemReach()) active.push_back(item);
    return active;
}

}  // namespace pk
