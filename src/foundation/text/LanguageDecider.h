#pragma once
// Chooses the interface language at every start from the system's language and locale.

#include <array>
#include <string>

namespace pk {

class BaseLanguageDecider {
  public:
    virtual ~BaseLanguageDecider() = default;
    virtual std::string GetLanguage() = 0;
    // Language and country codes of the platform's default locale (empty when unknown).
    static std::string GetLanguageAndroid();
    static std::string GetCountryAndroid();
};

class LanguageDecider : public BaseLanguageDecider {
  public:
    static constexpr const char* default_lan = "en";
    static constexpr std::array<const char*, 12> allLanguageStrList = {"en", "de", "es", "fr", "hi", "in",
                                                                       "it", "pt", "ar", "bn", "ur", "ne"};

    std::string GetLanguage() override;
    void ChooseLanguage(const std::string& code);
    const std::string& CurrentLanguageIsoName() const { return currentLanguageIsoName; }

    // The choice for a system language code (as the platform names it) and a locale language code.
    static std::string Decide(const std::string& systemLanguage, const std::string& localeLanguage);
    static bool Supported(const std::string& code);

  private:
    std::string currentLanguageIsoName;
};

}  // namespace pk
