/*
 * Scores one seat's round and turns the result into a number or a text and back.
 */
#include "model/SpadeScore.h"

#include <fmt/format.h>

#include <charconv>

#include "model/TextLists.h"

namespace pk {

float WrittenScore(int whole, int digits) {
    const std::string text = fmt::format("{}.{}", whole, digits);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

SpadeScore::SpadeScore(int make, int bid) : make_(make), bid_(bid) {
    const bool met = make >= bid;
    // Bid 4 with 7 tricks gives 4 and 3 overtricks; bid 5 with 3 tricks gives -5 and 0.
    bidScore_ = met ? bid : -bid;
    roundBags_ = met ? make - bid : 0;
}

float SpadeScore::RoundScore() const {
    return WrittenScore(bidScore_, roundBags_);
}

std::string SpadeScore::Serialize() const {
    return fmt::format("{},{},{},{}", make_, bid_, bidScore_, roundBags_);
}

std::optional<SpadeScore> SpadeScore::Deserialize(const std::string& text) {
    auto values = ParseIntList(text, ',');
    // Exactly four numbers are accepted. The two derived values are taken from the text, not
    // worked out again.
    if (!values || values->size() != 4) return std::nullopt;
    SpadeScore score;
    score.make_ = (*values)[0];
    score.bid_ = (*values)[1];
    score.bidScore_ = (*values)[2];
    score.roundBags_ = (*values)[3];
    return score;
}

}  // namespace pk
