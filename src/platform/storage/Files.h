#pragma once
// Whole-file reads and writes. A write never leaves a half-written file: the new text goes to a
// temporary file in the same folder, is synced, and is renamed over the old one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

class Files {
  public:
    // Replaces (or creates) the file; on failure the old file is left as it was, the reason goes to
    // `error` when given, and the result is false.
    static bool ReplaceAtomically(const std::filesystem::path& path, std::string_view contents,
                                  std::string* error = nullptr);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // A UTF-8 text file with any leading byte-order mark removed.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::string_view StripByteOrderMark(std::string_view text);
    // While cut, every replace and every save of the store fails and changes nothing: a run that
    // is killed writes no more, and a test can stand in for a folder that stops taking writes.
    static void CutWrites(bool cut);
    static bool WritesCut();
};

}  // namespace pk
