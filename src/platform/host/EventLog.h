#pragma once
// A size-bounded file of JSON lines, one record a line, written from any thread. When the next line
// would pass the bound, the file moves to NAME.1 (replacing the older one) and a new one begins,
// so that at most twice the bound is ever kept. A failed write is logged once and dropped: records
// are not worth stopping a game for.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace pk::host {

class EventLog {
  public:
    EventLog(std::filesystem::path path, std::uintmax_t maxBytes);

    void Append(const nlohmann::ordered_json& record);
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::mutex mutex_;
    bool warned_ = false;
};

}  // namespace pk::host
