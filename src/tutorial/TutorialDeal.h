#pragma once
// The one fixed deal the lesson is told on: four hands, the board that deals them when the human
// deals, and the plays the lesson's words rely on. The bots and the human's pointer follow those
// plays so that no change in how the bots choose can take the lesson off its script.

#include <array>
#include <optional>
#include <vector>

#include "model/Card.h"

namespace pk {

class Game;

class TutorialDeal {
  public:
    // Ranks by suit (hearts, clubs, diamonds, spades) for each seat; 1 is the ace.
    using Hand = std::array<std::vector<int>, 4>;
    static const Hand& HandOf(Player seat);

    // The seat's 13 card ids, suit by suit in the order above.
    static std::array<int, 13> BuildCardId(Player seat);
    // Slot 4i the human's i-th card, then Opponent3's, Opponent2's and Opponent1's: dealt from the
    // last slot by the human, each card reaches its owner.
    static void FillBoard(std::array<int, 52>& board);
    // A second arrangement of a filled board, kept for a deal in which the human's first cards
    // are known; `swap` draws two slots from 0 to 9.
    template <class Draw>
    static void RearrangeBoard(std::array<int, 52>& board, Draw&& draw);
    // The first slot holding the id, 0 when none.
    static int FindIndex(const std::array<int, 52>& board, int cardId);

    // The cards the lesson's text names, in the order each seat plays them.
    static const std::vector<int>& PinnedPlays(Player seat);
    // The next pinned card still in the seat's hand and legal to play now; none once the seat's
    // list is used up or the round has left the script.
    static CardPtr NextPinnedPlay(Game& game, Player seat);
};

template <class Draw>
void TutorialDeal::RearrangeBoard(std::array<int, 52>& board, Draw&& draw) {
    static constexpr int kFirst[] = {5, 6, 7, 21, 22, 11, 13, 38, 27, 40};
    for (int k = 0; k < 10; ++k) std::swap(board[k], board[FindIndex(board, kFirst[k])]);
    std::swap(board[51], board[FindIndex(board, 30)]);
    for (int i = 0; i < 80; ++i) {
        const int a = draw(), b = draw();
        if (a != b) std::swap(board[a], board[b]);
    }
}

}  // namespace pk
