/*
 * Reduces the many-language JSON asset to a single language when it is parsed, so a later lookup
 * needs only the key. Another language needs another Parse.
 */
#include "foundation/text/LanguageLocalLization.h"

#include <nlohmann/json.hpp>

namespace pk {

bool LanguageLocalLization::Parse(const std::string& text, const std::string& code) {
    dic_.clear();
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        // Stays empty when the entry is no object or its text no string; the key is still stored,
        // so Holds and Size count it.
        std::optional<std::string> value;
        if (it->is_object()) {
            auto entry = it->find(code);
            if (entry != it->end() && entry->is_string()) value = entry->get<std::string>();
        }
        dic_[it.key()] = std::move(value);
    }
    return true;
}

std::string LanguageLocalLization::operator[](const std::string& key) const {
    auto it = dic_.find(key);
    if (it == dic_.end()) return key;
    return it->second.value_or(std::string());
}

}  // namespace pk
