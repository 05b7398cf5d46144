/*
 * Converts between a card's id and its suit and rank, decides which card leads a trick, and keeps
 * a card and its list in step. A card knows its list by a bare pointer, so whoever empties or
 * destroys a list must reset the parent of the cards in it.
 */
#include "model/Card.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/Game.h"

namespace pk {

const char* SuitName(Suit suit) {
    constexpr const char* names[] = {"HEARTS", "CLUBS", "DIAMONDS", "SPADES"};
    return names[Index(suit)];
}

const char* PlayerName(Player player) {
    constexpr const char* names[] = {"Opponent1", "Opponent2", "Opponent3", "Player"};
    return names[Index(player)];
}

CardPtr Card::Make(int id) {
    auto card = std::make_shared<Card>();
    card->Parse(id);
    return card;
}

void Card::Parse(int id) {
    id_ = id;
    // Taking 1 off first keeps kings in their suit: id 26 gives 25 / 13 = 1, clubs, and rank 26 -
    // 13 = 13.
    suit_ = SuitAt((id - 1) / 13);
    rank_ = id - 13 * Index(suit_);
}

int Card::CardId() {
    // A card built from suit and rank has id 0 until it is first asked for here.
    if (id_ == 0) id_ = rank_ + 13 * Index(suit_);
    return id_;
}

bool Card::BiggerThanFollow(const Card& other) const {
    if (!IsSpade() && other.IsSpade()) return false;
    // Past the spade test, a card of another suit can neither trump nor follow, so this one holds.
    if (suit_ != other.suit_) return true;
    if (rank_ == 1) return true;
    return other.rank_ != 1 && other.rank_ < rank_;
}

std::string Card::ToString() const {
    constexpr char letters[] = {'h', 'c', 'd', 's'};
    return fmt::format("{}{}", letters[Index(suit_)], rank_);
}

void Card::MoveTo(CardList* newParent) {
    // Keeps the card alive when the erased entry was its last owner.
    CardPtr self = shared_from_this();
    if (parent_) {
        auto it = std::find(parent_->begin(), parent_->end(), self);
        if (it != parent_->end()) parent_->erase(it);
    }
    parent_ = newParent;
    if (newParent) newParent->push_back(self);
}

int Card::IndexInParent() const {
    if (!parent_) return -1;
    for (std::size_t i = 0; i < parent_->size(); ++i)
        if ((*parent_)[i].get() == this) return static_cast<int>(i);
    return -1;
}

bool Card::IsPlayerCard() const {
    const Game* game = Game::Instance();
    return game && parent_ && parent_ == &game->playerCards[Index(Player::Player)];
}

int Card::OriginIndexInParent() const {
    if (!parent_) return originIndexInParent_;
    // The list may have shrunk since the index was stored; an empty list gives -1.
    return std::min(originIndexInParent_, static_cast<int>(parent_->size()) - 1);
}

}  // namespace pk
