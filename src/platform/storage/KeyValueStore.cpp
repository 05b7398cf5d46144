/*
 * Keeps all entries in a map in memory and uses SQLite only to load them when the file is opened
 * and to write changes back on a save. Setters and deletes change the map and note the key; Save
 * turns the noted keys into upserts and erases inside one transaction and forgets them only once
 * it has succeeded, so a failed save can be repeated. A file that is no database is renamed and
 * replaced, while after any other open failure it is left alone and the next save opens it again
 * and merges. Destroying a store does not save it.
 */
#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <variant>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

using Value = std::variant<int, std::string>;
namespace fs = std::filesystem;

// A value column without a declared type keeps what it is given: an INTEGER or a TEXT.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// A name beside `path` that nothing holds yet.
fs::path SetAsideName(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    fs::path candidate = base;
    std::error_code ignored;
    // Tries the base name, then base-2, base-3 and so on; an error from exists counts as not there
    // and ends the search.
    for (int n = 2; fs::exists(candidate, ignored); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string path;
    sqlite3* db = nullptr;
    std::map<std::string, Value> values;
    // Keys written or deleted since the last successful save.
    std::set<std::string> changed;
    // Set by DeleteAll: the next save empties the table before it writes the changed keys.
    bool clearPending = false;
    std::string lastOpenError;

    ~Impl() { Close(); }

    void Close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string DbError() const { return db ? sqlite3_errmsg(db) : "cannot open"; }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Opens the file and reads every entry; false (with the database closed) when it fails.
    bool OpenAndLoad(int& code) {
        // SQLite reads the file lazily, so a file that is no database is usually found out by the
        // statements below, not by this call.
        code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, 2000);
            code = sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr,
                                nullptr);
        }
        if (code == SQLITE_OK) code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) code = Load();
        if (code == SQLITE_OK) return true;
        // The message belongs to the connection, and a failed open can still leave a handle to
        // release, so the text is copied before the close.
        lastOpenError = DbError();
        Close();
        return false;
    }

    int Load() {
        Statement select(db, "SELECT key, value FROM entries");
        if (!select) return sqlite3_errcode(db);
        int code;
        while ((code = sqlite3_step(select.Get())) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0)));
            if (sqlite3_column_type(select.Get(), 1) == SQLITE_INTEGER)
                values[key] = static_cast<int>(sqlite3_column_int64(select.Get(), 1));
            else
                values[key] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 1)));
        }
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    static bool IsNotADatabase(int code) {
        // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
        // 267 & 0xff is 11, SQLITE_CORRUPT.
        const int primary = code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }

    void Open() {
        int code = SQLITE_OK;
        if (OpenAndLoad(code)) return;
        // Load may have read some rows before it failed.
        values.clear();
        // A lock, a missing right or a disk error says nothing about the contents, so the file
        // stays where it is and `db` stays null, which makes SaveToDisk reopen it.
        if (!IsNotADatabase(code)) {
            log::Error("[Store] cannot open {}: {}; the next save tries again", path, lastOpenError);
            return;
        }
        log::Warn("[Store] cannot read {}: {}", path, lastOpenError);
        SetAside();
        if (!OpenAndLoad(code)) log::Error("[Store] cannot create {}: {}", path, lastOpenError);
    }

    // The unreadable file is kept for the player's sake and never written over.
    void SetAside() {
        const fs::path aside = SetAsideName(path);
        std::error_code error;
        fs::rename(path, aside, error);
        if (error) {
            log::Error("[Store] cannot set aside the unreadable store {}: {}", path, error.message());
            return;
        }
        // A journal left under the old name could be played back into the new database. There is
        // often none, so a failure here is ignored.
        fs::rename(path + "-journal", aside.string() + "-journal", error);
        log::Warn("[Store] {} was not a readable store; kept it as {} and began a new one", path,
                  aside.string());
    }

    bool WriteChanges() {
        // The clearing has to come first, or it would take the new rows with it.
        if (clearPending && !Exec("DELETE FROM entries")) return false;
        Statement upsert(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
        Statement erase(db, "DELETE FROM entries WHERE key = ?1");
        if (!upsert || !erase) return false;
        // A changed key that is still in the map was written, one that is missing was deleted. The
        // bound text is not copied (SQLITE_STATIC); it stays valid because neither container
        // changes while the loop runs.
        for (const std::string& key : changed) {
            auto found = values.find(key);
            sqlite3_stmt* statement = found == values.end() ? erase.Get() : upsert.Get();
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (found != values.end()) BindValue(statement, found->second);
            if (sqlite3_step(statement) != SQLITE_DONE) return false;
        }
        return true;
    }

    static void BindValue(sqlite3_stmt* statement, const Value& value) {
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, 2, *number);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }

    bool SaveToDisk() {
        if (Files::WritesCut()) {
            log::Error("[Store] saving {} failed: the folder takes no writes", path);
            return false;
        }
        if (!db && !Reopen()) return false;
        // IMMEDIATE takes the write lock now, so another writer is met here, after up to 2000 ms
        // of waiting, and not halfway through the changes.
        if (!Exec("BEGIN IMMEDIATE")) return false;
        if (WriteChanges() && Exec("COMMIT")) return true;
        // Taken before ROLLBACK, whose own result would replace the message.
        const std::string reason = DbError();
        Exec("ROLLBACK");
        log::Error("[Store] saving {} failed: {}", path, reason);
        return false;
    }

    // After a failed open: entries of the file that memory has not touched are taken in, so that a
    // passing failure at start-up cannot wipe what the file holds.
    bool Reopen() {
        // The map is moved aside because Load fills `values`; it goes back at the end whether or
        // not the open worked. With a=1 and b=2 in the file and a set to 5 in memory, the result
        // is a=5 and b=2, and only a is written.
        std::map<std::string, Value> memory = std::move(values);
        values.clear();
        int code = SQLITE_OK;
        const bool opened = OpenAndLoad(code);
        if (!opened) log::Error("[Store] saving {} failed: cannot open: {}", path, lastOpenError);
        // After DeleteAll the file's entries are meant to go, so none are taken in.
        if (opened && !clearPending) {
            for (auto& [key, value] : values)
                if (changed.count(key) == 0) memory.try_emplace(key, std::move(value));
        }
        values = std::move(memory);
        return opened;
    }

    // Only keys whose value differs are written at the next save.
    void Assign(const std::string& key, Value value) {
        // The type counts as well: the number 5 and the text "5" differ, so changing one to the
        // other is written.
        auto found = values.find(key);
        if (found != values.end() && found->second == value) return;
        values[key] = std::move(value);
        changed.insert(key);
    }
};

KeyValueStore::KeyValueStore(std::string path) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    if (!impl_->path.empty()) impl_->Open();
}

KeyValueStore::~KeyValueStore() = default;

std::optional<int> KeyValueStore::GetInt(const std::string& key) const {
    auto found = impl_->values.find(key);
    if (found == impl_->values.end()) return std::nullopt;
    if (const int* number = std::get_if<int>(&found->second)) return *number;
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::GetText(const std::string& key) const {
    auto found = impl_->values.find(key);
    if (found == impl_->values.end()) return std::nullopt;
    if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    return std::nullopt;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    impl_->Assign(key, value);
}

void KeyValueStore::SetText(const std::string& key, std::string value) {
    impl_->Assign(key, std::move(value));
}

bool KeyValueStore::Has(const std::string& key) const {
    return impl_->values.count(key) > 0;
}

void KeyValueStore::Delete(const std::string& key) {
    if (impl_->values.erase(key) > 0) impl_->changed.insert(key);
}

void KeyValueStore::DeleteAll() {
    impl_->values.clear();
    // Clearing the table covers these keys; those set afterwards are noted anew.
    impl_->changed.clear();
    impl_->clearPending = true;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(impl_->values.size());
    for (const auto& [key, value] : impl_->values) keys.push_back(key);
    return keys;
}

bool KeyValueStore::Save() {
    if (!Dirty()) return true;
    // A store without a path has nowhere to write, so its save only resets the marks.
    if (!impl_->path.empty() && !impl_->SaveToDisk()) return false;
    impl_->changed.clear();
    impl_->clearPending = false;
    return true;
}

bool KeyValueStore::Dirty() const {
    return impl_->clearPending || !impl_->changed.empty();
}

namespace {
std::unique_ptr<KeyValueStore>& MainSlot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& KeyValueStore::Main() {
    auto& store = MainSlot();
    // Before SetMain, or after it was given null, callers get an empty store in memory.
    if (!store) store = std::make_unique<KeyValueStore>("");
    return *store;
}

void KeyValueStore::SetMain(std::unique_ptr<KeyValueStore> store) {
    // Destroys the previous store, so references from Main end here and its unsaved changes are
    // lost.
    MainSlot() = std::move(store);
}

}  // namespace pk
