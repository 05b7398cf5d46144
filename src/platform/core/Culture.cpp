/*
 * Writes numbers as text with a culture's separators and reads such text back. FormatFloat takes a
 * float apart into its shortest digits and a decimal exponent, then lays these out plainly or in
 * scientific form. The parsers ignore the culture's own separators. A Culture holds nothing but
 * its two separators, and the device's is looked up anew on each call, so it follows a change of
 * locale.
 */
#include "platform/core/Culture.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Locale.h"

namespace pk {
namespace {

constexpr std::string_view kInfinity = "\xE2\x88\x9E";  // ∞

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Shortest digits and the decimal exponent of the first digit: 0.5 -> "5", -1.
void ShortestDigits(float value, std::string& digits, int& exponent) {
    // A float's shortest scientific text is far below 64 characters, so the error code of to_chars
    // is not looked at.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    // The scientific form always has an 'e': 15 is written "1.5e+01", which gives the digits "15"
    // and the exponent 1.
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Fixed(const std::string& digits, int exponent, char decimal) {
    // 0.005 has the digits "5" and the exponent -3, so two zeros go between the separator and the
    // digits.
    if (exponent < 0)
        return "0" + std::string(1, decimal) + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               digits;
    // 1234.5 has the exponent 3, so four digits stand before the separator; 1200 has only the
    // digits "12" and is filled up with two zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + decimal + digits.substr(whole);
}

std::string Scientific(const std::string& digits, int exponent, char decimal) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += decimal + digits.substr(1);
    return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

}  // namespace

const Culture& Culture::EnUs() {
    static const Culture culture('.', ",");
    return culture;
}

// Matches the lower-case codes that Locale::Parse makes, so Indonesian is "in" here. Any other
// language gets the decimal point.
Culture Culture::ForLanguage(std::string_view language) {
    if (language == "fr") return Culture(',', "\u202F");
    for (std::string_view comma : {"de", "es", "it", "pt", "in"})
        if (language == comma) return Culture(',', ".");
    return Culture('.', ",");
}

Culture Culture::Device() {
    return ForLanguage(Locale::Current().language);
}

std::string Culture::FormatFloat(float value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return std::string(value < 0 ? "-" : "") + std::string(kInfinity);
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (value == 0) return "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    // 0.00001 (exponent -5) is still written out; 0.000001 becomes "1E-06" and 1e15 becomes
    // "1E+15".
    const std::string body = exponent >= -5 && exponent < 15 ? Fixed(digits, exponent, decimal_)
                                                             : Scientific(digits, exponent, decimal_);
    return value < 0 ? "-" + body : body;
}

std::string Culture::FormatLong(std::int64_t value) const {
    return std::to_string(value);
}

std::string Culture::FormatGrouped(std::int64_t value) const {
    // Through the unsigned value, so that the lowest long keeps its digits.
    const auto bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits is left: in 1234567 before the
        // digits at 1 and 4. It is a string because the French one takes several bytes.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += group_;
        text += digits[i];
    }
    return text;
}

std::string Culture::FormatFixed(double value, int decimals) const {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // -0.001 with two places rounds to "-0.00"; a text of nothing but zeros loses its minus.
    if (text.find_first_not_of("-0.") == std::string::npos && text.starts_with('-')) text.erase(0, 1);
    for (char& c : text)
        if (c == '.') c = decimal_;
    return text;
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
    text = Trim(text);
    // The sign is taken off by hand because from_chars refuses a plus, and so that it also applies
    // to the infinity forms.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text == kInfinity || text == "Infinity") return negative ? -INFINITY : INFINITY;
    if (text == "NaN") return NAN;
    std::string plain(text);
    const std::size_t comma = plain.find(',');
    // A single comma is a decimal separator, so "1,234" reads as 1.234; "1.234,5" and "1,234,567"
    // are refused.
    if (comma != std::string::npos) {
        if (plain.find('.') != std::string::npos || plain.find(',', comma + 1) != std::string::npos)
            return std::nullopt;  // a group separator: not a form that the game writes
        plain[comma] = '.';
    }
    // from_chars would accept a minus of its own, so a second sign, as in "--5", has to be refused
    // here.
    if (plain.empty() || plain.front() == '+' || plain.front() == '-') return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The whole text must be used up, so "5x" is refused, as is a value beyond a float's range.
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int64_t> Culture::ParseLong(std::string_view text) const {
    text = Trim(text);
    // The plus stays on "+-5" and on a lone "+", so that from_chars refuses them.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace pk
