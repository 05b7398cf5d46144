#pragma once
// The record of one card's move from the seat that played it to the trick's winner; the model keeps
// one per card of every completed trick, for undo and the saved match.

#include <optional>
#include <string>

#include "model/Card.h"

namespace pk {

struct SpadeStatus {
    int player = 0;
    std::string ToFileStr() const;
    // Nullopt when the text holds no seat number.
    static std::optional<SpadeStatus> Parse(const std::string& text);
};

struct CardTransform {
    int id = 0;
    SpadeStatus from;
    SpadeStatus to;
    int beginPlayer = 0;
    bool spadeBroken = false;

    void From(Card& card, Player player);
    void To(Player player) { to.player = Index(player); }
    // "id,from,to,beginPlayer,True|False"
    std::string ToFileStr() const;
    // Nullopt for a malformed record.
    static std::optional<CardTransform> Parse(const std::string& text);
};

}  // namespace pk
