/*
 * Loads settings from a JSON file of defaults and one of overrides, and answers dotted keys from
 * the merged result. Load builds the new values aside and stores them only at the end, so a failed
 * load keeps what was there. The typed getters share Find and return the caller's fallback when a
 * key is missing or holds another kind of value.
 */
#include "platform/core/Config.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace pk {
namespace {

bool ReadObject(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the config file " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Exceptions are off, so bad text yields a discarded value; the last argument lets the file
    // contain comments.
    out = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (out.is_discarded() || !out.is_object()) {
        error = "the config file " + path + " is not a JSON object";
        return false;
    }
    return true;
}

// Overrides leaf by leaf, so that a file naming one value keeps all others.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    for (auto it = from.begin(); it != from.end(); ++it) {
        // Two objects merge member by member; anything else, arrays included, is replaced whole.
        // {"a":{"x":1,"y":2}} with {"a":{"x":5}} gives x 5, y 2.
        if (it->is_object() && into.contains(it.key()) && into[it.key()].is_object())
            Merge(into[it.key()], *it);
        else
            into[it.key()] = *it;
    }
}

}  // namespace

bool Config::Load(const std::string& defaultsPath, const std::string& overridePath, std::string& error) {
    nlohmann::json values = nlohmann::json::object();
    if (!defaultsPath.empty() && !ReadObject(defaultsPath, values, error)) return false;
    if (!overridePath.empty()) {
        // A damaged file of overrides costs the player his own settings, not the game.
        nlohmann::json overrides;
        std::string reason;
        if (ReadObject(overridePath, overrides, reason))
            Merge(values, overrides);
        else
            log::Warn("[Config] {}; the game's own settings stay", reason);
    }
    values_ = std::move(values);
    return true;
}

const nlohmann::json* Config::Find(const std::string& key) const {
    const nlohmann::json* node = &values_;
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t dot = key.find('.', start);
        // "a.b" looks up "a", then "b" inside it; a member whose own name has a dot cannot be
        // reached.
        const std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        // Points into values_, so the next successful Load makes it stale.
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
    return nullptr;
}

std::string Config::Text(const std::string& key, const std::string& fallback) const {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

int Config::Int(const std::string& key, int fallback) const {
    const auto* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    const auto number = value->get<std::int64_t>();
    // Large unsigned values need their own test: 18446744073709551615 turns into -1 as a signed
    // number and would pass the range check.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT32_MAX) return fallback;
    return number >= INT32_MIN && number <= INT32_MAX ? static_cast<int>(number) : fallback;
}

bool Config::Flag(const std::string& key, bool fallback) const {
    const auto* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

Config& Config::Main() {
    // Built at the first call and shared by all callers.
    static Config config;
    return config;
}

}  // namespace pk
