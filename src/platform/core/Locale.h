#pragma once
// The player's language and country, from LC_ALL, LC_MESSAGES and LANG, in that order, whether or
// not that locale is installed. "C" and "POSIX" are English. The game speaks twelve languages; a
// language code outside them reads as "en" through GameLanguage.

#include <array>
#include <string>
#include <string_view>

namespace pk {

struct LocaleName {
    std::string language;  // lower case, "in" for Indonesian
    std::string country;   // upper case, possibly empty
};

class Locale {
  public:
    static constexpr std::array<std::string_view, 12> kGameLanguages = {"en", "de", "es", "fr", "hi", "in",
                                                                        "it", "pt", "ar", "bn", "ur", "ne"};

    // "de_DE.UTF-8@euro" -> de, DE; "pt-BR" -> pt, BR; "C" -> en.
    static LocaleName Parse(std::string_view value);
    static LocaleName FromEnvironment();

    // The process locale: the environment's, or the one set (the driver's --locale).
    static const LocaleName& Current();
    static void SetCurrent(std::string_view value);
    static void UseEnvironment();

    static bool IsGameLanguage(std::string_view code);
    // The current language when the game has it, otherwise "en".
    static std::string GameLanguage();
};

}  // namespace pk
