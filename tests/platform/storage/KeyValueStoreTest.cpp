/*
 * Checks a store of integers and texts that works in memory and reaches its file only through
 * Save(). Tests usually close a store by ending a scope and open a second one on the same path, so
 * what they read comes from the file and not from memory. Others break the file or its folder, to
 * show that neither the values in memory nor the player's old data are lost. The last test covers
 * the process-wide main store.
 */
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ScratchFolder.h"
#include "platform/storage/Files.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
  protected:
    // Must stay above the path, since members are initialised in order and the path is built from
    // this folder.
    test::ScratchFolder scratch;
    std::string path = (scratch / "store.db").string();
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenWithTheirKinds) {
    {
        KeyValueStore store(path);
        store.SetInt("coins", 1500);
        store.SetInt("negative", -7);
        store.SetText("name", "Añjali 👋");
        store.SetText("empty", "");
        store.SetText("digits", "42");
        EXPECT_TRUE(store.Dirty());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.Dirty());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 1500);
    EXPECT_EQ(store.GetInt("negative"), -7);
    EXPECT_EQ(store.GetText("name"), "Añjali 👋");
    EXPECT_EQ(store.GetText("empty"), "");
    EXPECT_EQ(store.GetText("digits"), "42");
    // The kind is stored with the value and there is no conversion either way, so a text of digits
    // gives no integer.
    EXPECT_EQ(store.GetInt("digits"), std::nullopt) << "a text entry stays text";
    EXPECT_EQ(store.GetText("coins"), std::nullopt);
    // Keys come back sorted, not in the order they were set.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "digits", "empty", "name", "negative"}));
}

TEST_F(KeyValueStoreTest, UnsavedWritesAreReadAtOnceButLostOnReopen) {
    {
        KeyValueStore store(path);
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Save());
        // Closing the store does not save, so the file keeps 1 while this store already reads 2.
        store.SetInt("kept", 2);
        store.SetInt("lost", 3);
        EXPECT_EQ(store.GetInt("kept"), 2);
        EXPECT_TRUE(store.Has("lost"));
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.Has("lost"));
}

TEST_F(KeyValueStoreTest, DeleteAndDeleteAllReachTheFile) {
    {
        KeyValueStore store(path);
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
        store.Delete("b");
        // Deleting an unknown key must not upset the save that follows.
        store.Delete("never-there");
        ASSERT_TRUE(store.Save());
    }
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
        store.DeleteAll();
        // Written after the wipe but saved together with it, so the save has to clear the old keys
        // first or this one would vanish too.
        store.SetText("after", "x");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"after"});
}

TEST_F(KeyValueStoreTest, SettingTheSameValueLeavesNothingToSave) {
    KeyValueStore store(path);
    store.SetInt("level", 3);
    store.SetText("name", "Mira");
    ASSERT_TRUE(store.Save());
    store.SetInt("level", 3);
    store.SetText("name", "Mira");
    EXPECT_FALSE(store.Dirty());
    // The integer 3 and the text 3 count as different, although they look alike.
    store.SetText("level", "3");
    EXPECT_TRUE(store.Dirty()) << "a change of kind is a change";
}

// A save that rewrote every key would put back the old "a" over the one written meanwhile.
TEST_F(KeyValueStoreTest, ASaveWritesOnlyTheKeysThatChanged) {
    KeyValueStore store(path);
    store.SetInt("a", 1);
    store.SetInt("b", 1);
    ASSERT_TRUE(store.Save());
    {
        // Opened while the first store is still open, so a store may not keep the file locked
        // between saves.
        KeyValueStore other(path);
        other.SetInt("a", 99);
        ASSERT_TRUE(other.Save());
    }
    // The first store still remembers 1 for the other key, so only the choice of keys to write
    // protects the 99.
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("a"), 99);
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

TEST_F(KeyValueStoreTest, EmptyPathKeepsValuesInMemoryOnly) {
    KeyValueStore store("");
    store.SetInt("x", 5);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("x"), 5);
    EXPECT_TRUE(fs::is_empty(scratch.Path()));
}

TEST_F(KeyValueStoreTest, AFileThatIsNotADatabaseIsSetAsideAndANewStoreBegins) {
    const std::string junk = "these are not the bytes of a database, but they are the player's\n";
    // The test compares the whole file later, padding included, to show that it was moved aside
    // byte for byte.
    ASSERT_TRUE(Files::ReplaceAtomically(path, junk + std::string(4096, 'x')));
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.Keys().empty());
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(scratch.Path()))
        if (entry.path().filename().string().starts_with("store.db.corrupt-")) aside.push_back(entry.path());
    // One entry only, so the move leaves no second file with that prefix.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::Read(aside[0]), junk + std::string(4096, 'x'));
    EXPECT_EQ(KeyValueStore(path).GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, ASecondCorruptFileGetsItsOwnName) {
    for (int i = 0; i < 2; ++i) {
        // Overwrites the new store that the previous round left at the path. Opening is enough to
        // set the file aside, and the rounds follow so closely that a name taken from a coarse
        // clock alone would clash.
        ASSERT_TRUE(Files::ReplaceAtomically(path, "garbage " + std::to_string(i) + std::string(2048, '-')));
        KeyValueStore store(path);
    }
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(scratch.Path()))
        aside += entry.path().filename().string().starts_with("store.db.corrupt-");
    EXPECT_EQ(aside, 2);
}

// The folder is swapped for a plain file, so the save cannot make its journal, whoever runs it.
TEST_F(KeyValueStoreTest, AFailedSaveKeepsTheDataAndIsTriedAgainNextTime) {
    const fs::path folder = scratch / "data";
    const fs::path moved = scratch / "data-away";
    fs::create_directory(folder);
    const std::string storePath = (folder / "store.db").string();
    KeyValueStore store(storePath);
    store.SetInt("coins", 100);
    ASSERT_TRUE(store.Save());

    fs::rename(folder, moved);
    std::ofstream(folder) << "in the way";
    store.SetInt("coins", 250);
    store.SetText("name", "Ravi");
    // Announced before the save that logs it, because the error is a wanted part of this test.
    test::ExpectErrors(1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.Dirty());
    // The failed save neither rolls the memory back nor marks it clean, so the player goes on with
    // the new value.
    EXPECT_EQ(store.GetInt("coins"), 250);

    // The plain file has to go first, since a folder cannot be renamed over a file.
    fs::remove(folder);
    fs::rename(moved, folder);
    EXPECT_EQ(KeyValueStore(storePath).GetInt("coins"), 100) << "the old data is intact";
    // Nothing is set again before this call, so both pending changes must have been remembered
    // from the failed one.
    ASSERT_TRUE(store.Save());
    KeyValueStore reopened(storePath);
    EXPECT_EQ(reopened.GetInt("coins"), 250);
    EXPECT_EQ(reopened.GetText("name"), "Ravi");
}

TEST_F(KeyValueStoreTest, AStoreThatCouldNotOpenWritesOnceItCanWithoutLosingTheFile) {
    const fs::path folder = scratch / "later";
    const std::string storePath = (folder / "store.db").string();
    // One error for the failed opening and one for the failed save.
    test::ExpectErrors(2);
    KeyValueStore store(storePath);  // the folder does not exist yet
    store.SetInt("new", 1);
    EXPECT_FALSE(store.Save());
    fs::create_directory(folder);
    {
        KeyValueStore other(storePath);
        other.SetInt("old", 9);
        ASSERT_TRUE(other.Save());
    }
    ASSERT_TRUE(store.Save());
    // The late opening also read what another store had written meanwhile, so the old entry shows
    // up here and is not overwritten by the new one.
    EXPECT_EQ(store.GetInt("old"), 9);
    KeyValueStore reopened(storePath);
    EXPECT_EQ(reopened.GetInt("new"), 1);
    EXPECT_EQ(reopened.GetInt("old"), 9);
}

TEST(KeyValueStoreMain, IsAMemoryStoreUntilTheAppSetsOne) {
    // The main store outlives a single test, so it is reset at both ends to keep this test
    // independent of the order they run in.
    KeyValueStore::SetMain(nullptr);
    KeyValueStore::Main().SetInt("k", 1);
    EXPECT_EQ(KeyValueStore::Main().GetInt("k"), 1);
    KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
    // A new main store starts from its own contents, and nothing is carried over from the one it
    // replaces.
    EXPECT_FALSE(KeyValueStore::Main().Has("k"));
    KeyValueStore::SetMain(nullptr);
}

}  // namespace
}  // namespace pk
