/*
 * Checks a property file that holds one flat JSON object and writes every value as a string. Put
 * changes memory, Save writes the file, Restore reads it, and the typed getters convert the text
 * when asked, falling back to the caller's default.
 */
#include "foundation/data/PropertiesData.h"

#include <gtest/gtest.h>

#include "platform/ScratchFolder.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

class PropertiesDataTest : public testing::Test {
  protected:
    test::ScratchFolder folder;
    // The three members depend on each other in this order. The folder "sub" does not exist yet,
    // so Save has to create it.
    std::filesystem::path path = folder / "sub" / "RtStrategy.data";
    PersistentPropData file{path.string()};
    void Write(const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(Files::ReplaceAtomically(path, text));
    }
};

TEST_F(PropertiesDataTest, NoFileGivesDefaultsAndSavesTwoBraces) {
    file.Restore();
    EXPECT_EQ(file.GetInt("show_rt_count", 0), 0);
    EXPECT_TRUE(file.Save());
    EXPECT_EQ(Files::Read(path), "{}");
}

TEST_F(PropertiesDataTest, APutKeepsTheKeysPlaceAndBoolsWriteTitleCase) {
    file.Restore();
    file.Put("show_rt_count", 1);
    file.Put("user_rted", false);
    // The second put replaces the 1 with 2 but keeps the key ahead of user_rted.
    file.Put("show_rt_count", 2);
    file.Put("note", "say \"hi\"\n");
    file.Save();
    EXPECT_EQ(Files::Read(path), R"({"show_rt_count":"2","user_rted":"False","note":"say \"hi\"\n"})");
    file.RemoveAll();
    file.Save();
    EXPECT_EQ(Files::Read(path), "{}");
}

TEST_F(PropertiesDataTest, HandWrittenValuesReadAsTheirText) {
    // Covers a leading byte-order mark, bare numbers and booleans, and a flag with spaces and
    // capitals.
    Write("\xEF\xBB\xBF{\"count\":3,\"on\":true,\"flag\":\" TRUE \",\"gone\":null,\"ratio\":0.5}");
    file.Restore();
    EXPECT_EQ(file.GetInt("count", 0), 3);
    EXPECT_TRUE(file.GetBool("on", false));
    EXPECT_TRUE(file.GetBool("flag", false));
    EXPECT_TRUE(file.Has("gone"));
    // A null member counts as present with empty text, so the default "x" is not used.
    EXPECT_EQ(file.GetString("gone", "x"), "");
    EXPECT_EQ(file.GetString("ratio", ""), "0.5");
}

TEST_F(PropertiesDataTest, AValueThatDoesNotParseReadsAsTheDefault) {
    Write(R"({"count":"three","on":"yes"})");
    file.Restore();
    EXPECT_EQ(file.GetInt("count", 7), 7);
    EXPECT_FALSE(file.GetBool("on", false));
}

TEST_F(PropertiesDataTest, AFileThatIsNotAnObjectIsSetAsideAndReadsEmpty) {
    // A wrong top-level type, a cut-off object and an empty file are all damaged. An empty file is
    // thus not treated like a missing one, and each pass replaces the .damaged copy of the pass
    // before.
    for (const char* text : {"[1,2]", "{\"a\":", ""}) {
        SCOPED_TRACE(text);
        Write(text);
        file.Restore();
        EXPECT_FALSE(file.Has("a"));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(Files::Read(path.string() + ".damaged"), text);
    }
}

}  // namespace
}  // namespace pk
