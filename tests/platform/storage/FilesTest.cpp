/*
 * Checks that replacing a file leaves either the complete new contents or the untouched old ones,
 * and that reading tells a missing file from an empty one. Tests write into a scratch folder, read
 * back, and count the entries to catch leftover temporaries. A scope guard on the process's file
 * size limit makes a write fail partway.
 */
#include "platform/storage/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/ScratchFolder.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

int EntriesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

// Caps the size of any file this process writes, as a full disk would, even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead, so this comes before the limit is lowered.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = old_;
        // Only the soft limit is lowered, because an unprivileged process could not raise the hard
        // one again.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so no write can exceed it once the signal has its old effect
        // again.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

TEST(Files, ReplaceWritesAndReplacesWholeFiles) {
    test::ScratchFolder scratch;
    const fs::path path = scratch / "settings.json";
    ASSERT_TRUE(Files::ReplaceAtomically(path, "first, and rather long"));
    // The second text is shorter, 6 bytes against 22, so writing over the old file without cutting
    // it would leave a tail of 16.
    ASSERT_TRUE(Files::ReplaceAtomically(path, "second"));
    EXPECT_EQ(Files::Read(path), "second");
    EXPECT_EQ(EntriesIn(scratch.Path()), 1) << "no temporary file is left behind";
    ASSERT_TRUE(Files::ReplaceAtomically(path, ""));
    EXPECT_EQ(Files::Read(path), "");
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    test::ScratchFolder scratch;
    const fs::path path = scratch / "stats.json";
    ASSERT_TRUE(Files::ReplaceAtomically(path, "old contents"));
    std::string error;
    {
        // The limit covers the whole process, so the scope ends before the checks that may print.
        // The first 64 bytes can still be written, which leaves a partial temporary to tidy up.
        FileSizeLimit limit(64);
        EXPECT_FALSE(Files::ReplaceAtomically(path, std::string(100000, 'n'), &error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Files::Read(path), "old contents");
    EXPECT_EQ(EntriesIn(scratch.Path()), 1);
}

TEST(Files, ReplaceIntoAMissingFolderFails) {
    test::ScratchFolder scratch;
    std::string error;
    EXPECT_FALSE(Files::ReplaceAtomically(scratch / "missing/file.txt", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(Files, ReadOfAMissingFileIsEmpty) {
    test::ScratchFolder scratch;
    EXPECT_EQ(Files::Read(scratch / "nothing"), std::nullopt);
    // On Linux a folder can be opened for reading and only the read fails, so a check of the open
    // alone would not be enough.
    EXPECT_EQ(Files::Read(scratch.Path()), std::nullopt) << "a folder is not a file";
}

TEST(Files, ReadTextDropsOnlyALeadingByteOrderMark) {
    test::ScratchFolder scratch;
    // Only the full three-byte mark at the very start is dropped. The same bytes after an x stay,
    // as do the first two bytes of a mark by themselves.
    const struct {
        std::string stored, read;
    } cases[] = {
        {"\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
        {"{\"a\":1}", "{\"a\":1}"},
        {"x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
        {"\xEF\xBB", "\xEF\xBB"},
        {"\xEF\xBB\xBF", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Files::ReplaceAtomically(scratch / "t.txt", c.stored));
        EXPECT_EQ(Files::ReadText(scratch / "t.txt"), c.read);
    }
}

}  // namespace
}  // namespace pk
