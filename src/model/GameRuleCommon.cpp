/*
 * Judges whether a card may be played into the current trick, and arranges a strong 13-card hand
 * at the front of an ordered deck. The test narrows the seat's PlayerCards to the cards that would
 * win, then compares the one card with the trick's best. The hand builder works only by swaps, so
 * the array stays a permutation while its front fills with spades, high side cards and drawn
 * filler.
 */
#include "model/GameRuleCommon.h"

#include <utility>

#include "foundation/RandomUtils.h"
#include "model/Game.h"
#include "platform/core/Log.h"

namespace pk {

bool GameRuleCommon::CheckCardCanPlay(const Card& card, Player player) {
    Game& game = *Game::Instance();
    // Tested before the best card, so the leader may play while the trick has none; a follower is
    // refused in that case.
    if (player == game.trickBeginner) return true;
    const CardPtr& best = game.trickBiggestCard;
    if (!best) return false;
    PlayerCards& set = game.allPlayerCards->GetPlayerCards(player);
    set.Reset();
    Suit lookAt = currentSuit;
    if (set.GetAvailableNums(currentSuit) > 0) {
        if (card.suit() != currentSuit) return false;
        set.SelectRankBT(currentSuit, best.get(), 0);
    } else {
        if (set.GetAvailableNums(Suit::SPADES) == 0) return true;
        set.SetOnlySuitAvailable(Suit::SPADES, true);
        // If the best card is still of the led suit, this narrows a suit the seat does not hold,
        // so all its spades stay counted and a spade is demanded. If a spade is winning, only
        // higher spades stay, and with none left any card may go.
        set.SelectRankBT(best->suit(), best.get(), 0);
        lookAt = Suit::SPADES;
    }
    if (set.GetAvailableNums(lookAt) > 0) return Beats(card, *best);
    return true;
}

// The hand comes from `game` but the test reads Game::Instance(), so both must be the same match.
CardList GameRuleCommon::CardPlayable(Game& game, Player player) {
    CardList legal;
    for (const CardPtr& card : game.playerCards[Index(player)])
        if (CheckCardCanPlay(*card, player)) legal.push_back(card);
    return legal;
}

namespace {

void Swap(std::array<int, 52>& all, int i, int j) {
    if (i != j) std::swap(all[i], all[j]);
}

int Rank(float f) {
    return f < 0.33f ? 11 : f < 0.66f ? 12 : 13;
}

// Moves ranks of spades, drawn from `ranks`, into positions from..to-1.
void DrawSpades(std::array<int, 52>& all, std::vector<int>& ranks, int from, int to) {
    for (int k = from; k < to; ++k) {
        const int pick = RandomUtils::Int(static_cast<int>(ranks.size()));
        Swap(all, k, Card::ToId(Suit::SPADES, ranks[pick]) - 1);
        ranks.erase(ranks.begin() + pick);
    }
}

}  // namespace

// The ids are swapped by position: the ace of hearts lies at entry all[0] - 1 after the spades
// were drawn, which is why the hearts case below reads it from there.
void GameRuleCommon::SinglePalyerCards(std::array<int, 52>& all) {
    const float x1 = RandomUtils::Dot();
    const int s = x1 < 0.6f ? 5 : x1 < 0.9f ? 6 : 7;
    const float x2 = RandomUtils::Dot();
    const int h = x2 < 0.33f ? 4 : x1 < 0.66f ? 3 : 2;
    std::vector<int> honours{1, 13, 12, 11};
    std::vector<int> low{2, 3, 4, 5, 6, 7, 8, 9, 10};
    DrawSpades(all, honours, 0, h);
    DrawSpades(all, low, h, s);

    const float x3 = RandomUtils::Dot();
    const float x4 = RandomUtils::Dot();
    const Suit side = x4 < 0.66f ? Suit::DIAMONDS : Suit::CLUBS;
    int w = 0;
    int t = 0;
    if (x3 < 0.5f) {
        Suit suit = side;
        if (x4 < 0.33f) {
            Swap(all, s, all[0] - 1);
            suit = Suit::HEARTS;
        } else {
            Swap(all, s, Card::ToId(side, 1) - 1);
        }
        log::Debug("[NewPlayerCard]非黑桃花色大牌-一张A:{}{}", SuitName(suit), 1);
        w = s + 1;
        t = 12;
    } else {
        const float x5 = RandomUtils::Dot();
        const int c = Card::ToId(x4 < 0.33f ? Suit::HEARTS : side, Rank(x5));
        int d = 0;
        // The two cards must differ: the first swap takes c out of entry c - 1, and an equal d
        // would fetch whatever was put there.
        do {
            const float e = RandomUtils::Dot();
            const float f = RandomUtils::Dot();
            d = Card::ToId(e < 0.33f ? Suit::HEARTS : e < 0.66f ? Suit::DIAMONDS : Suit::CLUBS, Rank(f));
        } while (d == c);
        Swap(all, s, c - 1);
        Swap(all, s + 1, d - 1);
        log::Debug("[NewPlayerCard]非黑桃花色大牌-两张:id:{}_id:{}", c - 1, d - 1);
        w = s + 2;
        t = 11;
    }
    int p = 39;
    for (int k = 39; k <= 51; ++k)
        if (all[k] < 39 || all[k] > 51) {
            Swap(all, k, p);
            ++p;
        }
    log::Debug("[NewPlayerCard]SpadeNum:{} NoneSpadeNum:{} SpadeBigNum:{} NoneSpadeBigNum:{}", s, 13 - h, h,
               13 - t);
    // These draws complete the hand: with s = 6 and one ace, w starts at 7 and t is 12, so six
    // cards fill entries 7 to 12. Moving w on keeps a placed card from being drawn again.
    for (int n = t - s; n > 0; --n) {
        const int r = RandomUtils::Int(w, p - 1);
        Swap(all, r, w);
        ++w;
    }
}

}  // namespace pk
