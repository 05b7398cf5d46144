/*
 * Maps the device's language to one the game supports, first through a fixed table and then
 * through the list of supported codes, with English as the last resort. GetLanguage only returns
 * the decision; ChooseLanguage is what stores a code, as given, for CurrentLanguageIsoName.
 */
#include "foundation/text/LanguageDecider.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Locale.h"
#include "platform/core/Log.h"

namespace pk {

std::string BaseLanguageDecider::GetLanguageAndroid() {
    return Locale::Current().language;
}
std::string BaseLanguageDecider::GetCountryAndroid() {
    return Locale::Current().country;
}

bool LanguageDecider::Supported(const std::string& code) {
    // Comparing a std::string with each entry compares the text, not the pointers.
    return std::find(allLanguageStrList.begin(), allLanguageStrList.end(), code) != allLanguageStrList.end();
}

std::string LanguageDecider::Decide(const std::string& systemLanguage, const std::string& localeLanguage) {
    // Languages the system reports by name map directly; English and Chinese devices get English.
    static constexpr std::pair<const char*, const char*> kDirect[] = {
        {"en", "en"}, {"zh", "en"}, {"fr", "fr"}, {"de", "de"}, {"in", "in"},
        {"id", "in"}, {"it", "it"}, {"pt", "pt"}, {"es", "es"},
    };
    for (const auto& [system, code] : kDirect)
        if (systemLanguage == system) return code;
    // Codes outside the table, such as "ar" or "hi", are matched here in lower case: "HI" gives
    // "hi", while "ja" is not supported and gives "en".
    std::string locale = localeLanguage;
    std::transform(locale.begin(), locale.end(), locale.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    log::Info("[Language]Other Language: {}", locale);
    return Supported(locale) ? locale : default_lan;
}

std::string LanguageDecider::GetLanguage() {
    return Decide(Locale::Current().language, GetLanguageAndroid());
}

void LanguageDecider::ChooseLanguage(const std::string& code) {
    log::Info("[Language] Choose Language: {}", code);
    currentLanguageIsoName = code;
}

}  // namespace pk
