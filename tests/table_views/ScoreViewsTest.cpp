// The scoreboard's sums and projections, its folding and its right-to-left form, the score
// dialog's texts, and the card record's round list.
#include "bots/Bot.h"
#include "foundation/Events.h"
#include "model/ScoreManager.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardGrid.h"
#include "table_views/NoteBoardItem.h"
#include "table_views/NoteBoardLayout.h"
#include "table_views/ScoreDialog.h"
#include "table_views/ScoreText.h"
#include "table_views/Scoreboard.h"
#include "table_views/ScoreboardLayout.h"
#include "table_views/TableFixture.h"

namespace pk::test {
namespace {

// Corners 0 and 2 are opposite, so their mean is the centre whatever the pivot. World coordinates
// make nodes under different parents comparable.
float CentreX(const Node& node) {
    const auto corners = node.WorldCorners();
    return (corners[0].x + corners[2].x) / 2;
}

// Two languages of each reading direction.
constexpr const char* kBothDirections[] = {"en", "de", "ar", "ur"};

// ScoreManager is a singleton that outlives a test, so it is cleared both before and after;
// otherwise totals would leak into the next test's board.
class ScoreboardTest : public TableTest {
  protected:
    void SetUp() override {
        // Must come first: it creates the table panel on which the board is built.
        TableTest::SetUp();
        ScoreManager::Instance().Clear();
        board = &ScoreboardLayout::Build(*table.tablePanel, "scoreboard");
        Frames(1);
    }
    void TearDown() override {
        ScoreManager::Instance().Clear();
        TableTest::TearDown();
    }
    // Not owned: the component lives on a node below the table panel and goes with the scene.
    Scoreboard* board = nullptr;
};

TEST_F(ScoreboardTest, BeforeAnyBidEveryRowIsEmptyAndTheRoundIsOne) {
    board->UpdateScore();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(board->currentRounds[row]->Text(), "-/-");
        EXPECT_EQ(board->predictScores[row]->Text(), "-");
        EXPECT_EQ(board->predictScores[row]->Tint(), board->predictNotReachColor);
    }
    // Without bids the sum is left blank rather than shown as 0, which would read as four bids of
    // zero.
    EXPECT_EQ(board->roundSum->Text(), "");
    EXPECT_EQ(board->currentRound->Text(), "R1");
}

TEST_F(ScoreboardTest, RowsRunInTheOrderOfPlayAndTheBidsAddUp) {
    EXPECT_EQ(Scoreboard::SeatOfRow(0), Player::Player);
    EXPECT_EQ(Scoreboard::SeatOfRow(1), Player::Opponent3);
    EXPECT_EQ(Scoreboard::SeatOfRow(3), Player::Opponent1);
    // The arrays are indexed by seat, with Opponent1 to Opponent3 at 0 to 2 and the human at 3,
    // while rows start with the human and go down. Row 0 thus reads index 3, 2 made of 5, and row
    // 2 reads index 1, 4 of 4.
    game->bidValues = {3, 4, 2, 5};
    game->gainValues = {0, 4, 1, 2};
    board->UpdateScore();
    EXPECT_EQ(board->roundSum->Text(), "14");
    EXPECT_EQ(board->currentRounds[0]->Text(), "2/5");
    EXPECT_EQ(board->currentRounds[2]->Text(), "4/4");
    EXPECT_EQ(board->predictScores[2]->Tint(), Color::White()) << "a made bid is secured";
}

TEST(ProjectionTest, TheTotalReachedByMakingTheBid) {
    // The projection is the total plus the bid, plus a tenth for each trick already made beyond
    // it: 5.8 + 3 = 8.8, and with 5 made 9.0. Tricks still short of the bid change nothing. A bid
    // of -1 or 0 gives a dash even when there is a total.
    const struct {
        float total;
        int bid, made;
        const char* text;
    } cases[] = {{5.8f, 3, 2, "8.8"}, {5.8f, 3, 4, "8.9"}, {5.8f, 3, 5, "9.0"}, {-3.3f, 2, 0, "-1.3"},
                 {-4, 4, 0, "0.0"},   {0, 4, 0, "4.0"},    {0, -1, 0, "-"},     {0.4f, 0, 0, "-"}};
    for (const auto& c : cases) EXPECT_EQ(ScoreText::Projection(c.total, c.bid, c.made), c.text) << c.total;
}

TEST(ScoreTextTest, ARoundShowsAllItsOvertricksAndATotalOneDecimal) {
    // SpadeScore takes the tricks made, then the bid. The part after the point is a count of
    // overtricks and not a decimal fraction: 13 made on a bid of 1 has twelve, hence 1.12. A
    // missed bid costs the whole bid.
    EXPECT_EQ(ScoreText::Round(SpadeScore(13, 1)), "1.12");
    EXPECT_EQ(ScoreText::Round(SpadeScore(7, 4)), "4.3");
    EXPECT_EQ(ScoreText::Round(SpadeScore(2, 4)), "-4.0");
    EXPECT_EQ(ScoreText::Total(-3.3f), "-3.3");
    EXPECT_EQ(ScoreText::Total(12.5f), "12.5");
    EXPECT_EQ(ScoreText::Total(0), "0.0");
}

TEST(ScoreTextTest, AMinusStaysInFrontInRightToLeftLanguages) {
    TextLanguage::SetCurrent("ar");
    // U+200E, the left-to-right mark, keeps the minus before the digits when the surrounding text
    // runs right to left. A positive number needs none, as 4.1 shows.
    EXPECT_EQ(ScoreText::Total(-2), "\u200E-2.0");
    EXPECT_EQ(ScoreText::Round(SpadeScore(2, 4)), "\u200E-4.0");
    EXPECT_EQ(ScoreText::Total(4.1f), "4.1");
    // The language is global state, so it is set back to English for the tests that follow.
    TextLanguage::SetCurrent("en");
    EXPECT_EQ(ScoreText::Total(-2), "-2.0");
}

TEST_F(ScoreboardTest, ANameIsDrawnAsTypedWithItsTags) {
    Label& name = *board->playerNames[0].Get();
    name.SetText("Ann");
    const float word = name.PreferredWidth();
    // Drawn literally this is 19 characters against 3, so the text is much wider than the bare
    // name; read as markup it would leave just the three letters.
    name.SetText("<size=80>Ann</size>");
    EXPECT_GT(name.PreferredWidth(), 2.5f * word);
}

TEST_F(ScoreboardTest, FoldingAndOpeningFromTheIcon) {
    // isOpening changes at the press, before the movement has run, so the flag tells where the
    // board is heading and not where it is.
    board->iconBtn->Press();
    EXPECT_FALSE(board->isOpening);
    board->iconBtn->Press();
    EXPECT_FALSE(board->isOpening) << "a tap while it moves does nothing";
    // Long enough for the folding to finish; the width can be compared with the closed one only
    // then.
    RunSeconds(1);
    EXPECT_NEAR(board->boardTF->Size().x, board->boardCloseRect.x, 0.01f);
    int opened = 0;
    // The callback is held until the opening ends: not yet after 0.45 seconds, but run by 0.65. On
    // a board that is already open it runs inside the call, without a frame.
    board->OpenBoard([&] { ++opened; });
    RunSeconds(0.45f);
    EXPECT_EQ(opened, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(opened, 1) << "the action runs once the icon has grown back";
    EXPECT_TRUE(board->isOpening);
    board->OpenBoard([&] { ++opened; });
    EXPECT_EQ(opened, 2) << "an open board runs the action at once";
}

// Arabic and Urdu read the board from the right: the name column on the right edge, the numbers
// to its left in the same order, the icon in the left corner; each cell's text keeps to the side
// it keeps in a left-to-right language, mirrored.
TEST_F(ScoreboardTest, RightToLeftLanguagesReadTheBoardFromItsRightEdge) {
    for (const char* language : kBothDirections) {
        // Set before Build, because the reading direction must be known when the columns are
        // placed. The name differs per language since the earlier boards stay on the same panel.
        TextLanguage::SetCurrent(language);
        const Scoreboard& built =
            ScoreboardLayout::Build(*table.tablePanel, std::string("board.") + language);
        Frames(1);
        const bool rtl = TextLanguage::IsRightToLeft(language);
        // Each column's centre, in reading order, moves away from the reading edge.
        const std::array<const Label*, 4> columns{built.playerNames[1].Get(), built.totalScores[1].Get(),
                                                  built.currentRounds[1].Get(), built.predictScores[1].Get()};
        for (std::size_t i = 1; i < columns.size(); ++i) {
            const float before = CentreX(columns[i - 1]->GetNode()), after = CentreX(columns[i]->GetNode());
            EXPECT_TRUE(rtl ? after < before : after > before) << language << ", column " << i;
        }
        const float rows = CentreX(*built.tableTF.Get()), icon = CentreX(built.iconBtn->GetNode());
        // The icon lies at the far end of the reading direction: right of the rows in English,
        // left of them in Arabic.
        EXPECT_TRUE(rtl ? icon < rows : icon > rows) << language << ": the icon sits after the rows";
        EXPECT_EQ(built.playerNames[0]->Style().align, rtl ? TextAlign::Right : TextAlign::Left) << language;
        // The header's caption keeps to the sum of the bids beside it.
        const Label* bidsTitle =
            built.currentRound->GetNode().Parent()->Find("bidsTitle")->GetComponent<Label>();
        EXPECT_EQ(bidsTitle->Style().align, rtl ? TextAlign::Left : TextAlign::Right) << language;
        // Folded, the icon still sits inside the board.
        built.iconBtn->Press();
        RunSeconds(1);
        const auto corners = built.boardTF->WorldCorners();
        const float folded = CentreX(built.iconBtn->GetNode());
        EXPECT_GT(folded, corners[0].x) << language;
        EXPECT_LT(folded, corners[2].x) << language;
    }
    TextLanguage::SetCurrent("en");
}

// Builds on ScoreboardTest to get a cleared ScoreManager before and after each dialog.
class ScoreDialogTest : public ScoreboardTest {
  protected:
    // Each call makes another dialog from the template, built in the language current at that
    // moment. The frame lets it be laid out before it is measured.
    ScoreDialog& Dialog() {
        ScoreDialog::RegisterTemplate();
        Node* node = NodeTemplates::Instantiate("ScoreDialog", *table.tablePanel);
        Frames(1);
        return *node->GetComponent<ScoreDialog>();
    }
};

TEST_F(ScoreDialogTest, ListsEveryRoundWithAllItsOvertricksAndMarksMissedBids) {
    // The names carry the seat's index, so the text shows which seat a slot took. Slots run human,
    // Opponent3, Opponent2, Opponent1, which puts bot2 in slot 1 and bot0 in slot 3.
    for (int s = 0; s < 3; ++s) Bot::Instance()[s].botName = "bot" + std::to_string(s);
    game->norvaneMode = Game::NorvaneMode::Round3;
    ScoreManager& scores = ScoreManager::Instance();
    // All four seats get a score for the same round before Show, so the dialog has one complete
    // round to list.
    scores.AddScore(Player::Player, SpadeScore(13, 1));
    scores.AddScore(Player::Opponent3, SpadeScore(2, 4));
    scores.AddScore(Player::Opponent2, SpadeScore(7, 4));
    scores.AddScore(Player::Opponent1, SpadeScore(3, 3));
    ScoreDialog& dialog = Dialog();
    dialog.Show();
    EXPECT_EQ(dialog.roundScores[0].playerScoreText[0]->Text(), "1.12");
    EXPECT_EQ(dialog.roundScores[0].playerScoreText[1]->Text(), "-4.0");
    EXPECT_EQ(dialog.roundScores[0].playerScoreText[2]->Text(), "4.3");
    // Slot 1 made 2 of 4 and is circled; slot 2 made its bid, and its circle is present but
    // transparent.
    EXPECT_EQ(dialog.roundCircle[0].negCircle[1]->Tint(), Color::White());
    EXPECT_EQ(dialog.roundCircle[0].negCircle[2]->Tint(), Color::Clear());
    EXPECT_EQ(dialog.soloPlayerName[1]->Text(), "bot2") << "slot 1 is seat 2";
    EXPECT_EQ(dialog.soloPlayerName[3]->Text(), "bot0");
    // The round's 1.12 and the total's 2.2 are the same result: 1 for the bid plus twelve
    // overtricks at a tenth each.
    EXPECT_EQ(dialog.soloPlayerTotalScore[0]->Text(), "2.2") << "ten overtricks make a point";
    EXPECT_EQ(dialog.soloHead->Text(), "ROUND 1");
    EXPECT_NEAR(dialog.boardRT->Size().y, 720, 0.01f);
    EXPECT_FALSE(dialog.laterRounds[0]->ActiveSelf());

    EXPECT_FALSE(dialog.continueBtn->GetNode().ActiveSelf()) << "Continue waits for the lines";
    // Six lines play in: three rounds, the two later ones hidden only by their containers, and
    // the totals.
    RunSeconds(0.3f + 6 * 0.15f + 0.45f);
    // 0.3 + 6 x 0.15 + 0.45 = 1.65 seconds have passed and the last line is still moving; at 1.75
    // all are in and Continue appears. Lines in hidden containers count too, so the wait is the
    // same for fewer visible rounds.
    EXPECT_FALSE(dialog.LinesDone());
    RunSeconds(0.1f);
    EXPECT_TRUE(dialog.LinesDone());
    EXPECT_TRUE(dialog.continueBtn->GetNode().ActiveSelf());
}

TEST_F(ScoreDialogTest, BrowsingStopsAtTheFirstAndTheLastRound) {
    ScoreManager& scores = ScoreManager::Instance();
    // Two full rounds are stored, and the dialog opens on the latest of them. Rounds count from 1.
    for (int round = 0; round < 2; ++round)
        for (Player seat : kSeats) scores.AddScore(seat, SpadeScore(3, 3));
    ScoreDialog& dialog = Dialog();
    dialog.Show();
    EXPECT_EQ(dialog.curRound, 2);
    // Already on the last round, so the call leaves it at 2. Of the two calls to PreRound below,
    // the first goes to 1 and the second is stopped there.
    dialog.PostRound();
    EXPECT_EQ(dialog.curRound, 2);
    dialog.PreRound();
    dialog.PreRound();
    EXPECT_EQ(dialog.curRound, 1);
    EXPECT_EQ(dialog.soloRoundText->Text(), "ROUND 1");
}

// The score dialog's grid reads like the board: from the right edge in Arabic and Urdu, the
// round's name first and the seats after it in the same order, each name against its reading side.
TEST_F(ScoreDialogTest, RightToLeftLanguagesReadTheGridFromItsRightEdge) {
    for (const char* language : kBothDirections) {
        TextLanguage::SetCurrent(language);
        // Neither scores nor Show are needed: the places and alignments checked here are fixed
        // when the dialog is built.
        const ScoreDialog& dialog = Dialog();
        const bool rtl = TextLanguage::IsRightToLeft(language);
        // Takes cells in the order they should be read and checks that each centre lies further
        // from the reading edge than the one before. The number in a failure message is the index
        // of the later cell.
        const auto inReadingOrder = [&](const std::vector<const Node*>& cells, const char* what) {
            for (std::size_t i = 1; i < cells.size(); ++i) {
                const float before = CentreX(*cells[i - 1]), after = CentreX(*cells[i]);
                EXPECT_TRUE(rtl ? after < before : after > before) << language << ", " << what << " " << i;
            }
        };
        const auto& round = dialog.roundScores[0].playerScoreText;
        inReadingOrder({&dialog.roundItemText[0]->GetNode(), &round[0]->GetNode(), &round[1]->GetNode(),
                        &round[2]->GetNode(), &round[3]->GetNode()},
                       "round line, column");
        // The totals line has no member of its own, so it is reached as the parent of its first
        // figure, and its caption by name.
        const Node& totalLine = *dialog.soloPlayerTotalScore[0]->GetNode().Parent();
        const Label& totalName = *totalLine.Find("totalTxt")->GetComponent<Label>();
        const auto& totals = dialog.soloPlayerTotalScore;
        inReadingOrder({&totalName.GetNode(), &totals[0]->GetNode(), &totals[1]->GetNode(),
                        &totals[2]->GetNode(), &totals[3]->GetNode()},
                       "totals, column");
        // Each seat's picture heads the column of its scores.
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_NEAR(CentreX(dialog.soloPlayerHead[slot]->GetNode()), CentreX(round[slot]->GetNode()),
                        0.5f)
                << language << ", seat " << slot;
        const TextAlign start = rtl ? TextAlign::Right : TextAlign::Left;
        EXPECT_EQ(dialog.roundItemText[0]->Style().align, start) << language;
        EXPECT_EQ(totalName.Style().align, start) << language;
        EXPECT_EQ(round[0]->Style().align, TextAlign::Center)
            << language << ": a figure keeps its cell's middle";
        // The footer reads the same way: the earlier round's arrow, the round, the later one's, and
        // Continue at the far end; each arrow points the way it browses.
        inReadingOrder({&dialog.soloPreBtn->GetNode(), &dialog.soloRoundText->GetNode(),
                        &dialog.soloPostBtn->GetNode(), &dialog.continueBtn->GetNode()},
                       "footer, place");
        // True if the icon is turned half round about z, within one degree. Left to right, the
        // later round's arrow is the turned one; right to left, it is the earlier round's.
        const auto turned = [](const Button& button) {
            return std::abs(button.GetNode().Find("icon")->LocalEulerAngles().z - 180) < 1;
        };
        EXPECT_EQ(turned(*dialog.soloPreBtn), rtl) << language << ": the earlier round's arrow";
        EXPECT_EQ(turned(*dialog.soloPostBtn), !rtl) << language << ": the later round's arrow";
    }
    TextLanguage::SetCurrent("en");
}

class NoteBoardTest : public TableTest {};

TEST_F(NoteBoardTest, TheRoundRecordListsEachCardOnceInPlayOrder) {
    game->trickBeginner = Player::Player;
    const int trick[] = {40, 41, 42, 43};
    // The order of play, which runs down the seat indices 3, 2, 1, 0. trickCards is indexed by
    // seat, so the record has to start at trickBeginner and walk this way to list cards as they
    // were played.
    const Player order[] = {Player::Player, Player::Opponent3, Player::Opponent2, Player::Opponent1};
    // Opponent1 has not played yet, so his slot stays empty and the record must skip it: three
    // entries and not four.
    for (int i = 0; i < 3; ++i) game->trickCards[Index(order[i])] = Card::Make(trick[i]);
    auto record = game->RoundRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].type, WasteType::DiscardByPlayer);
    EXPECT_EQ(record[1].type, WasteType::DiscardByOpponent);
    EXPECT_EQ(record[2].card->Id(), 42);

    // Collected but still in the slots: the history lists them, the slots add nothing.
    game->trickCards[Index(order[3])] = Card::Make(trick[3]);
    // The same four cards now stand in the history and in the slots, the state between a trick's
    // collection and the clearing of its slots. A record that simply joined the two would hold
    // eight.
    for (int i = 0; i < 4; ++i) {
        CardTransform move;
        move.id = trick[i];
        move.from.player = Index(order[i]);
        game->PushCardTransform(move);
    }
    record = game->RoundRecord();
    ASSERT_EQ(record.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record[i].card->Id(), trick[i]);

    // The kinds of the waste pile come from the same record.
    game->waste = {Card::Make(trick[0]), Card::Make(trick[1])};
    EXPECT_EQ(game->GetWasteTypes(),
              (std::vector<WasteType>{WasteType::DiscardByPlayer, WasteType::DiscardByOpponent}));
}

TEST_F(NoteBoardTest, TheThumbnailShowsTheLastThreeAndTheDetailHoldsTheGame) {
    NoteBoard& board = NoteBoardLayout::Build(*table.tablePanel, "noteBoard");
    board.ShowThumbnail();
    Frames(1);
    game->trickBeginner = Player::Player;
    const Player order[] = {Player::Player, Player::Opponent3, Player::Opponent2, Player::Opponent1};
    // Four cards are one more than the thumbnail holds, so its limit of three shows, while the
    // detail keeps all four at full scale.
    for (int i = 0; i < 4; ++i) game->trickCards[Index(order[i])] = Card::Make(40 + i);
    board.UpdateGame(*game);
    NoteBoardGrid& thumbnail = *board.thumbnailWasteGrid;
    ASSERT_EQ(thumbnail.CellCount(), 3u);
    EXPECT_FLOAT_EQ(thumbnail.Cell(0)->GetNode().LocalScale().x, NoteBoardGrid::kThumbnailScale);
    EXPECT_EQ(board.detailWasteGrid->CellCount(), 4u);
    EXPECT_FLOAT_EQ(board.detailWasteGrid->Cell(0)->GetNode().LocalScale().x, 1);
    EXPECT_EQ(board.thumbnailOpponentHoldsGrid->CellCount(), 0u) << "no bot's card is known";

    board.zoomInBtn->Press();
    // Opening the detail sets the global time scale to 0 and closing it by the mask sets it back
    // to 1, so the two calls must come in pairs.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(board.detailBoard->ActiveSelf());
    EXPECT_FALSE(board.thumbnailBoard->ActiveSelf());
    board.maskBtn->Press();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(board.thumbnailBoard->ActiveSelf());
    board.Hide();
    EXPECT_FALSE(board.GetNode().ActiveSelf());
}

// A deal or an undo blocks the table and waits on game time: the detail, which stops that time,
// stays shut until the block is lifted, or the table would wait for ever.
TEST_F(NoteBoardTest, TheDetailDoesNotOpenWhileTheTableIsBlocked) {
    NoteBoard& board = NoteBoardLayout::Build(*table.tablePanel, "noteBoard");
    board.ShowThumbnail();
    Frames(1);
    // Sent after the board is built and shown, so that the board is there to hear it.
    EatRaycasterEvt::DispatchEvt(true);
    board.zoomInBtn->Press();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(board.detailBoard->ActiveSelf());
    EatRaycasterEvt::DispatchEvt(false);
    // The same button works once the block is lifted, and the refused press before has left
    // nothing waiting.
    board.zoomInBtn->Press();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(board.detailBoard->ActiveSelf());
    // Closes the detail to start time again; the scale is global, and a test run after this one
    // would otherwise find its time stopped.
    board.maskBtn->Press();
}

}  // namespace
}  // namespace pk::test
