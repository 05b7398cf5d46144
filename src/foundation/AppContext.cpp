/*
 * Finds the country code from a saved file first and from the device's locale second.
 */
#include "foundation/AppContext.h"

#include <nlohmann/json.hpp>

#include "foundation/PersistentPath.h"
#include "foundation/text/LanguageDecider.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {

AppContext& AppContext::Instance() {
    static AppContext instance;
    return instance;
}

std::string AppContext::GetCountryCode() const {
    const auto text = Files::ReadText(PersistentFile("localIp.json"));
    if (text && !text->empty()) {
        // The false turns exceptions off: malformed text gives a discarded value, which is not an
        // object and so leads to the locale.
        const auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            auto code = parsed.find("countryCode");
            // An object without the key answers with an empty string, not the locale's country.
            if (code == parsed.end()) return {};
            return code->is_string() ? code->get<std::string>() : code->dump();
        }
        log::Warn("[AppContext] localIp.json is not a JSON object; the locale's country is used");
    }
    return BaseLanguageDecider::GetCountryAndroid();
}

}  // namespace pk
