// The developer panel: its switch, settling the match and the boost counters read from its input.
#include "devtools/DevContext.h"

#include <gtest/gtest.h>

#include "devtools/DevPanelFixture.h"
#include "devtools/DevPanelsLayout.h"
#include "foundation/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace pk {
namespace {

// The bounds are exact: 2147483647 is read, and one more gives no value instead of wrapping.
// Blanks are refused too, unlike in TestDeal::ParseWholeNumber. The lowest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(DevContextCounter, TakesASignAndDigitsWithinThirtyTwoBitsOnly) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"5", 5},
        {"+7", 7},
        {"-3", -3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999999", {}},
        {"", {}},
        {"-", {}},
        {"+", {}},
        {" 5", {}},
        {"5 ", {}},
        {"1e3", {}},
        {"4.0", {}},
        {"--1", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(DevContext::ParseCounter(text), value) << '"' << text << '"';
}

class DevContextTest : public test::DevPanelTest {
  protected:
    // Hands out the context with its panel already open. The switch toggles, so a test that
    // presses it again closes the panel.
    DevContext& Panel() {
        DevContext& context = DevPanelsLayout::Context(Canvas());
        Frames(1);
        context.switchBtn->Press();
        return context;
    }
};

TEST_F(DevContextTest, TheSwitchShowsAndHidesThePanel) {
    DevContext& context = DevPanelsLayout::Context(Canvas());
    Frames(1);
    EXPECT_FALSE(context.panelObj->ActiveSelf());
    context.switchBtn->Press();
    EXPECT_TRUE(context.panelObj->ActiveSelf());
    context.switchBtn->Press();
    EXPECT_FALSE(context.panelObj->ActiveSelf());
}

TEST_F(DevContextTest, SettlesTheMatchAndClosesThePanel) {
    DevContext& context = Panel();
    context.gameSettleBtn->Press();
    EXPECT_EQ(devTable.settled, 1);
    EXPECT_FALSE(context.panelObj->ActiveSelf());
}

// Both buttons read the same input field. Each stores the number in its own GameData counter and
// passes it to the registered table, which records it here.
TEST_F(DevContextTest, StoresATypedCountAndShowsItOnTheTable) {
    DevContext& context = Panel();
    context.inputField->SetText("-3");
    context.setNoteBoardBtn->Press();
    EXPECT_EQ(GameData::Instance().NoteBoardCount(), -3);
    EXPECT_EQ(devTable.noteBoardShown, std::vector<int>{-3});

    context.inputField->SetText("12");
    context.setUndoBtn->Press();
    EXPECT_EQ(GameData::Instance().UndoItemCount(), 12);
    EXPECT_EQ(devTable.undoShown, std::vector<int>{12});
    // Setting the undo count must not touch the note board count stored before.
    EXPECT_EQ(GameData::Instance().NoteBoardCount(), -3);
}

TEST_F(DevContextTest, AnythingElseLeavesTheCountersAlone) {
    DevContext& context = Panel();
    // GameData is a single shared instance that may hold counts from elsewhere, so the test
    // compares with what it finds instead of with zero.
    const int notes = GameData::Instance().NoteBoardCount();
    const int undos = GameData::Instance().UndoItemCount();
    // 3000000000 consists of digits but lies above 2147483647, so it is refused like the texts
    // that are no number.
    for (const char* text : {"", "-", "+", "3000000000", "two"}) {
        context.inputField->SetText(text);
        context.setNoteBoardBtn->Press();
        context.setUndoBtn->Press();
    }
    EXPECT_EQ(GameData::Instance().NoteBoardCount(), notes);
    EXPECT_EQ(GameData::Instance().UndoItemCount(), undos);
    // A refused text must not reach the table either, not even as a repeat of the old count.
    EXPECT_TRUE(devTable.noteBoardShown.empty());
    EXPECT_TRUE(devTable.undoShown.empty());
}

}  // namespace
}  // namespace pk
