/*
 * Runs the boot context against a temporary profile and checks when it saves, what its start-up
 * does, and how language and country are chosen. MakeContext builds the node inactive, fills in
 * the fields and then activates it, which starts the context. Pause, quit and removal are sent
 * through the World, and the store's dirty flag tells whether a save took place. World, Time and
 * Locale are shared by the process, so the fixture resets them around the tests.
 */
#include "foundation/GameContext.h"

#include <gtest/gtest.h>

#include "foundation/AppContext.h"
#include "foundation/GameData.h"
#include "foundation/ProfileFixture.h"
#include "foundation/Statistic.h"
#include "foundation/data/PropertiesData.h"
#include "foundation/text/LanguageLocalLization.h"
#include "foundation/text/LocalizeText.h"
#include "platform/core/Locale.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

// "bid" has no German text on purpose, to tell a key without the language from a key that is
// unknown.
constexpr const char* kTable = R"({"play": {"en": "Play", "de": "Spielen"}, "bid": {"en": "Bid"}})";

class GameContextTest : public test::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        World::Instance().Clear();
        Time::ResetForTests();
        scene = &World::Instance().CreateScene("Boot");
    }
    void TearDown() override {
        // The world is cleared while the profile is still set up, because a registered context
        // saves when it is removed.
        World::Instance().Clear();
        // Undoes the locale that some tests set.
        Locale::UseEnvironment();
        ProfileTest::TearDown();
    }
    // The boot root as the scene sets it up: fields first, then the node becomes active.
    GameContext& MakeContext(bool clearData = false) {
        Node& root = scene->AddRoot("Boot");
        root.SetActive(false);
        GameContext& context = root.AddComponent<GameContext>();
        context.clearData = clearData;
        context.languageTxt = kTable;
        // The context gets a pointer to the fixture's own file object, which outlives it because
        // TearDown clears the world first.
        context.propertyFiles.push_back(&rateFile);
        context.gameSetup = [this](GameContext& c) {
            // Counts the start-ups, so a test can tell that a duplicate context did not run its
            // own.
            ++setups;
            c.statistic = std::make_unique<Statistic>(File(""));
            c.statistic->Restore();
            rateFile.Restore();
        };
        root.SetActive(true);
        return context;
    }
    void Frame() { World::Instance().Frame(1.0 / 60); }

    Scene* scene = nullptr;
    PersistentPropData rateFile{File("RtStrategy.data").string()};
    int setups = 0;
};

// The dirty flag works as the probe: a change sets it and a save clears it. Pausing writes the
// store, the statistic and the listed property file; resuming leaves the new level unsaved until
// quitting saves it.
TEST_F(GameContextTest, PausingSavesTheStoreAndTheFilesResumingSavesNothing) {
    GameContext& context = MakeContext();
    ASSERT_EQ(GameContext::Instance(), &context);
    GameData::Instance().SetPlayerLevel(4);
    rateFile.Put("show_rt_count", 1);
    World::Instance().SendAppPause(true);
    EXPECT_FALSE(Store().Dirty());
    EXPECT_TRUE(std::filesystem::exists(File("Tessolt_Statistic")));
    // The number 1 is stored as the text "1" in a property file.
    EXPECT_EQ(Files::Read(File("RtStrategy.data")), R"({"show_rt_count":"1"})");

    GameData::Instance().SetPlayerLevel(5);
    World::Instance().SendAppPause(false);
    EXPECT_TRUE(Store().Dirty());
    World::Instance().SendAppQuit();
    EXPECT_FALSE(Store().Dirty());
}

TEST_F(GameContextTest, TheRegisteredContextSavesWhenRemovedADuplicateDoesNot) {
    GameContext& first = MakeContext();
    MakeContext();
    Frame();
    EXPECT_EQ(setups, 1) << "the duplicate runs no start-up";
    // The store is made dirty before a further frame. Had the duplicate saved on its way out, the
    // flag would be clear again.
    GameData::Instance().SetPlayerLevel(2);
    World::Instance().Frame(1.0 / 60);
    EXPECT_TRUE(Store().Dirty()) << "the duplicate's removal saved";
    first.GetNode().Destroy();
    Frame();
    EXPECT_FALSE(Store().Dirty());
}

TEST_F(GameContextTest, TheDevelopmentWipeLeavesAFirstLaunch) {
    Store().SetInt("key_launch_app_count", 3);
    Store().Save();
    // Leaves an old statistic behind under the name the context's statistic uses. A count of 0
    // later shows that the wipe came before the set-up restored it.
    ASSERT_TRUE(Files::ReplaceAtomically(File("Tessolt_Statistic"), "{\"gameCount\":4}"));
    // A folder and its contents must survive the wipe, unlike the statistic file.
    std::filesystem::create_directories(File("keep"));
    ASSERT_TRUE(Files::ReplaceAtomically(File("keep/inner"), "x"));
    GameContext& context = MakeContext(true);
    EXPECT_EQ(GameData::Instance().LaunchCount(), 0);
    EXPECT_EQ(context.statistic->gameCount, 0);
    EXPECT_TRUE(std::filesystem::exists(File("keep/inner")));
}

TEST_F(GameContextTest, BetRatioBelowTwoReadsOne) {
    GameContext& context = MakeContext();
    // 0, 1 and -4 read as 1, while 3 reads as itself.
    for (auto [set, read] : {std::pair{0, 1}, {1, 1}, {-4, 1}, {3, 3}}) {
        context.SetBetRatio(set);
        EXPECT_EQ(context.BetRatio(), read) << set;
    }
}

TEST_F(GameContextTest, ASwitchOfLanguageReachesActiveTextsOnly) {
    Locale::SetCurrent("en_GB");
    GameContext& context = MakeContext();
    context.UpdateLanguage();
    // The key is set after the component has been added to an active node, so the label's text is
    // checked only after a frame has run.
    auto addText = [&](const char* name) -> Label& {
        Node& node = scene->AddRoot(name);
        Label& label = node.AddComponent<Label>();
        node.AddComponent<LocalizeText>().key = "play";
        return label;
    };
    Label& shown = addText("shown");
    Label& hidden = addText("hidden");
    Frame();
    EXPECT_EQ(shown.Text(), "Play");
    // The label is hidden during the switch to "de" and misses it. Shown again, it keeps "Play"
    // until something else refreshes it.
    hidden.GetNode().SetActive(false);
    context.UpdateToLanguage("de");
    EXPECT_EQ(shown.Text(), "Spielen");
    hidden.GetNode().SetActive(true);
    EXPECT_EQ(hidden.Text(), "Play") << "activation does not refresh";
    EXPECT_EQ(GameContext::Language()["bid"], "") << "a key without the language reads empty";
    // An unknown key reads as itself, unlike the known key above, which reads empty when the
    // language is missing.
    EXPECT_EQ(GameContext::Language()["nope"], "nope");
}

// The file is looked at on each call: the answer changes from AT to IN on the same instance as the
// file's content changes. It wins over the locale only when it can be parsed and holds a country
// code.
TEST_F(GameContextTest, TheCountryComesFromALeftOverLocalIpFileElseTheLocale) {
    Locale::SetCurrent("de_AT.UTF-8");
    EXPECT_EQ(AppContext::Instance().GetCountryCode(), "AT");
    ASSERT_TRUE(Files::ReplaceAtomically(File("localIp.json"), ""));
    EXPECT_EQ(AppContext::Instance().GetCountryCode(), "AT") << "an empty file is ignored";
    ASSERT_TRUE(Files::ReplaceAtomically(File("localIp.json"), "<html>"));
    EXPECT_EQ(AppContext::Instance().GetCountryCode(), "AT") << "an unreadable file is ignored";
    ASSERT_TRUE(Files::ReplaceAtomically(File("localIp.json"), R"({"countryCode":"IN"})"));
    EXPECT_EQ(AppContext::Instance().GetCountryCode(), "IN");
}

}  // namespace
}  // namespace pk
