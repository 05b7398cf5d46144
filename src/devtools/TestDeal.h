#pragma once
// The text forms of the test-match launcher: a hand typed as up to four ";"-parts in suit order
// hearts, clubs, diamonds, spades, each a ","-list of ranks (1 is the ace, 11 to 13 jack to king),
// and the board that brings hand i into seat i whatever the dealer.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Card.h"

namespace pk {

struct TestDeal {
    // A whole number with an optional sign, blanks around it allowed, within 32 bits; none else.
    static std::optional<int> ParseWholeNumber(std::string_view text);

    // The card ids of one hand text, in the order typed. On an entry that is not a rank of 1 to 13,
    // or a fifth part, it stops there: `ids` holds the cards read so far and the answer says why.
    // Empty when the whole text was read.
    static std::string ParseHand(std::string_view text, std::vector<int>& ids);

    // Writes hand i into the board so that the deal brings it to seat i: card n of hand i goes to
    // slot 4n + ((i - (dealer + 1)) mod 4), then the board is reversed. Slots no card reaches stay 0.
    static std::array<int, 52> Board(const std::array<std::vector<int>, 4>& hands, Player dealer);

    // Why the four hands cannot be dealt, or empty when each holds 13 cards and no card is held
    // twice.
    static std::string Refusal(const std::array<std::vector<int>, 4>& hands);
};

}  // namespace pk
