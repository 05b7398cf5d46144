#pragma once
// The log. Lines carry a bracketed tag ("[AI]", "[Shuffle]"). Arguments are formatted only when the
// level is on. Errors are counted, so that tests can fail on an error they did not expect.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace pk::log {

enum class Level { Debug, Info, Warning, Error, Off };

bool Enabled(Level level);
void SetLevel(Level level);
void Write(Level level, std::string_view line);

// Sends the log to standard error and, when a path is given, to a size-bounded file.
void Open(const std::string& filePath, std::size_t maxBytes);
void Close();

// Errors written since start or the last reset.
int ErrorCount();
void ResetErrorCount();
// Text of the last error (for test failures).
std::string LastError();

template <class... A>
void Debug(fmt::format_string<A...> format, A&&... args) {
    if (Enabled(Level::Debug)) Write(Level::Debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    if (Enabled(Level::Info)) Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warn(fmt::format_string<A...> format, A&&... args) {
    if (Enabled(Level::Warning)) Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace pk::log
