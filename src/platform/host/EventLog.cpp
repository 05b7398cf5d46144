/*
 * Appends records to a size-bounded file, holding one mutex over the size check, the rename and
 * the write so that threads cannot interleave lines or rotate twice.
 */
#include "platform/host/EventLog.h"

#include <fstream>

#include "platform/core/Log.h"

namespace pk::host {

EventLog::EventLog(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(std::max<std::uintmax_t>(maxBytes, 256)) {}

void EventLog::Append(const nlohmann::ordered_json& record) {
    // Invalid UTF-8 is replaced; the default handler would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::error_code ec;
    const auto size = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    // An empty file is never rotated, so an oversized record is still written whole.
    if (!ec && size > 0 && size + line.size() > maxBytes_) {
        std::filesystem::path older = path_;
        older += ".1";
        std::filesystem::rename(path_, older, ec);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out && !warned_) {
        warned_ = true;
        log::Warn("[Events] cannot write {}", path_.string());
    }
}

}  // namespace pk::host
