#pragma once
// The key-value store: typed values in memory, written to SQLite by Save in one durable
// transaction. A store that cannot be opened as a database is set aside under another name and
// a new one begins; a failed save is logged, keeps the old data and is tried again next time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class KeyValueStore {
  public:
    // Opens (or creates) the store at `path`; an empty path keeps it in memory only.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

    std::optional<int> GetInt(const std::string& key) const;
    std::optional<std::string> GetText(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetText(const std::string& key, std::string value);
    bool Has(const std::string& key) const;
    void Delete(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;
    // Writes all changes since the last save; false when the write failed.
    bool Save();
    bool Dirty() const;

    // The store the game uses; the app opens it at start-up.
    static KeyValueStore& Main();
    static void SetMain(std::unique_ptr<KeyValueStore> store);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pk
