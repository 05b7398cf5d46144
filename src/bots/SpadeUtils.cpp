/*
 * Turns a hand into a bid by running the same suit-by-suit count twice with different limits on
 * winning spades. CallBetterBid opens the set, Estimate adds up the suits, BidCallCalculate values
 * one suit, and BigNum finds its sure winners. Spare low spades are carried from suit to suit
 * through a reference parameter.
 */
#include "bots/SpadeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bots/BidDevTools.h"
#include "model/Game.h"

namespace pk {

bool SpadeUtils::Logging() {
    return devTools && devTools->ShowsBidLog();
}
// Uses `devTools` without a check, so call it only after Logging() has returned true.
void SpadeUtils::Log(const std::string& line) {
    devTools->AddBidStrategyLog(line);
}

int SpadeUtils::CallBetterBid(Player player) {
    // A forced bid returns before the cards are reset or evaluated, and the minimum of 1 does not
    // apply to it.
    if (devTools)
        if (auto forced = devTools->ForcedBid(player)) return *forced;
    PlayerCards& cards = Game::Instance()->allPlayerCards->GetPlayerCards(player);
    cards.Reset();
    const int big = Estimate(cards, player, true);
    const int eat = Estimate(cards, player, false);
    const int bid = std::max({big, eat, 1});
    if (Logging())
        Log(fmt::format("[{0}]大牌叫分：{1} 吃牌叫分：{2} 最终叫分：{3}", PlayerName(player), big, eat, bid));
    return bid;
}

int SpadeUtils::Estimate(PlayerCards& cards, Player player, bool asBig) {
    const char* name = PlayerName(player);
    if (Logging())
        Log(asBig ? fmt::format("[{0}]大牌优先计算开始：{0}开始叫分", name)
                  : fmt::format("[{0}]吃牌优先计算开始：{0}开始叫分", name));
    float min = 0, owe = 0, rest = 0;
    float sum = 0, floors = 0, penalties = 0, excess = 0;
    // Spades must come first: they set `rest`, the spare spades that the side suits then use up in
    // this order.
    for (Suit suit : {Suit::SPADES, Suit::DIAMONDS, Suit::CLUBS, Suit::HEARTS}) {
        const float e = BidCallCalculate(cards, suit, asBig, player, min, owe, rest);
        sum += e;
        floors += min;
        penalties += owe;
        if (suit != Suit::SPADES && e > 2) excess += e - 2;
    }
    const float penalty = std::clamp(penalties, 0.0f, 3.0f);
    float net = sum - penalty;
    // Above 6, whatever side suits earned beyond 2 each is taken back: a net of 7.5 with one suit
    // at 2.5 becomes 7.
    if (net > 6) net -= excess;
    // The fraction is cut off, and penalties cannot push the result below the floors from top aces
    // and kings.
    const int estimate = static_cast<int>(std::max(floors, net));
    if (Logging())
        Log(asBig ? fmt::format("[{0}]计算玩家{0}大牌优先得分{1}，罚分{2}，最小分{3}", name, estimate,
                                penalty, floors)
                  : fmt::format("[{0}]计算玩家{0}吃牌优先得分{1}，罚分{2}，最小分{3}", name, estimate,
                                penalty, floors));
    return estimate;
}

float SpadeUtils::BidCallCalculate(PlayerCards& cards, Suit suit, bool asBig, Player player, float& min,
                                   float& owe, float& spadeNormalRest) {
    min = 0;
    owe = 0;
    const auto& list = cards.cards[Index(suit)];
    const int n = static_cast<int>(list.size());
    const char* name = PlayerName(player);
    if (Logging()) {
        std::string ranks;
        for (const CardPtr& c : list) ranks += fmt::format("{}, ", c->rank());
        Log(fmt::format("[{}]花色{}手牌为：{}", name, SuitName(suit), ranks));
    }
    // A void suit earns up to 2 from spare spades. Void spades earn nothing, as `rest` is still 0
    // then.
    if (n == 0) {
        if (spadeNormalRest <= 0) return 0;
        const float t = std::min(spadeNormalRest, 2.0f);
        spadeNormalRest -= t;
        if (Logging()) Log(fmt::format("[{}]花色{}补偿可被黑桃吃分：{}", name, SuitName(suit), t));
        return t;
    }
    float earn = 0, smallCount = 0;
    BigNum(list, suit, suit == Suit::SPADES && asBig ? 13 : 3, earn, smallCount);
    if (Logging()) Log(fmt::format("[{}]花色{}大牌得分：{}", name, SuitName(suit), earn));
    const int top = list[n - 1]->rank();
    if (suit != Suit::SPADES) {
        // Half a point for each card past the third, at most 1: four cards give 0.5, five give 1.
        owe = std::clamp((static_cast<float>(n) - 3) * 0.5f, 0.0f, 1.0f);
        earn = std::clamp(earn, 0.0f, 3.0f);
        if (earn > 0 && top != 1) earn -= 0.5f;
    }
    if (top == 1) {
        min += 1;
        if (n >= 2 && list[n - 2]->rank() == 13) min += 0.5f;
    }
    if (suit == Suit::SPADES) {
        // One low spade is held back. The value can reach -1, hence the tests for more than 0
        // before spending.
        spadeNormalRest = smallCount - 1;
    } else if (n <= 2 && spadeNormalRest > 0) {
        // A singleton can take 1.5 and a doubleton 1, limited by the spades left.
        const float s = std::min(0.5f + static_cast<float>(3 - n) * 0.5f, spadeNormalRest);
        spadeNormalRest -= s;
        earn += s;
        if (Logging()) Log(fmt::format("[{}]花色{}补偿可被黑桃吃分：{}", name, SuitName(suit), s));
    }
    earn = std::max(earn, 0.0f);
    // Length costs only a suit that earns more than 2.
    owe = earn > 2 ? std::min(owe, earn) : 0;
    if (Logging())
        Log(fmt::format("[{}]花色{}贡献得分：{},罚分：{}，分数下限：{}，剩余可吃分黑桃数：{}", name,
                        SuitName(suit), earn, owe, min, spadeNormalRest));
    return earn;
}

// Walks the unplayed ranks from the top, with `p` as position there and `i` as the number of own
// cards matched. Each rank missing from the hand costs one own card: with the ace out, K Q J loses
// the king, then the queen and jack count.
void SpadeUtils::BigNum(const CardList& suitCards, Suit suit, int bigNums, float& earn, float& smallCount) {
    earn = 0;
    smallCount = 0;
    std::array<float, 13> slots{};
    const auto& unplayed = Game::Instance()->cardsOnHand[Index(suit)];
    const int n = static_cast<int>(suitCards.size());
    int i = 0;
    for (int p = 0; i < n && p <= 12 && p < static_cast<int>(unplayed.size()); ++p) {
        const int rank = suitCards[n - 1 - i]->rank();
        if (unplayed[p] != rank) {
            // Marks a higher card held elsewhere; `i` stays, so the same own card is tried against
            // the next rank.
            slots[p] = -1;
            continue;
        }
        // A slot still marked -1 means this own card pays for a missing rank and counts as small.
        if (i >= bigNums || (p != i && slots[i] != 0)) {
            slots[i] = 0;
            ++smallCount;
        } else {
            // A winner resets the small count, so only cards below the lowest winner remain in it.
            // The queen is worth half unless the limit is 13.
            slots[i] = rank == 12 && bigNums != 13 ? 0.5f : 1.0f;
            smallCount = 0;
        }
        ++i;
    }
    for (float s : slots)
        if (s > 0) earn += s;
}

}  // namespace pk
