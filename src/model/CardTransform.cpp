/*
 * Turns move records into comma-separated text and back. From and To fill in the two seats, and
 * the caller sets the beginner and the spade flag. Parsing checks each of the five fields before
 * it copies the seats and the flag, and yields a whole record or none.
 */
#include "model/CardTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "model/TextLists.h"

namespace pk {
namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string SpadeStatus::ToFileStr() const {
    return fmt::format("{}", player);
}

std::optional<SpadeStatus> SpadeStatus::Parse(const std::string& text) {
    // Only the part before the first underscore is read as the seat; later parts are ignored.
    auto parts = SplitText(text, '_', true);
    SpadeStatus status;
    if (parts.empty() || !ParseWholeNumber(parts[0], status.player)) return std::nullopt;
    return status;
}

void CardTransform::From(Card& card, Player player) {
    id = card.CardId();
    from.player = Index(player);
}

std::string CardTransform::ToFileStr() const {
    // The ace of spades played by seat 3, won by seat 3 in a trick seat 1 began, reads
    // "40,3,3,1,False".
    return fmt::format("{},{},{},{},{}", id, from.ToFileStr(), to.ToFileStr(), beginPlayer,
                       spadeBroken ? "True" : "False");
}

std::optional<CardTransform> CardTransform::Parse(const std::string& text) {
    auto fields = SplitText(text, ',', false);
    // Fields after the fifth are tolerated and ignored.
    if (fields.size() < 5) return std::nullopt;
    CardTransform record;
    auto from = SpadeStatus::Parse(fields[1]);
    auto to = SpadeStatus::Parse(fields[2]);
    const std::string broken = Lower(fields[4]);
    if (!ParseWholeNumber(fields[0], record.id) || !from || !to ||
        !ParseWholeNumber(fields[3], record.beginPlayer) || (broken != "true" && broken != "false"))
        return std::nullopt;
    record.from = *from;
    record.to = *to;
    record.spadeBroken = broken == "true";
    return record;
}

}  // namespace pk
