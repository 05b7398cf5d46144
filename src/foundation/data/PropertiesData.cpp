/*
 * Keeps each value as text, or as no text for a JSON null, and converts it only when a typed
 * getter asks. Restore fills the table, the Put overloads all end in the string one, and ToJson
 * turns the table back into the object that Save writes. PersistentPropData adds the file's path
 * and the handling of missing or damaged files. Changes stay in memory until Save is called.
 */
#include "foundation/data/PropertiesData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

// Brings any JSON value to text: true becomes "True", 7 becomes "7", and a nested array or object
// becomes its compact JSON. Strings are taken unquoted, which dump would not do.
std::optional<std::string> ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Tested before is_number, which is true for integers too.
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return value.dump();
    if (value.is_null()) return std::nullopt;
    return value.dump();
}

std::string Trim(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto end =
        std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    // For blank text the forward search stops at the end and the backward one at the beginning, so
    // the two cross; the comparison keeps a reversed range from being built.
    return begin < end ? std::string(begin, end) : std::string();
}

}  // namespace

bool PropertiesData::Restore(const std::string& content) {
    dic_.clear();
    const auto parsed = nlohmann::ordered_json::parse(content, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) dic_.emplace_back(it.key(), ValueText(*it));
    return true;
}

// Null stands for two cases, an absent key and a key whose value is JSON null; Has tells them
// apart. The pointer goes into the table and holds only until the table changes.
const std::string* PropertiesData::Find(const std::string& key) const {
    for (const auto& [k, v] : dic_)
        if (k == key) return v ? &*v : nullptr;
    return nullptr;
}

bool PropertiesData::Has(const std::string& key) const {
    return std::any_of(dic_.begin(), dic_.end(), [&](const auto& entry) { return entry.first == key; });
}

std::string PropertiesData::GetString(const std::string& key, const std::string& fallback) const {
    // The fallback is for absent keys only. A stored null reads as an empty string here, whereas
    // GetInt and GetBool answer their fallback for it.
    if (!Has(key)) return fallback;
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

int PropertiesData::GetInt(const std::string& key, int fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    const std::string text = Trim(*value);
    int parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up: " 12 " reads 12 after trimming, but "12a" stops early and
    // gives the fallback, as does a number too large for int.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        log::Warn("[Properties] '{}' is not a whole number: '{}'", key, *value);
        return fallback;
    }
    return parsed;
}

bool PropertiesData::GetBool(const std::string& key, bool fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    std::string text = Trim(*value);
    // Case is ignored, so "True" as written by Put and a plain "true" both count; "1" does not.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    log::Warn("[Properties] '{}' is not a flag: '{}'", key, *value);
    return fallback;
}

// An existing key is overwritten where it stands, so its place in the file does not move.
void PropertiesData::Put(const std::string& key, const std::string& value) {
    for (auto& [k, v] : dic_)
        if (k == key) {
            v = value;
            return;
        }
    dic_.emplace_back(key, value);
}

void PropertiesData::Put(const std::string& key, int value) {
    Put(key, std::to_string(value));
}
void PropertiesData::Put(const std::string& key, bool value) {
    Put(key, std::string(value ? "True" : "False"));
}

std::string PropertiesData::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [k, v] : dic_) object[k] = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
    // No escaping beyond what JSON needs: other characters are written as they are.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool PropertiesData::Save(const std::string& path) const {
    std::string error;
    if (!Files::ReplaceAtomically(path, ToJson(), &error)) {
        log::Warn("[Properties] cannot write {}: {}", path, error);
        return false;
    }
    return true;
}

void PersistentPropData::Restore() {
    const auto text = Files::ReadText(path_);
    if (!text) {
        SetupAsEmpty();
        return;
    }
    // A failed parse has already emptied the table, so the old contents do not linger.
    if (!PropertiesData::Restore(*text)) {
        const std::string aside = path_ + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(path_, aside, ignored);
        log::Warn("[Properties] {} is not a JSON object; set aside as {}", path_, aside);
        SetupAsEmpty();
    }
}

bool PersistentPropData::Save() {
    std::error_code ignored;
    const auto folder = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent folder, and there is nothing to create.
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return PropertiesData::Save(path_);
}

}  // namespace pk
