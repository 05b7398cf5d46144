/*
 * Checks where the data folder is placed, that opening it creates and locks it, and what the wipe
 * spares. Each test works in a scratch folder or on changed environment variables, which a scope
 * guard puts back. Failed opens return an empty result and explain themselves through the error
 * string, whose wording is tested too.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/ScratchFolder.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// Sets or unsets a variable for one scope and then restores it. Guards on the same name must nest,
// since each puts back what it found.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the pointer from getenv may go stale once the variable
        // is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard. The tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultPathFollowsXdgDataHome) {
    EnvironmentVariable home("HOME", "/home/mira");
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/data/xdg/pikora"));
    }
    // The XDG rules accept only absolute paths, so a relative value counts as unset and the path
    // falls back to the one under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        EnvironmentVariable xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/home/mira/.local/share/pikora"));
    }
}

TEST(DataFolder, OpenCreatesTheFolder) {
    test::ScratchFolder scratch;
    std::string error;
    // Neither a nor a/b exists yet, so the missing parents have to be made as well.
    auto folder = DataFolder::Open(scratch / "a/b/pikora", error);
    ASSERT_TRUE(folder) << error;
    EXPECT_TRUE(fs::is_directory(scratch / "a/b/pikora"));
    EXPECT_EQ(folder->File("store.db"), scratch / "a/b/pikora/store.db");
}

TEST(DataFolder, EmptyPathOpensTheDefault) {
    test::ScratchFolder scratch;
    // Points the default into the scratch folder, which keeps the test away from the real data of
    // whoever runs it.
    EnvironmentVariable xdg("XDG_DATA_HOME", scratch.Path().c_str());
    std::string error;
    auto folder = DataFolder::Open("", error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(folder->Path(), scratch / "pikora");
}

TEST(DataFolder, ASecondHolderIsRefusedUntilTheFirstCloses) {
    test::ScratchFolder scratch;
    std::string error;
    auto first = DataFolder::Open(scratch.Path(), error);
    ASSERT_TRUE(first) << error;
    // Both opens come from one process, so the lock has to conflict even there. POSIX record
    // locks, which belong to a process, would let the second one in.
    EXPECT_FALSE(DataFolder::Open(scratch.Path(), error));
    EXPECT_EQ(error, "Pikora is already running on the data folder " + scratch.Path().string());
    first.reset();
    EXPECT_TRUE(DataFolder::Open(scratch.Path(), error)) << error;
}

TEST(DataFolder, TheWipeKeepsTheLockTheKeptFilesAndSubFolders) {
    test::ScratchFolder scratch;
    std::string error;
    auto folder = DataFolder::Open(scratch.Path(), error);
    ASSERT_TRUE(folder) << error;
    for (const char* name : {"store.db", "pikora.log", "RtStrategy.data", "stats.json"})
        std::ofstream(folder->File(name)) << "x";
    fs::create_directories(folder->File("shots"));
    std::ofstream(folder->File("shots/one.png")) << "x";
    // Only RtStrategy.data and stats.json go. The count leaves out the kept names, the lock and
    // the sub-folder.
    EXPECT_EQ(folder->DeleteLooseFiles({"store.db", "pikora.log"}), 2);
    EXPECT_TRUE(fs::exists(folder->File("store.db")));
    EXPECT_TRUE(fs::exists(folder->File("pikora.log")));
    EXPECT_FALSE(fs::exists(folder->File("RtStrategy.data")));
    EXPECT_TRUE(fs::exists(folder->File("shots/one.png")));
    // If the wipe removed the lock's file, a second holder could make and lock a new one, so the
    // folder is opened again to prove the lock survived.
    EXPECT_FALSE(DataFolder::Open(scratch.Path(), error)) << "the lock still holds";
}

TEST(DataFolder, AFileInThePlaceOfTheFolderIsOneClearLine) {
    test::ScratchFolder scratch;
    std::ofstream(scratch / "taken") << "x";
    std::string error;
    EXPECT_FALSE(DataFolder::Open(scratch / "taken", error));
    EXPECT_TRUE(error.starts_with("Cannot create the data folder " + (scratch / "taken").string())) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(DataFolder, AnUnwritableFolderIsRefused) {
    // /proc/self is a folder that nobody, root included, may create files in.
    std::string error;
    // The folder already exists, so creating it is no obstacle and the refusal comes from trying
    // to write in it.
    EXPECT_FALSE(DataFolder::Open("/proc/self", error));
    EXPECT_TRUE(error.starts_with("Cannot write to the data folder /proc/self: ")) << error;
}

}  // namespace
}  // namespace pk
