/*
 * Turns typed hands into card ids, then into a 52-slot board, and explains why four hands cannot
 * be dealt. ParseHand splits its text twice, by suit and by rank, and reads each rank with
 * ParseWholeNumber. Board accepts hands of the wrong size without complaint, so a caller that
 * needs a full deal has to ask Refusal about the same hands.
 */
#include "devtools/TestDeal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>

namespace pk {

namespace {

constexpr int kHandSize = 13;

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Empty parts are kept, because a part's position names its suit: ";;5" gives two empty parts and
// then "5", which belongs to the third suit. The loop runs one step past the last character to
// store the final part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Expects an id of 1 to 52. Id 14 gives suit index 1 and rank 1; id 13 is still suit index 0, rank
// 13.
std::string CardText(int id) {
    const int suit = (id - 1) / 13;
    const int rank = (id - 1) % 13 + 1;
    return Card(SuitAt(suit), rank).ToString();
}

}  // namespace

std::optional<int> TestDeal::ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // After one sign only digits may remain, so a second sign, an inner blank or a bare "-" fails
    // here.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The negative side reaches one further: 2147483648 is accepted after a minus and refused
    // without it.
    const std::uint64_t limit = negative ? std::uint64_t{std::numeric_limits<int>::max()} + 1
                                         : std::uint64_t{std::numeric_limits<int>::max()};
    if (magnitude > limit) return std::nullopt;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

std::string TestDeal::ParseHand(std::string_view text, std::vector<int>& ids) {
    ids.clear();
    const std::vector<std::string_view> parts = Split(text, ';');
    for (std::size_t s = 0; s < parts.size(); ++s) {
        if (Trim(parts[s]).empty()) continue;
        if (s >= std::size(kSuits)) return "more than four suits";
        for (std::string_view entry : Split(parts[s], ',')) {
            if (Trim(entry).empty()) continue;
            const std::optional<int> rank = ParseWholeNumber(entry);
            if (!rank) return fmt::format("'{}' is not a rank", Trim(entry));
            // A rank past 13 would otherwise name a card of the next suit.
            if (*rank < 1 || *rank > 13) return fmt::format("rank {} is not between 1 and 13", *rank);
            ids.push_back(Card::ToId(SuitAt(static_cast<int>(s)), *rank));
        }
    }
    return {};
}

std::array<int, 52> TestDeal::Board(const std::array<std::vector<int>, 4>& hands, Player dealer) {
    std::array<int, 52> board{};
    for (int i = 0; i < 4; ++i) {
        // The seat after the dealer gets column 0. A C++ remainder keeps its sign, hence the added
        // 4: with dealer index 0, seat 0 gives -1 and ends as column 3.
        const int c = ((i - (Index(dealer) + 1) % 4) % 4 + 4) % 4;
        const auto& hand = hands[i];
        for (std::size_t n = 0; n < hand.size(); ++n) {
            const std::size_t slot = 4 * n + c;
            // A fourteenth card (n = 13) would need slot 52 or higher and is left out.
            if (slot < board.size()) board[slot] = hand[n];
        }
    }
    std::reverse(board.begin(), board.end());
    return board;
}

std::string TestDeal::Refusal(const std::array<std::vector<int>, 4>& hands) {
    std::array<int, 53> holder{};
    holder.fill(-1);
    for (int i = 0; i < 4; ++i) {
        const auto& hand = hands[i];
        for (int id : hand) {
            // This test comes first because the id indexes holder, whose entry 0 stays unused.
            if (id < 1 || id > 52)
                return fmt::format("{}: {} is no card of the deck.", PlayerName(Seat(i)), id);
            if (holder[id] == i)
                return fmt::format("{}: {} is there twice.", PlayerName(Seat(i)), CardText(id));
            if (holder[id] >= 0)
                return fmt::format("{} and {} both hold {}.", PlayerName(Seat(holder[id])),
                                   PlayerName(Seat(i)), CardText(id));
            holder[id] = i;
        }
        // Counted after the cards, so a repeated card is reported before a wrong count.
        if (static_cast<int>(hand.size()) != kHandSize)
            return fmt::format("{} holds {} cards; each hand needs {}.", PlayerName(Seat(i)), hand.size(),
                               kHandSize);
    }
    return {};
}

}  // namespace pk
