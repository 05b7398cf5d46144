#pragma once
// Small tables for the model's and the bots' tests: hands written as text ("hA", "s10", "dK"), a
// trick laid card by card, the seat on turn, and a fresh in-memory store.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/storage/KeyValueStore.h"

namespace pk::test {

inline int CardIdOf(std::string_view text) {
    const std::string_view suits = "hcds";
    const int suit = static_cast<int>(suits.find(text[0]));
    const std::string_view rank = text.substr(1);
    int r = rank == "A"   ? 1
            : rank == "J" ? 11
            : rank == "Q" ? 12
            : rank == "K" ? 13
                          : std::stoi(std::string(rank));
    return r + 13 * suit;
}

inline CardPtr C(std::string_view text) {
    return Card::Make(CardIdOf(text));
}

class MatchFixture : public ::testing::Test {
  protected:
    MatchFixture() {
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        game = std::make_unique<Game>();
        game->NewGame();
        GameRuleCommon::currentSuit = Suit::CLUBS;
        game->currentTurn = Player::Player;
    }

    // Replaces the seat's hand (sorted into model order) and rebuilds the working sets.
    void Hand(Player seat, const std::vector<const char*>& cards) {
        auto& hand = game->playerCards[Index(seat)];
        hand.clear();
        for (const char* text : cards) C(text)->MoveTo(&hand);
        Game::SortCard(hand);
        game->allPlayerCards->Clear();
        game->allPlayerCards->Init();
    }

    // A card lands in the trick for `seat` (taken from its hand when it holds it); the first card
    // of a trick makes its seat the leader and sets the led suit.
    CardPtr Play(Player seat, const char* text) {
        CardPtr card = C(text);
        if (!anyInTrick_) {
            game->trickBeginner = seat;
            GameRuleCommon::currentSuit = card->suit();
            anyInTrick_ = true;
        }
        for (auto& held : game->playerCards[Index(seat)])
            if (*held == *card) card = held;
        auto& hand = game->playerCards[Index(seat)];
        if (std::find(hand.begin(), hand.end(), card) != hand.end()) {
            game->TakeFromHand(seat, card);
        } else {
            game->DiscardCardOfSuitOnHand(*card);
        }
        game->LandOnTrick(seat, card);
        return card;
    }

    void Lead(Player seat) {
        game->trickBeginner = seat;
        game->currentTurn = seat;
    }
    void Turn(Player seat) { game->currentTurn = seat; }
    PlayerCards& Set(Player seat) { return game->allPlayerCards->GetPlayerCards(seat); }
    std::string Available(Player seat) {
        std::string text;
        for (const CardPtr& c : Set(seat).AvailableCards()) text += (text.empty() ? "" : " ") + Name(*c);
        return text;
    }

  public:
    static std::string Name(const Card& c) {
        const char suits[] = "hcds";
        const int r = c.rank();
        const std::string rank = r == 1    ? "A"
                                 : r == 11 ? "J"
                                 : r == 12 ? "Q"
                                 : r == 13 ? "K"
                                           : std::to_string(r);
        return suits[Index(c.suit())] + rank;
    }

  protected:
    std::unique_ptr<Game> game;

  private:
    bool anyInTrick_ = false;
};

}  // namespace pk::test
