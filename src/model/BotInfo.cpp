/*
 * Writes a bot's identity as JSON and reads it back. Reading fills a default record field by field
 * and gives up at the first field of the wrong kind, so a caller never gets a half-read one.
 */
#include "model/BotInfo.h"

#include <nlohmann/json.hpp>

namespace pk {

std::string BotInfo::ToJson() const {
    // The ordered type keeps the keys in insertion order; the plain one would sort them.
    nlohmann::ordered_json json;
    json["botName"] = botName ? nlohmann::ordered_json(*botName) : nlohmann::ordered_json(nullptr);
    json["botMale"] = botMale;
    json["botIndex"] = botIndex;
    json["winStreak"] = winStreak;
    return json.dump();
}

std::optional<BotInfo> BotInfo::FromJson(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    BotInfo info;
    if (auto it = json.find("botName"); it != json.end()) {
        if (it->is_string())
            info.botName = it->get<std::string>();
        else if (!it->is_null())
            return std::nullopt;
    }
    if (auto it = json.find("botMale"); it != json.end()) {
        if (!it->is_boolean()) return std::nullopt;
        info.botMale = it->get<bool>();
    }
    for (auto [key, field] :
         {std::pair{"botIndex", &info.botIndex}, std::pair{"winStreak", &info.winStreak}}) {
        auto it = json.find(key);
        if (it == json.end()) continue;
        // A fraction such as 3.0 is refused too, not rounded.
        if (!it->is_number_integer()) return std::nullopt;
        *field = it->get<int>();
    }
    return info;
}

}  // namespace pk
