#pragma once
// A key-value store of the test's own, in a scratch folder, that can be "killed": reopened from
// its file as a process that died without saving would find it.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ScratchFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace pk::test {

class ProfileTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        folder_ = DataFolder::Open(scratch_.Path(), error);
        ASSERT_TRUE(folder_) << error;
        DataFolder::SetCurrent(folder_.get());
        Reopen();
    }
    void TearDown() override {
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
        DataFolder::SetCurrent(nullptr);
        RestoreClock();
    }
    // Drops every write since the last save, as a killed process does.
    void Kill() { Reopen(); }
    KeyValueStore& Store() { return KeyValueStore::Main(); }
    std::filesystem::path File(const std::string& name) const { return scratch_ / name; }

  private:
    // Out of line: the wall clock's header and the routines' header cannot meet in one file.
    static void RestoreClock();
    void Reopen() {
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>((scratch_ / "store.db").string()));
    }

    ScratchFolder scratch_;
    std::unique_ptr<DataFolder> folder_;
};

}  // namespace pk::test
