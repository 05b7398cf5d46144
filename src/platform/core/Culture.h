#pragma once
// Number texts of a culture: the "en-US" culture, with a decimal point, and the device's culture,
// which writes a decimal comma for German, Spanish, French, Italian, Portuguese and Indonesian.
// Floats are written in their shortest form that reads back exactly ("0.5", "0,5", "1E+15");
// parsing takes either separator, so a text written under one culture reads under the other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

class Culture {
  public:
    static const Culture& EnUs();
    // The culture of the current locale's language (Locale::Current).
    static Culture Device();
    static Culture ForLanguage(std::string_view language);

    char DecimalSeparator() const { return decimal_; }

    std::string FormatFloat(float value) const;
    std::string FormatLong(std::int64_t value) const;
    // Nothing when the text is not a number (surrounding white space is allowed).
    std::optional<float> ParseFloat(std::string_view text) const;
    std::optional<std::int64_t> ParseLong(std::string_view text) const;

  private:
    explicit Culture(char decimal) : decimal_(decimal) {}
    char decimal_;
};

}  // namespace pk
