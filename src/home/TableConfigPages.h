#pragma once
// The home screen's table pages: for each page a 3-round row and a 5-round row of four tables, read
// from the text assets tables/round3_<page>.json and tables/round5_<page>.json. Each asset is a
// JSON array of exactly four {"mode", "bet", "target", "unlock_level"}; an entry's position is its
// column. The level curve reads the bets of the 3-round row.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Game.h"

namespace pk {

struct TableEntry {
    Game::NorvaneMode mode = Game::NorvaneMode::Round3;
    int bet = 0;
    int target = 0;
    int unlockLevel = 0;
};

using TableRow = std::array<TableEntry, 4>;

struct TablePage {
    TableRow round3;
    TableRow round5;
};

class TableConfigPages {
  public:
    static constexpr int kColumns = 4;

    // One asset's text; nothing (with the reason) when it is not an array of four sound entries.
    static std::optional<TableRow> ParseRow(std::string_view text, std::string* error = nullptr);

    // Reads page 0, 1, ... from `folder` until a page is missing; a malformed page is logged and
    // ends the list there. Answers the number of pages read.
    int Load(const std::filesystem::path& folder);
    // The pages of the game's assets, loaded on first use.
    static const TableConfigPages& Shared();

    void SetPages(std::vector<TablePage> pages) { pages_ = std::move(pages); }
    const std::vector<TablePage>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const TableRow& Row(int page, Game::NorvaneMode mode) const;

  private:
    std::vector<TablePage> pages_;
};

}  // namespace pk
