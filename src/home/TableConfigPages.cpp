/*
 * Reads the table pages from pairs of JSON files, one file per match length, and serves their
 * rows. Load counts page numbers upward and passes each file through ParseRow, which accepts a row
 * only when all of its entries are valid. A page is stored only when both of its rows parse, so
 * the list has no gaps and a page's number is also its index.
 */
#include "home/TableConfigPages.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

bool ParseMode(const std::string& name, Game::NorvaneMode& mode) {
    if (name == "Round3")
        mode = Game::NorvaneMode::Round3;
    else if (name == "Round5")
        mode = Game::NorvaneMode::Round5;
    else
        return false;
    return true;
}

// Writes `value` only on success. The range is tested in 64 bits, so 5000000000 is refused before
// the cast could alter it.
bool ReadInt(const nlohmann::json& entry, const char* key, int& value) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return false;
    const auto wide = it->get<std::int64_t>();
    if (wide < 0 || wide > 1'000'000'000) return false;
    value = static_cast<int>(wide);
    return true;
}

std::optional<TableEntry> ParseEntry(const nlohmann::json& entry, std::string& error) {
    TableEntry table;
    if (!entry.is_object()) {
        error = "an entry is not an object";
        return std::nullopt;
    }
    const auto mode = entry.find("mode");
    if (mode == entry.end() || !mode->is_string() || !ParseMode(mode->get<std::string>(), table.mode)) {
        error = "\"mode\" is not Round3 or Round5";
        return std::nullopt;
    }
    // Pairs each key with the address of its field; the first bad key ends the loop and is the one
    // named in the error.
    for (auto [key, field] : {std::pair{"bet", &table.bet}, std::pair{"target", &table.target},
                              std::pair{"unlock_level", &table.unlockLevel}}) {
        if (!ReadInt(entry, key, *field)) {
            error = fmt::format("\"{}\" is not a whole number from 0 to 1e9", key);
            return std::nullopt;
        }
    }
    return table;
}

}  // namespace

std::optional<TableRow> TableConfigPages::ParseRow(std::string_view text, std::string* error) {
    std::string reason;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    TableRow row;
    if (doc.is_discarded() || !doc.is_array()) {
        reason = "not a JSON array";
    } else if (doc.size() != kColumns) {
        reason = fmt::format("{} entries, not {}", doc.size(), kColumns);
    } else {
        // An empty `reason` means no failure so far. It ends the loop at the first bad entry and
        // decides the result below.
        for (int i = 0; i < kColumns && reason.empty(); ++i) {
            if (auto entry = ParseEntry(doc[i], reason))
                row[i] = *entry;
            else
                reason = fmt::format("entry {}: {}", i, reason);
        }
    }
    if (reason.empty()) return row;
    if (error) *error = reason;
    return std::nullopt;
}

int TableConfigPages::Load(const std::filesystem::path& folder) {
    pages_.clear();
    for (int page = 0;; ++page) {
        const auto path3 = folder / fmt::format("round3_{}.json", page);
        const auto path5 = folder / fmt::format("round5_{}.json", page);
        const auto text3 = Files::ReadText(path3);
        const auto text5 = Files::ReadText(path5);
        // Both files absent is the normal end of the list; one absent file is an error, handled
        // below.
        if (!text3 && !text5) break;
        std::string error;
        std::optional<TableRow> row3 = text3 ? ParseRow(*text3, &error) : std::nullopt;
        // Parsed only after the 3-round row succeeded, so `error` keeps the first reason. It stays
        // empty when a file is absent, which is how the message below tells the two cases apart.
        std::optional<TableRow> row5 = row3 && text5 ? ParseRow(*text5, &error) : std::nullopt;
        if (!row3 || !row5) {
            if (error.empty()) error = "its other row is missing";
            log::Error("[Tables] page {} of {} is unusable: {}", page, folder.string(), error);
            // Pages read before this one stay: with page 2 unusable, pages 0 and 1 are kept and
            // page 3 is never tried.
            break;
        }
        pages_.push_back({*row3, *row5});
    }
    if (pages_.empty()) log::Error("[Tables] no table pages in {}", folder.string());
    return PageCount();
}

const TableConfigPages& TableConfigPages::Shared() {
    // Loaded once for the whole run; an empty result is kept too, and later calls do not read the
    // folder again.
    static const TableConfigPages pages = [] {
        TableConfigPages loaded;
        loaded.Load(AssetFolder::Path("tables"));
        return loaded;
    }();
    return pages;
}

const TableRow& TableConfigPages::Row(int page, Game::NorvaneMode mode) const {
    // Throws std::out_of_range for a page outside the list. A negative page becomes a huge index
    // in the cast and throws as well, so callers clamp first, as BetOfLevel does.
    const TablePage& p = pages_.at(static_cast<std::size_t>(page));
    return mode == Game::NorvaneMode::Round5 ? p.round5 : p.round3;
}

}  // namespace pk
