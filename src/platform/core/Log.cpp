/*
 * Counts and filters log lines and hands them to one spdlog logger. Write records an error first,
 * then applies the level, then passes the line on to standard error and to any file that Open has
 * added.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace pk::log {
namespace {

std::atomic<Level> level{Level::Info};
std::atomic<int> errors{0};
std::mutex lastErrorMutex;
std::string lastError;

// Made on first use, so lines written before Open already reach standard error.
spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made =
            std::make_shared<spdlog::logger>("pikora", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made->set_pattern("%H:%M:%S.%e %^%L%$ %v");
        // Lets everything through, so that `level` alone decides; spdlog's default would drop
        // debug lines.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level l) {
    switch (l) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

bool Enabled(Level l) {
    return l >= level.load(std::memory_order_relaxed);
}
void SetLevel(Level l) {
    level = l;
}

void Write(Level l, std::string_view line) {
    // Comes before the level test, so errors are counted and remembered even when the level is
    // Off.
    if (l == Level::Error) {
        ++errors;
        std::lock_guard lock(lastErrorMutex);
        lastError.assign(line);
    }
    if (!Enabled(l)) return;
    // The line goes in as an argument, so braces in it are not read as a format.
    Logger().log(ToSpd(l), "{}", line);
}

void Open(const std::string& filePath, std::size_t maxBytes) {
    if (filePath.empty()) return;
    try {
        // One older file is kept beside the current one, so each may take half of maxBytes.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(filePath, maxBytes / 2, 1);
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        // The sink list is changed without a lock, so call Open before other threads log.
        Logger().sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& e) {
        Logger().warn("[Log] cannot write {}: {}", filePath, e.what());
    }
}

void Close() {
    // Only flushes: the sinks stay, and later lines are still written.
    Logger().flush();
}

int ErrorCount() {
    return errors.load();
}
void ResetErrorCount() {
    errors = 0;
}
std::string LastError() {
    std::lock_guard lock(lastErrorMutex);
    return lastError;
}

}  // namespace pk::log
