// The small trial panels: the language switcher, the lesson-text viewer, the chat bubbles, the
// unlock animation and the frame-loop stub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "devtools/ChatTest.h"
#include "devtools/DevPanelFixture.h"
#include "devtools/DevPanelsLayout.h"
#include "devtools/DevStubs.h"
#include "devtools/TestAn.h"
#include "devtools/TestLanguage.h"
#include "devtools/TestLanguageRichText.h"
#include "foundation/text/LanguageDecider.h"
#include "platform/async/Routines.h"
#include "platform/scene/EventSystem.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

std::string GameTable() {
    const char* assets = std::getenv("PIKORA_ASSETS");
    std::ifstream in(std::string(assets ? assets : "assets") + "/texts/localization.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TrialPanelsTest : public test::DevPanelTest {
  protected:
    Node& Slot() { return Canvas().AddChild("slot"); }
};

TEST_F(TrialPanelsTest, TheLanguageSwitcherStepsThroughEightLanguagesBothWays) {
    GameContext& context = Context(true);
    TestLanguage& switcher = DevPanelsLayout::LanguageSwitcher(Slot());
    EXPECT_EQ(switcher.languageText->Text(), "en");
    EXPECT_EQ(TextLanguage::Current(), "en");
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        switcher.languageRight->Press();
        seen.push_back(switcher.languageText->Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"de", "es", "fr", "hi", "in", "it", "pt", "en"}));
    switcher.languageLeft->Press();
    EXPECT_EQ(switcher.languageText->Text(), "pt");
    EXPECT_EQ(TextLanguage::Current(), "pt");
    EXPECT_EQ(GameContext::s_LanguageDecider().CurrentLanguageIsoName(), "pt");
    (void)context;
}

TEST_F(TrialPanelsTest, OutsideTestModeTheSwitcherNeitherBindsNorChangesTheLanguage) {
    Context(false);
    TextLanguage::SetCurrent("de");
    TestLanguage& switcher = DevPanelsLayout::LanguageSwitcher(Slot());
    switcher.languageRight->Press();
    EXPECT_EQ(TextLanguage::Current(), "de");
    EXPECT_EQ(switcher.LanguageIndex(), 0);
    TextLanguage::SetCurrent("en");
}

TEST_F(TrialPanelsTest, TheViewerReadsSixteenLessonTextsInEightLanguagesFromTheTable) {
    TestLanguageRichText& viewer = DevPanelsLayout::RichTextViewer(Canvas(), GameTable());
    ASSERT_EQ(viewer.Samples().size(), 128u);
    EXPECT_EQ(viewer.Samples()[0].language, "en");
    EXPECT_EQ(viewer.Samples()[7].language, "hi");
    EXPECT_EQ(viewer.Samples()[8].language, "en");
    for (const auto& sample : viewer.Samples())
        EXPECT_FALSE(sample.text.rfind("guide_", 0) == 0) << sample.text;
    EXPECT_GT(viewer.LastWidth(), 0);
    EXPECT_GT(viewer.LastHeight(), 0);
    EXPECT_EQ(viewer.text->Text(), "") << "nothing stays on screen";
}

TEST_F(TrialPanelsTest, TheViewerStopsAtBothEnds) {
    TestLanguageRichText& viewer = DevPanelsLayout::RichTextViewer(Canvas(), GameTable());
    viewer.Previous();
    EXPECT_EQ(viewer.Index(), 0);
    for (int i = 0; i < 130; ++i) viewer.Next();
    EXPECT_EQ(viewer.Index(), 127);
    const float width = viewer.LastWidth();
    viewer.Next();
    EXPECT_EQ(viewer.Index(), 127);
    EXPECT_EQ(viewer.LastWidth(), width) << "the last text is measured again";
}

TEST_F(TrialPanelsTest, TheViewerFollowsTheArrowKeys) {
    TestLanguageRichText& viewer = DevPanelsLayout::RichTextViewer(Canvas(), GameTable());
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

TEST_F(TrialPanelsTest, ChatBubblesStackDownAndGrowTheList) {
    ChatTest& chat = DevPanelsLayout::ChatTrial(Canvas());
    chat._InputText->SetText("");
    EXPECT_EQ(chat.Send(), nullptr);
    EXPECT_EQ(chat.ViewHeight(), 0);

    chat._InputText->SetText("Hi");
    Node* first = chat.Send();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->AnchoredPosition().y, 0);
    const Vec2 size = first->Find("BG")->SizeDelta();
    EXPECT_LE(size.x, chat._ChatTextSize.x);
    EXPECT_GE(size.y, chat._ChatTextSize.y);
    EXPECT_FLOAT_EQ(chat.ViewHeight(), -(size.y + ChatTest::kGap));

    chat._InputText->SetText("A much longer line of chat that cannot fit in one bubble's width at all");
    Node* second = chat.Send();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, -(size.y + ChatTest::kGap));
    EXPECT_FLOAT_EQ(second->Find("BG")->SizeDelta().x, chat._ChatTextSize.x);
    EXPECT_FLOAT_EQ(chat._ViewContent->SizeDelta().y, -chat.ViewHeight());
}

TEST_F(TrialPanelsTest, TheUnlockAnimationFadesTheLockAndShowsTheTable) {
    TestAn& trial = DevPanelsLayout::UnlockTrial(Canvas());
    trial.targetObj->SetActive(false);
    trial.PlayUnlock();
    EXPECT_TRUE(trial.targetObj->ActiveSelf());
    EXPECT_FLOAT_EQ(trial.bgMask->Tint().a, trial.deColor.a);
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
    Frames(1);
    EventSystem::Instance().KeyDown(TestAn::kKey);
    Frames(1);
    EXPECT_TRUE(trial.targetObj->ActiveSelf());
}

TEST_F(TrialPanelsTest, GameEndTestsWaitsEndOnTheirOwn) {
    Node& node = Canvas().AddChild("GameEndTest");
    node.AddComponent<GameEndTest>();
    Frames(3);
    EXPECT_GT(Routines::Count(), 0);
    node.SetActive(false);
    Frames(3);
    EXPECT_EQ(Routines::Count(), 0);
}

}  // namespace
}  // namespace pk
