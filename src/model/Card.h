#pragma once
// One playing card, the suits and the seats. A card's id is rank + 13 × suit (hearts 1-13, clubs
// 14-26, diamonds 27-39, spades 40-52; rank 1 is the ace). Cards are shared between the model's
// lists, the trick slots, the working sets and the views; two cards with one id are equal.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pk {

enum class Suit : int { HEARTS = 0, CLUBS = 1, DIAMONDS = 2, SPADES = 3 };

// A seat. Play and bidding pass 3, 2, 1, 0, 3, ...; seat 3 is the human.
enum class Player : int { Opponent1 = 0, Opponent2 = 1, Opponent3 = 2, Player = 3 };

// A seat seen from another.
enum class OtherPlayerType : int { Up = 0, Down = 1, Partner = 2, Self = 3 };

constexpr int Index(Suit s) {
    return static_cast<int>(s);
}
constexpr int Index(Player p) {
    return static_cast<int>(p);
}
constexpr Suit SuitAt(int i) {
    return static_cast<Suit>(i);
}
constexpr Player Seat(int i) {
    return static_cast<Player>(i);
}
constexpr Suit kSuits[] = {Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS, Suit::SPADES};
constexpr Player kSeats[] = {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player};

const char* SuitName(Suit suit);
const char* PlayerName(Player player);

class Card;
using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

class Card : public std::enable_shared_from_this<Card> {
  public:
    Card() = default;
    Card(Suit suit, int rank) : suit_(suit), rank_(rank) {}
    static CardPtr Make(int id);

    static int ToId(Suit suit, int rank) { return rank + 13 * Index(suit); }
    void Parse(int id);

    int CardId();
    int Id() const { return id_ != 0 ? id_ : rank_ + 13 * Index(suit_); }
    Suit suit() const { return suit_; }
    int rank() const { return rank_; }
    bool IsSpade() const { return suit_ == Suit::SPADES; }

    // This card, the trick's best so far, still beats `other` played after it.
    bool BiggerThanFollow(const Card& other) const;

    bool operator==(const Card& other) const { return Id() == other.Id(); }
    // Log text: suit letter and rank ("s1" is the ace of spades, "h12" the queen of hearts).
    std::string ToString() const;

    // Leaves the current parent list (if any) and is appended to `newParent`.
    void MoveTo(CardList* newParent);
    CardList* Parent() const { return parent_; }
    void SetParent(CardList* parent) { parent_ = parent; }
    int IndexInParent() const;
    // Held in the human's hand of the running match.
    bool IsPlayerCard() const;
    int OriginIndexInParent() const;
    void SetOriginIndexInParent(int index) { originIndexInParent_ = index; }

    bool faceUp = false;

  private:
    int id_ = 0;
    Suit suit_ = Suit::HEARTS;
    int rank_ = 0;
    int originIndexInParent_ = 0;
    CardList* parent_ = nullptr;
};

// The rank value of the hand orders and of every "higher" among cards: the ace counts 14.
constexpr int AceHigh(int rank) {
    return rank == 1 ? 14 : rank;
}

}  // namespace pk

template <>
struct std::hash<pk::Card> {
    std::size_t operator()(const pk::Card& card) const noexcept { return std::hash<int>{}(card.Id()); }
};
