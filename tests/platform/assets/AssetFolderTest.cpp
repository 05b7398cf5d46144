/*
 * Builds small folder layouts in a scratch folder and checks which asset folder is found for a
 * program at a given path. The lookup also depends on an environment variable and must not depend
 * on the working folder, so the fixture takes control of both and puts the saved values back.
 */
#include "platform/assets/AssetFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/ScratchFolder.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        // The value is copied into a string, because the pointer from getenv may not stay valid
        // once the variable is changed.
        if (const char* set = std::getenv("PIKORA_ASSETS")) saved = set;
        unsetenv("PIKORA_ASSETS");
        // Lookups must not depend on where the program was started from.
        previous = fs::current_path();
        fs::current_path("/");
    }
    void TearDown() override {
        fs::current_path(previous);
        if (saved) setenv("PIKORA_ASSETS", saved->c_str(), 1);
    }
    void Make(const std::string& relative) { fs::create_directories(scratch / relative); }

    test::ScratchFolder scratch;
    std::optional<std::string> saved;
    fs::path previous;
};

TEST_F(AssetFolderTest, AnInstalledProgramUsesTheShareFolderBesideIt) {
    Make("usr/bin");
    Make("usr/share/pikora");
    // The program file itself is never created: the lookup goes by the path it is given and the
    // folders around it.
    EXPECT_EQ(AssetFolder::Find(scratch / "usr/bin/pikora"), scratch / "usr/share/pikora");
}

TEST_F(AssetFolderTest, ABuildUsesTheAssetsOfItsSourceTree) {
    Make("src-tree/assets");
    Make("src-tree/build/release/bin");
    // This file marks the top of the source tree, three folders above bin. The next test has an
    // assets folder without it and finds nothing.
    std::ofstream(scratch / "src-tree/CMakeLists.txt") << "";
    EXPECT_EQ(AssetFolder::Find(scratch / "src-tree/build/release/bin/pikora-drive"),
              scratch / "src-tree/assets");
}

TEST_F(AssetFolderTest, AnAssetsFolderOutsideASourceTreeIsNotTaken) {
    Make("elsewhere/assets");
    Make("elsewhere/bin");
    EXPECT_EQ(AssetFolder::Find(scratch / "elsewhere/bin/pikora"), std::nullopt);
}

TEST_F(AssetFolderTest, TheEnvironmentComesFirst) {
    Make("usr/bin");
    Make("usr/share/pikora");
    setenv("PIKORA_ASSETS", "/opt/pikora-assets", 1);
    EXPECT_EQ(AssetFolder::Find(scratch / "usr/bin/pikora"), fs::path("/opt/pikora-assets"));
    setenv("PIKORA_ASSETS", "", 1);
    EXPECT_EQ(AssetFolder::Find(scratch / "usr/bin/pikora"), scratch / "usr/share/pikora");
}

TEST_F(AssetFolderTest, PathsJoinTheRootThatIsSet) {
    AssetFolder::SetRoot(scratch.Path());
    EXPECT_EQ(AssetFolder::Path("sounds/coin.ogg"), scratch / "sounds/coin.ogg");
    // The root is shared by the whole process, so it is reset before the scratch folder
    // disappears.
    AssetFolder::SetRoot(std::nullopt);
}

}  // namespace
}  // namespace pk
