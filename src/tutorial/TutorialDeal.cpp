#include "tutorial/TutorialDeal.h"

#include <algorithm>

#include "model/Game.h"
#include "model/GameRuleCommon.h"

namespace pk {

namespace {

const TutorialDeal::Hand kOpponent1{{{8, 3, 2}, {12, 10, 5, 2}, {13, 6, 4}, {8, 3, 2}}};
const TutorialDeal::Hand kOpponent2{{{13, 11, 7}, {1, 9, 8, 7, 4}, {10, 7, 5}, {11, 10}}};
const TutorialDeal::Hand kOpponent3{{{12, 10, 9, 5, 4}, {13, 6}, {11, 9, 3}, {9, 7, 5}}};
const TutorialDeal::Hand kHuman{{{1, 6}, {11, 3}, {1, 12, 8, 2}, {1, 13, 12, 6, 4}}};

// Trick 1: Opponent3 leads the 6 of clubs, Opponent2 takes it with the ace, Opponent1 adds the 2 and
// the human plays his lowest club. Trick 2: Opponent2 leads the 7 of hearts and Opponent1 plays the
// 8, where the lesson jumps. After the jump Opponent2 leads the jack of hearts, Opponent1 the 3, the
// human trumps with the 4 of spades and Opponent3 throws the 5 of hearts.
const std::array<std::vector<int>, 4> kPinned{{
    {15, 8, 3},   // Opponent1
    {14, 7, 11},  // Opponent2
    {19, 5},      // Opponent3
    {16, 43},     // the human, through the pointer
}};

}  // namespace

const TutorialDeal::Hand& TutorialDeal::HandOf(Player seat) {
    switch (seat) {
        case Player::Opponent1:
            return kOpponent1;
        case Player::Opponent2:
            return kOpponent2;
        case Player::Opponent3:
            return kOpponent3;
        case Player::Player:
            break;
    }
    return kHuman;
}

std::array<int, 13> TutorialDeal::BuildCardId(Player seat) {
    std::array<int, 13> ids{};
    std::size_t next = 0;
    const Hand& hand = HandOf(seat);
    for (Suit suit : kSuits)
        for (int rank : hand[Index(suit)]) ids[next++] = Card::ToId(suit, rank);
    return ids;
}

void TutorialDeal::FillBoard(std::array<int, 52>& board) {
    const auto human = BuildCardId(Player::Player);
    const auto op3 = BuildCardId(Player::Opponent3);
    const auto op2 = BuildCardId(Player::Opponent2);
    const auto op1 = BuildCardId(Player::Opponent1);
    for (int i = 0; i < 13; ++i) {
        board[4 * i] = human[i];
        board[4 * i + 1] = op3[i];
        board[4 * i + 2] = op2[i];
        board[4 * i + 3] = op1[i];
    }
}

int TutorialDeal::FindIndex(const std::array<int, 52>& board, int cardId) {
    const auto it = std::find(board.begin(), board.end(), cardId);
    return it == board.end() ? 0 : static_cast<int>(it - board.begin());
}

const std::vector<int>& TutorialDeal::PinnedPlays(Player seat) {
    return kPinned[Index(seat)];
}

CardPtr TutorialDeal::NextPinnedPlay(Game& game, Player seat) {
    const CardList& hand = game.playerCards[Index(seat)];
    for (int id : PinnedPlays(seat)) {
        const auto it =
            std::find_if(hand.begin(), hand.end(), [id](const CardPtr& c) { return c->Id() == id; });
        if (it == hand.end()) continue;
        return GameRuleCommon::CheckCardCanPlay(**it, seat) ? *it : nullptr;
    }
    return nullptr;
}

}  // namespace pk
