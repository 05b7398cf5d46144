// The launcher as a developer uses it: typed fields, the refusal of a deal it cannot play, the
// start on a good one, the forced bids that follow and the experience multiplier.
#include "devtools/TestGame.h"

#include <gtest/gtest.h>

#include "bots/SpadeUtils.h"
#include "devtools/DevBidHooks.h"
#include "devtools/DevPanelFixture.h"
#include "devtools/DevPanelsLayout.h"
#include "devtools/TestDeal.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {
namespace {

// A whole deck, one text a seat: seat i holds the ranks i+1, i+5, i+9 of every suit and the king
// of suit i.
std::array<std::string, 4> DeckTexts() {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i)
        for (int suit = 0; suit < 4; ++suit) {
            std::string part =
                std::to_string(i + 1) + "," + std::to_string(i + 5) + "," + std::to_string(i + 9);
            // Seat 0 thus reads "1,5,9,13;1,5,9;1,5,9;1,5,9": three ranks in each of four suits
            // and one king make 13 cards.
            if (suit == i) part += ",13";
            texts[i] += (suit ? ";" : "") + part;
        }
    return texts;
}

class TestGameTest : public test::DevPanelTest {
  protected:
    void SetUp() override {
        DevPanelTest::SetUp();
        // The bid evaluation reaches the hooks through this static pointer. TearDown clears it
        // because the hooks die with the fixture.
        SpadeUtils::devTools = &hooks;
    }
    void TearDown() override {
        SpadeUtils::devTools = nullptr;
        DevPanelTest::TearDown();
    }
    // The launcher with its panel opened, as the developer finds it after the open button.
    TestGame& Launcher(bool opened = true) {
        Node& canvas = Canvas();
        TestGame& launcher = DevPanelsLayout::Launcher(canvas, canvas.AddChild("openSlot"));
        Frames(1);
        if (opened) launcher.open->Press();
        return launcher;
    }
    void Type(TestGame& launcher, const std::array<std::string, 4>& hands,
              const std::string& target = "200") {
        // The fields follow the seat order Opponent1, Opponent2, Opponent3, Player. Typing alone
        // starts nothing; the values are read when the start button is pressed or UpdateValue is
        // called.
        for (int i = 0; i < 4; ++i) launcher.gameCards[i]->SetText(hands[i]);
        launcher.targetScore->SetText(target);
    }

    DevBidHooks hooks;
};

TEST_F(TestGameTest, StartsHiddenAndOpensOnItsButton) {
    TestGame& launcher = Launcher(false);
    EXPECT_FALSE(launcher.panel->ActiveSelf());
    launcher.open->Press();
    EXPECT_TRUE(launcher.panel->ActiveSelf());
    // Switching the node off and on again hides the panel, so it starts closed each time the
    // launcher becomes active and not just the first time.
    launcher.GetNode().SetActive(false);
    launcher.GetNode().SetActive(true);
    EXPECT_FALSE(launcher.panel->ActiveSelf());
}

TEST_F(TestGameTest, PlaysAGoodDealWithTheChosenDealerAndTarget) {
    TestGame& launcher = Launcher();
    Type(launcher, DeckTexts(), "250");
    launcher.dealers[2]->SetIsOn(true);
    launcher.start->Press();

    ASSERT_EQ(devTable.starts.size(), 1u);
    const auto& start = devTable.starts[0];
    EXPECT_EQ(start.mode, Game::NorvaneMode::Round3);
    EXPECT_EQ(start.targetPoint, 250);
    EXPECT_EQ(start.dealer, Player::Opponent3);
    std::array<std::vector<int>, 4> hands;
    // The expected board is built from the same texts with the same dealer. Toggle 2 stands for
    // Opponent3, so a board made for another dealer would not match.
    for (int i = 0; i < 4; ++i) TestDeal::ParseHand(DeckTexts()[i], hands[i]);
    EXPECT_EQ(start.board, TestDeal::Board(hands, Player::Opponent3));
    EXPECT_TRUE(launcher.IsTestGame());
    EXPECT_EQ(launcher.Status(), "");
    EXPECT_FALSE(launcher.panel->ActiveSelf());
}

TEST_F(TestGameTest, RefusesADealItCannotPlayAndSaysWhy) {
    auto shortHand = DeckTexts();
    // Cutting at the last comma drops the 10 of spades from Opponent2's text and leaves 12 cards.
    shortHand[1] = shortHand[1].substr(0, shortHand[1].rfind(','));
    auto twice = DeckTexts();
    // The Player gets Opponent1's whole hand. Both hands are complete in themselves, and the
    // refusal names the first card they share, h1.
    twice[3] = DeckTexts()[0];
    struct Case {
        std::array<std::string, 4> hands;
        std::string target;
        std::string why;
    };
    // A text that cannot be read is reported before the cards are counted: "1,2,x" complains about
    // the x although that hand is also far too short.
    const Case cases[] = {
        {shortHand, "200", "Opponent2 holds 12 cards; each hand needs 13."},
        {twice, "200", "Opponent1 and Player both hold h1."},
        {DeckTexts(), "", "The target score is not a whole number."},
        {DeckTexts(), "two hundred", "The target score is not a whole number."},
        {{"1,2,x", "", "", ""}, "200", "Opponent1: 'x' is not a rank."},
        {{"14", "", "", ""}, "200", "Opponent1: rank 14 is not between 1 and 13."},
        {{"", "", "", ""}, "200", "Opponent1 holds 0 cards; each hand needs 13."},
    };
    for (const Case& c : cases) {
        TestGame& launcher = Launcher();
        Type(launcher, c.hands, c.target);
        launcher.start->Press();
        EXPECT_EQ(launcher.Status(), c.why);
        EXPECT_EQ(launcher.statusText->Text(), c.why);
        EXPECT_TRUE(devTable.starts.empty());
        EXPECT_FALSE(launcher.IsTestGame()) << c.why;
        EXPECT_TRUE(launcher.panel->ActiveSelf());
        // Every case gets a launcher of its own. The old one is destroyed and given a frame to go,
        // so no status or typed text carries over.
        launcher.GetNode().Destroy();
        Frames(1);
    }
}

// The table can be missing in two ways, registered but not available or not registered at all, and
// both give the same status instead of a start.
TEST_F(TestGameTest, WithoutATableNothingStarts) {
    TestGame& launcher = Launcher();
    Type(launcher, DeckTexts());
    devTable.available = false;
    launcher.start->Press();
    EXPECT_EQ(launcher.Status(), "This program has no card table to play on.");
    DevTable::Register(nullptr);
    launcher.start->Press();
    EXPECT_EQ(launcher.Status(), "This program has no card table to play on.");
    EXPECT_FALSE(launcher.IsTestGame());
    EXPECT_TRUE(devTable.starts.empty());
}

// UpdateValue returns an empty text on success and otherwise the reason. After the failed second
// call the board and the target of 200 from the first call still stand, while the newly typed bid
// of 4 is already seen.
TEST_F(TestGameTest, AnUnreadableTargetKeepsTheBoardItHad) {
    TestGame& launcher = Launcher();
    Type(launcher, DeckTexts());
    ASSERT_EQ(launcher.UpdateValue(), "");
    const auto board = launcher.Cards();
    launcher.bids[0]->SetText("4");
    launcher.targetScore->SetText("?");
    EXPECT_EQ(launcher.UpdateValue(), "The target score is not a whole number.");
    EXPECT_EQ(launcher.Cards(), board);
    EXPECT_EQ(launcher.Bids()[0], 4);
    EXPECT_EQ(launcher.TargetScore(), 200);
}

TEST_F(TestGameTest, ForcesTheTypedBidsOnceATestMatchStarted) {
    TestGame& launcher = Launcher();
    Type(launcher, DeckTexts());
    launcher.bids[0]->SetText("5");
    launcher.bids[1]->SetText("");
    launcher.bids[2]->SetText("many");
    launcher.bids[3]->SetText("0");
    // An empty or unreadable field gives -1, which means no forced bid. A typed 0 is a real bid
    // and must stay distinct from it.
    EXPECT_EQ(launcher.Bids(), (std::array<int, 4>{5, -1, -1, 0}));
    EXPECT_EQ(hooks.ForcedBid(Player::Opponent1), std::nullopt) << "no test match yet";

    launcher.start->Press();
    ASSERT_TRUE(launcher.IsTestGame());
    game->currentDealer = Player::Opponent3;
    // The fake table only records the start, so the test deals the recorded board itself. The
    // hands are then sorted and the working sets built, because the evaluation of the seats
    // without a forced bid reads them.
    game->NewRound(devTable.starts.at(0).board);
    game->DealStockToHands();
    for (auto& hand : game->playerCards) Game::SortCard(hand);
    game->allPlayerCards->Init();
    EXPECT_EQ(SpadeUtils::CallBetterBid(Player::Opponent1), 5);
    EXPECT_EQ(SpadeUtils::CallBetterBid(Player::Player), 0);
    // The other two seats are left to the evaluation, which bids at least 1.
    EXPECT_GE(SpadeUtils::CallBetterBid(Player::Opponent2), 1);
    EXPECT_GE(SpadeUtils::CallBetterBid(Player::Opponent3), 1);
}

// "14" is a whole number, so it is not passed over like "many" but stops the start, as a hand of
// 13 cards allows no more than 13 tricks.
TEST_F(TestGameTest, RefusesABidNoSeatCanMake) {
    TestGame& launcher = Launcher();
    Type(launcher, DeckTexts());
    launcher.bids[2]->SetText("14");
    launcher.start->Press();
    EXPECT_EQ(launcher.Status(), "Opponent3's bid: 14 is no bid of 0 to 13.");
    EXPECT_TRUE(devTable.starts.empty());
}

TEST_F(TestGameTest, CyclesTheExperienceMultiplierBothWaysInTestMode) {
    GameContext& context = Context(true);
    TestGame& launcher = Launcher();
    EXPECT_EQ(launcher.expText->Text(), "1");
    std::vector<int> up, down;
    for (int i = 0; i < 8; ++i) {
        launcher.expRight->Press();
        up.push_back(context.BetRatio());
    }
    // The steps are 1, 3, 5, 10, 30, 50, 100 and then 1 again: the seventh press wraps round and
    // the eighth ends on 3.
    EXPECT_EQ(up, (std::vector<int>{3, 5, 10, 30, 50, 100, 1, 3}));
    EXPECT_EQ(launcher.expText->Text(), "3");
    for (int i = 0; i < 3; ++i) {
        launcher.expLeft->Press();
        down.push_back(context.BetRatio());
    }
    // Going left from 3 reaches 1 first and then wraps to 100, so the cycle is closed in both
    // directions.
    EXPECT_EQ(down, (std::vector<int>{1, 100, 50}));
}

// The context exists but is not in test mode, so a press changes neither its ratio nor the one the
// launcher keeps.
TEST_F(TestGameTest, OutsideTestModeTheMultiplierButtonsDoNothing) {
    GameContext& context = Context(false);
    TestGame& launcher = Launcher();
    launcher.expRight->Press();
    EXPECT_EQ(context.BetRatio(), 1);
    EXPECT_EQ(launcher.ExpRatio(), 1);
}

}  // namespace
}  // namespace pk
