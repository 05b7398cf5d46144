#pragma once
// A small table of named values kept as one flat JSON object of strings, in insertion order:
// {"show_rt_count":"1","user_rted":"False"}. Ints are decimal, bools "True" or "False".

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk {

class PropertiesData {
  public:
    virtual ~PropertiesData() = default;

    // Rebuilds the table from JSON text. Text that is not a JSON object gives an empty table and
    // answers false, so that the owner can set the file aside.
    bool Restore(const std::string& content);
    void SetupAsEmpty() { dic_.clear(); }
    // Writes the table to `path`, replacing the file atomically; false when the write failed.
    bool Save(const std::string& path) const;

    bool Has(const std::string& key) const;
    void RemoveAll() { dic_.clear(); }
    std::string GetString(const std::string& key, const std::string& fallback) const;
    // A value that does not parse as its type reads as the default.
    int GetInt(const std::string& key, int fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    void Put(const std::string& key, const std::string& value);
    void Put(const std::string& key, const char* value) { Put(key, std::string(value)); }
    void Put(const std::string& key, int value);
    void Put(const std::string& key, bool value);

    // The compact JSON form that Save writes.
    std::string ToJson() const;

  private:
    const std::string* Find(const std::string& key) const;
    std::vector<std::pair<std::string, std::optional<std::string>>> dic_;
};

// A property table bound to a file of the data folder.
class PersistentPropData : public PropertiesData {
  public:
    explicit PersistentPropData(std::string path) : path_(std::move(path)) {}

    // Reads the file; a missing one gives an empty table, a damaged one is set aside with a warning.
    void Restore();
    // Creates the folder when needed and replaces the file; false when the write failed.
    bool Save();
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace pk
