#pragma once
// Settings of the game: assets/config.json, with single values overridden by a file given on the
// command line. Keys are dotted paths ("ads.interstitial").

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace pk {

class Config {
  public:
    // Reads the defaults and the overrides; false with a reason when the defaults are not a JSON
    // object. Overrides that cannot be read are skipped with a warning.
    bool Load(const std::string& defaultsPath, const std::string& overridePath, std::string& error);
    void LoadFromJson(nlohmann::json values) { values_ = std::move(values); }

    std::string Text(const std::string& key, const std::string& fallback = "") const;
    // The fallback also stands in for a whole number beyond 32 bits.
    int Int(const std::string& key, int fallback = 0) const;
    bool Flag(const std::string& key, bool fallback = false) const;
    const nlohmann::json* Find(const std::string& key) const;

    static Config& Main();

  private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace pk
