// The small trial panels: the language switcher, the lesson-text viewer, the chat bubbles, the
// unlock animation and the frame-loop stub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "devtools/ChatTest.h"
#include "devtools/ClickTest.h"
#include "devtools/DevPanelFixture.h"
#include "devtools/DevPanelsLayout.h"
#include "devtools/DevStubs.h"
#include "devtools/InlineLinkText.h"
#include "devtools/TestAn.h"
#include "devtools/TestLanguage.h"
#include "devtools/TestLanguageRichText.h"
#include "foundation/text/LanguageDecider.h"
#include "platform/ScratchFolder.h"
#include "platform/assets/AssetFolder.h"
#include "platform/async/Routines.h"
#include "platform/core/Log.h"
#include "platform/scene/EventSystem.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

// Reads the localization file whole and in binary mode, so the bytes reach the viewer unchanged on
// each platform. A file that does not open gives an empty string and no error here; the failure
// shows up later, in what the tests expect of the viewer.
std::string GameTable() {
    std::ifstream in(AssetFolder::Path("texts/localization.json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TrialPanelsTest : public test::DevPanelTest {
  protected:
    // Adds a new child on each call, so a test keeps the panel it got back instead of asking for
    // the slot again.
    Node& Slot() { return Canvas().AddChild("slot"); }
};

// The switcher starts at "en" and moves through a ring. The label, the current text language and
// the decider's ISO name have to agree after a step, since a press changes more than the text on
// the panel.
TEST_F(TrialPanelsTest, TheLanguageSwitcherStepsThroughEightLanguagesBothWays) {
    GameContext& context = Context(true);
    TestLanguage& switcher = DevPanelsLayout::LanguageSwitcher(Slot());
    EXPECT_EQ(switcher.languageText->Text(), "en");
    EXPECT_EQ(TextLanguage::Current(), "en");
    std::vector<std::string> seen;
    // Eight presses make one full round: the last entry seen is "en" again, which shows that the
    // right end wraps to the start.
    for (int i = 0; i < 8; ++i) {
        switcher.languageRight->Press();
        seen.push_back(switcher.languageText->Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"de", "es", "fr", "hi", "in", "it", "pt", "en"}));
    // One step left from "en" wraps the other way, to the last language, "pt".
    switcher.languageLeft->Press();
    EXPECT_EQ(switcher.languageText->Text(), "pt");
    EXPECT_EQ(TextLanguage::Current(), "pt");
    EXPECT_EQ(GameContext::s_LanguageDecider().CurrentLanguageIsoName(), "pt");
    (void)context;
}

TEST_F(TrialPanelsTest, OutsideTestModeTheSwitcherNeitherBindsNorChangesTheLanguage) {
    Context(false);
    // "de" differs from the "en" the switcher starts with in the test above, so a language set by
    // the panel or by the press would be noticed.
    TextLanguage::SetCurrent("de");
    TestLanguage& switcher = DevPanelsLayout::LanguageSwitcher(Slot());
    switcher.languageRight->Press();
    EXPECT_EQ(TextLanguage::Current(), "de");
    EXPECT_EQ(switcher.LanguageIndex(), 0);
    // The language is set through a static call and does not belong to the panel, so the test puts
    // "en" back for whatever runs next.
    TextLanguage::SetCurrent("en");
}

// Samples are grouped by text, with the languages running inside each group: 16 texts times 8
// languages give 128. Index 0 is the first text in "en", index 7 its eighth language, "hi", and
// index 8 the second text, in "en" again.
TEST_F(TrialPanelsTest, TheViewerReadsSixteenLessonTextsInEightLanguagesFromTheTable) {
    TestLanguageRichText& viewer = DevPanelsLayout::RichTextViewer(Canvas(), GameTable());
    ASSERT_EQ(viewer.Samples().size(), 128u);
    EXPECT_EQ(viewer.Samples()[0].language, "en");
    EXPECT_EQ(viewer.Samples()[7].language, "hi");
    EXPECT_EQ(viewer.Samples()[8].language, "en");
    // Searching backwards from position 0 can match only at the very start, so this rejects texts
    // that begin with "guide_" and accepts the word further in.
    for (const auto& sample : viewer.Samples())
        EXPECT_FALSE(sample.text.rfind("guide_", 0) == 0) << sample.text;
    // No step has been taken yet, so a size above zero shows that building the viewer already
    // measures a text.
    EXPECT_GT(viewer.LastWidth(), 0);
    EXPECT_GT(viewer.LastHeight(), 0);
    EXPECT_EQ(viewer.text->Text(), "") << "nothing stays on screen";
}

TEST_F(TrialPanelsTest, TheViewerStopsAtBothEnds) {
    TestLanguageRichText& viewer = DevPanelsLayout::RichTextViewer(Canvas(), GameTable());
    viewer.Previous();
    EXPECT_EQ(viewer.Index(), 0);
    // From index 0 it takes 127 steps to reach the last of the 128 samples; the other three press
    // against the end and must not move the index.
    for (int i = 0; i < 130; ++i) viewer.Next();
    EXPECT_EQ(viewer.Index(), 127);
    const float width = viewer.LastWidth();
    viewer.Next();
    EXPECT_EQ(viewer.Index(), 127);
    EXPECT_EQ(viewer.LastWidth(), width) << "the last text is measured again";
}

TEST_F(TrialPanelsTest, TheViewerFollowsTheArrowKeys) {
    TestLanguageRichText& viewer = DevPanelsLayout::RichTextViewer(Canvas(), GameTable());
    // Key changes are fed in between frames, and a frame follows each one before the index is
    // read. Right is released before Left goes down, so the two are not held together.
    Frames(1);
    EventSystem::Instance().KeyDown(static_cast<int>(Key::Right));
    Frames(1);
    EventSystem::Instance().KeyUp(static_cast<int>(Key::Right));
    Frames(1);
    EXPECT_EQ(viewer.Index(), 1);
    EventSystem::Instance().KeyDown(static_cast<int>(Key::Left));
    Frames(1);
    EXPECT_EQ(viewer.Index(), 0);
}

// The view height is a running offset that goes negative as the list grows downwards. It serves as
// the y of the next bubble, and its negation is the height of the scroll content.
TEST_F(TrialPanelsTest, ChatBubblesStackDownAndGrowTheList) {
    ChatTest& chat = DevPanelsLayout::ChatTrial(Canvas());
    // An empty input makes no bubble: Send returns null and the offset stays at 0, so the first
    // real bubble still starts at the top.
    chat._InputText->SetText("");
    EXPECT_EQ(chat.Send(), nullptr);
    EXPECT_EQ(chat.ViewHeight(), 0);

    chat._InputText->SetText("Hi");
    Node* first = chat.Send();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->AnchoredPosition().y, 0);
    // A short text may give a bubble narrower than the chat text size, but not a lower one: x is
    // an upper limit and y a lower limit.
    const Vec2 size = first->Find("BG")->SizeDelta();
    EXPECT_LE(size.x, chat._ChatTextSize.x);
    EXPECT_GE(size.y, chat._ChatTextSize.y);
    // The offset moves by the bubble's height plus the gap. A bubble 40 high with a gap of 10, for
    // instance, would leave it at -50.
    EXPECT_FLOAT_EQ(chat.ViewHeight(), -(size.y + ChatTest::kGap));

    // A text too long for one line takes exactly the full width, where "Hi" could stay below it.
    chat._InputText->SetText("A much longer line of chat that cannot fit in one bubble's width at all");
    Node* second = chat.Send();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, -(size.y + ChatTest::kGap));
    EXPECT_FLOAT_EQ(second->Find("BG")->SizeDelta().x, chat._ChatTextSize.x);
    EXPECT_FLOAT_EQ(chat._ViewContent->SizeDelta().y, -chat.ViewHeight());
}

TEST_F(TrialPanelsTest, TheUnlockAnimationFadesTheLockAndShowsTheTable) {
    TestAn& trial = DevPanelsLayout::UnlockTrial(Canvas());
    // The target is switched off first, so finding it active afterwards proves that PlayUnlock did
    // it, and at once, before a frame has run.
    trial.targetObj->SetActive(false);
    trial.PlayUnlock();
    EXPECT_TRUE(trial.targetObj->ActiveSelf());
    EXPECT_FLOAT_EQ(trial.bgMask->Tint().a, trial.deColor.a);
    // At 1.0 s the fade is about 0.2 s old, so the lock must still be partly visible while the
    // table's group is at 0. The second check, at 2.1 s, comes after both the fade out and the
    // fade in have ended.
    RunSeconds(1.0f);
    EXPECT_GT(trial.lockImage->Alpha(), 0) << "the fade starts after the 0.8 s shake";
    EXPECT_FLOAT_EQ(trial.targetCanvasGroup->Alpha(), 0);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(trial.lockImage->Alpha(), 0);
    EXPECT_FLOAT_EQ(trial.levelTxt->Alpha(), 0);
    EXPECT_FLOAT_EQ(trial.MultipleMask->Alpha(), 0);
    EXPECT_FLOAT_EQ(trial.targetCanvasGroup->Alpha(), 1);
}

TEST_F(TrialPanelsTest, TheKeyAPlaysTheUnlock) {
    TestAn& trial = DevPanelsLayout::UnlockTrial(Canvas());
    trial.targetObj->SetActive(false);
    // The panel gets a frame before the key goes down and another to notice it. PlayUnlock is not
    // called here, so an active target can come only from the key.
    Frames(1);
    EventSystem::Instance().KeyDown(TestAn::kKey);
    Frames(1);
    EXPECT_TRUE(trial.targetObj->ActiveSelf());
}

TEST_F(TrialPanelsTest, GameEndTestsWaitsEndOnTheirOwn) {
    Node& node = Canvas().AddChild("GameEndTest");
    node.AddComponent<GameEndTest>();
    // The routine count is global, so it stands for this node's waits only while nothing else is
    // running. It has to be above 0 first, or the zero after switching the node off would prove
    // nothing.
    Frames(3);
    EXPECT_GT(Routines::Count(), 0);
    node.SetActive(false);
    Frames(3);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST(InlineLinkText, SplitsTextIntoPlainStretchesAndLinks) {
    using Segment = InlineLinkText::Segment;
    struct Case {
        const char* text;
        std::vector<Segment> segments;
    };
    // The id may be bare or in single or double quotes, and tags other than link stay in the text.
    // A link that is not closed, or has an empty id, remains plain text as written. Two links side
    // by side have no empty stretch between them, and an empty text gives no segments.
    const Case cases[] = {
        {"plain", {{"plain", {}}}},
        {"a <link=x>b</link> c", {{"a ", {}}, {"b", "x"}, {" c", {}}}},
        {"<link=\"q\"><b>bold</b></link>", {{"<b>bold</b>", "q"}}},
        {"<link='one'>1</link><link=two>2</link>", {{"1", "one"}, {"2", "two"}}},
        {"open <link=x>never closed", {{"open <link=x>never closed", {}}}},
        {"<link=>empty id</link>", {{"<link=>empty id</link>", {}}}},
        {"<link=x", {{"<link=x", {}}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(InlineLinkText::Parse(c.text), c.segments) << c.text;
}

TEST_F(TrialPanelsTest, ALinkClickIsLoggedWhileTheTrialIsActive) {
    test::ScratchFolder scratch;
    const std::string file = (scratch.Path() / "log.txt").string();
    log::Open(file, 1 << 20);
    // Remembers whether Info was on, because the level is shared by the whole process and the test
    // sets it to Info for the presses.
    const bool infoWasOn = log::Enabled(log::Level::Info);
    log::SetLevel(log::Level::Info);
    ClickTest& trial = DevPanelsLayout::LinkTrial(Canvas());
    Node& node = trial.GetNode();
    Button* wheel = nullptr;
    // The button is found by the text of the label on the same child node. A label without a
    // button leaves the pointer null, which the assertion below catches before the press.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Label* label = node.Child(i).GetComponent<Label>(); label && label->Text() == "lucky wheel")
            wheel = node.Child(i).GetComponent<Button>();
    ASSERT_NE(wheel, nullptr);
    wheel->Press();
    // The same button is pressed again with the trial disabled, so the two presses differ in
    // nothing but that.
    trial.SetEnabled(false);
    wheel->Press();
    if (!infoWasOn) log::SetLevel(log::Level::Warning);
    // The log is closed before the file is read back, so that what was written has reached it.
    log::Close();
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string line = "点击了 lucky wheel  id:wheel";
    const std::string logged = text.str();
    ASSERT_NE(logged.find(line), std::string::npos) << logged;
    // Searching from one past the first hit finds a second copy if there is one; finding none
    // means the line was logged exactly once.
    EXPECT_EQ(logged.find(line, logged.find(line) + 1), std::string::npos) << "a disabled trial logs nothing";
}

}  // namespace
}  // namespace pk
