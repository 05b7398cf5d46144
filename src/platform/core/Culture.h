#pragma once
// Number texts of a culture: the "en-US" culture, with a decimal point, and the device's culture,
// which writes a decimal comma for German, Spanish, French, Italian, Portuguese and Indonesian.
// Floats are written in their shortest form that reads back exactly ("0.5", "0,5", "1E+15");
// parsing takes either separator, so a text written under one culture reads under the other.
// Every figure on screen is written by the device's culture, so that one screen never groups or
// separates otherwise than the next.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pk {

class Culture {
  public:
    static const Culture& EnUs();
    // The culture of the current locale's language (Locale::Current).
    static Culture Device();
    static Culture ForLanguage(std::string_view language);

    char DecimalSeparator() const { return decimal_; }
    // "," beside a decimal point, "." beside a comma, and a narrow no-break space in French.
    const std::string& GroupSeparator() const { return group_; }

    std::string FormatFloat(float value) const;
    std::string FormatLong(std::int64_t value) const;
    // Nothing when the text is not a number (surrounding white space is allowed).
    std::optional<float> ParseFloat(std::string_view text) const;
    std::optional<std::int64_t> ParseLong(std::string_view text) const;

    // Figures: "N0", whole digits with the thousands grouped ("12,345,678", "12.345.678"), and "F1"
    // or "#0.00", `decimals` places after the separator ("66,67").
    std::string FormatGrouped(std::int64_t value) const;
    std::string FormatFixed(double value, int decimals) const;

  private:
    Culture(char decimal, std::string group) : decimal_(decimal), group_(std::move(group)) {}
    char decimal_;
    std::string group_;
};

}  // namespace pk
