/*
 * Tests the tutorial pointer against a real match model, and the spotlight that dims the screen
 * around its target on a canvas of its own. The pointer tests set the match's step, turn and
 * leader by hand, call the guidance as the table would, and read back both the hint and the match.
 * NextGuideInfo tells which hint is due and CurGuideInfo which one is up, and a tap on the
 * background ends the current one and may move the match on. The spotlight tests check where
 * touches pass and where the holes lie.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LessonFixture.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/PersistentPath.h"
#include "foundation/kit/Kit.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/ui/Image.h"
#include "table_views/Scoreboard.h"
#include "table_views/ScoreboardLayout.h"
#include "tutorial/GuidanceCircle.h"

namespace pk::test {
namespace {

class PointerGuidanceTest : public LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        // Has to follow the base SetUp, which makes the data folder current and builds the
        // guidance.
        Guide().Restore();
    }
    PointerGuidance& Guide() { return *layer.guidance; }
};

TEST_F(PointerGuidanceTest, RoundGateOpensForTheLessonAndForARookiesFirstFiveRounds) {
    struct Case {
        const char* name;
        bool lesson, rookie, skipped;
        Game::NorvaneMode mode;
        bool tutorialDeal;
    };
    // The last column follows one rule: the match has five rounds, and it is either the lesson or
    // a rookie's who has not skipped. The lesson opens the gate even after a skip, but three
    // rounds keep it shut even for the lesson.
    const Case cases[] = {
        {"lesson match", true, false, false, Game::NorvaneMode::Round5, true},
        {"lesson after a skip", true, false, true, Game::NorvaneMode::Round5, true},
        {"lesson of three rounds", true, true, false, Game::NorvaneMode::Round3, false},
        {"rookie's first five rounds", false, true, false, Game::NorvaneMode::Round5, true},
        {"rookie who skipped", false, true, true, Game::NorvaneMode::Round5, false},
        {"old hand", false, false, false, Game::NorvaneMode::Round5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case ends with Skip, which writes the skip to this file. Without removing it and
        // restoring again, the rookie of the fourth case would count as having skipped.
        std::filesystem::remove(PersistentFile(PointerGuidance::kPropFile));
        Guide().Restore();
        if (c.skipped) Guide().SetRookieGuidanceSkip();
        GameData::Instance().SetPlayerIsRookie(c.rookie);
        game->isGuideGame = c.lesson;
        game->norvaneMode = c.mode;
        // Set before every case, so a closed gate has to clear the flag itself and an open one has
        // to leave it alone.
        game->isTutorialDeal_2 = true;
        Guide().NewRound(*game);
        EXPECT_EQ(game->isTutorialDeal_2, c.tutorialDeal);
        EXPECT_FALSE(game->isTutorialDeal_1);
        // An open gate also makes the dealer hint the next one. The first operand guards against
        // there being no next hint at all.
        EXPECT_EQ(Guide().NextGuideInfo() && Guide().NextGuideInfo()->guideType == GuideType::Dealer,
                  c.tutorialDeal);
        Guide().Skip();
    }
}

TEST_F(PointerGuidanceTest, SkipIsStoredInTheGuidanceFile) {
    Guide().Skip();
    EXPECT_TRUE(Guide().IsRookieGuidanceSkip());
    // A second reader opens the file from disk, so the skip must have been written by Skip itself.
    // The default of false makes a missing key fail the test.
    PersistentPropData file(PersistentFile(PointerGuidance::kPropFile).string());
    file.Restore();
    EXPECT_TRUE(file.GetBool(PointerGuidance::kSkipKey, false));
}

TEST_F(PointerGuidanceTest, OvertrickHintIsDueOnceAndItsTapGivesTheWinnerTheLead) {
    EXPECT_TRUE(Guide().NeedGuideBid());
    // Winner and leader start out as different seats, so the change made by the tap can be seen.
    game->trickBiggest = Player::Player;
    game->trickBeginner = Player::Opponent1;
    Guide().DoGuideBid();  // no scoreboard on this table: the hint shows at once
    // Marks the hint as given. It is then no longer due, though it stays on show until the tap.
    Guide().BidGuided();
    EXPECT_FALSE(Guide().NeedGuideBid());
    ASSERT_TRUE(Guide().CurGuideInfo());
    EXPECT_EQ(Guide().CurGuideInfo()->guideType, GuideType::Bid);
    Guide().OnBgBtnClick();
    EXPECT_FALSE(Guide().CurGuideInfo());
    EXPECT_EQ(game->trickBeginner, Player::Player);
    EXPECT_EQ(game->currentTurn, Player::Player);
    EXPECT_EQ(game->gameStep, Game::GameStep::PlayCard);
    RunSeconds(2);  // the late fallback of the board's opening shows nothing again
    EXPECT_FALSE(Guide().CurGuideInfo());
}

// The board's opening can be cut short by its own icon; the hint still comes, and with it the lead.
TEST_F(PointerGuidanceTest, OvertrickHintSurvivesATapOnTheOpeningBoard) {
    Node& canvas = scene->AddRoot("Hud");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    Scoreboard& board = ScoreboardLayout::Build(canvas, "scoreboard");
    table.board = &board;
    Frames(1);
    // Folds the board and lets it settle, so that DoGuideBid really has to open it.
    board.CloseBoard();
    RunSeconds(1);
    game->trickBiggest = Player::Player;
    Guide().DoGuideBid();
    // Input is blocked while the board opens. It has to be free again once the hint is up, or the
    // player could not tap the hint away.
    EXPECT_TRUE(EatRaycasterEvt::SharedIfMade() && EatRaycasterEvt::SharedIfMade()->eat);
    RunSeconds(0.05f);
    board.SwitchBoard();  // folds it again before it opened
    RunSeconds(2);
    ASSERT_TRUE(Guide().CurGuideInfo());
    EXPECT_EQ(Guide().CurGuideInfo()->guideType, GuideType::Bid);
    EXPECT_FALSE(EatRaycasterEvt::SharedIfMade()->eat);
    Guide().OnBgBtnClick();
    EXPECT_EQ(game->currentTurn, Player::Player);
}

TEST_F(PointerGuidanceTest, RewatchTapRunsItsCompletionOnceThenStartsAMatch) {
    int completions = 0;
    Guide().ShowGuidePos([&completions] { ++completions; });
    ASSERT_TRUE(Guide().CurGuideInfo());
    EXPECT_FALSE(Guide().CurGuideInfo()->rectClickable);
    Guide().OnBgBtnClick();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Guide().HasPendingRewatch());
    // Stops game time, to show that the tap which starts the match also sets it running again.
    Time::SetTimeScale(0);
    Guide().OnBgBtnClick();  // the pointer is still up: this tap starts the match
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(table.ordinaryStarts, 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Guide().CurGuideInfo());
}

TEST_F(PointerGuidanceTest, FirstBotPlayArmsTheLessonsAndReportsTheLeader) {
    DealTutorial();
    Guide().NewRound(*game);
    // Walks through the dealer, bid and confirm hints in their order. Only after the last of them
    // does NextToRule hold, which the first bot play below then uses up.
    Guide().OnSelectDealer();
    Guide().OnSelectBid();
    Guide().OnConfirmBid();
    ASSERT_TRUE(Guide().NextToRule());
    game->gameStep = Game::GameStep::PlayCard;
    game->currentTurn = Player::Opponent3;
    game->trickBeginner = Player::Opponent3;
    // The card leaves the hand before OnPlayRule is called, as if Opponent3 had just led it. The
    // turn then passes on to Opponent2.
    game->TakeFromHand(Player::Opponent3, game->idToCard[19]);
    Guide().OnPlayRule();
    EXPECT_TRUE(Guide().guideMinDefend && Guide().guideSpadeAttack);
    EXPECT_FALSE(Guide().NextToRule());
    EXPECT_EQ(Guide().NextGuideInfo()->guideType, GuideType::Rewatch);
    EXPECT_EQ(game->currentTurn, Player::Opponent2);
}

TEST_F(PointerGuidanceTest, HumanPlayIsTakenOnlyThroughTheRaisedPointer) {
    DealTutorial();
    const CardPtr club3 = game->idToCard[16], clubJ = game->idToCard[24];
    // TakesPlay has three answers here: any card while no lesson is armed, none while one is armed
    // but the pointer is down, and only the pointed card once it is up.
    EXPECT_TRUE(Guide().TakesPlay(*clubJ));  // no lesson armed yet
    Guide().guideMinDefend = true;
    EXPECT_FALSE(Guide().TakesPlay(*club3));  // armed, pointer not up yet
    Guide().guideMinDefending = true;
    EXPECT_TRUE(Guide().TakesPlay(*club3));
    EXPECT_FALSE(Guide().TakesPlay(*clubJ));
    Guide().OnHumanPlayed();
    EXPECT_FALSE(Guide().guideMinDefend || Guide().guideMinDefending);
    club3->MoveTo(&game->waste);
    // Takes the played card out of the human's hand, so the pointer moves on to the next card of
    // the script, 43. The card must be in the hand at this point, since erasing at end() is
    // undefined.
    game->playerCards[3].erase(std::find(game->playerCards[3].begin(), game->playerCards[3].end(), club3));
    EXPECT_EQ(Guide().GuideTargetCard()->Id(), 43);
    // Outside the tutorial deal no card is held back, so the jack refused above is taken.
    game->isTutorialDeal_2 = false;
    EXPECT_TRUE(Guide().TakesPlay(*clubJ));
}

TEST(PointerGuidanceText, LongHintsBreakEveryThirtyCharacters) {
    // Exactly 30 characters get no break, and the 31st starts the second line. No break is added
    // at the end of a full line.
    EXPECT_EQ(PointerGuidance::GetNstring(std::string(30, 'a')), std::string(30, 'a'));
    EXPECT_EQ(PointerGuidance::GetNstring(std::string(31, 'a')), std::string(30, 'a') + "\n" + "a");
    std::string umlauts;
    for (int i = 0; i < 31; ++i) umlauts += "ä";
    // The limit counts letters, while find gives a byte offset. Counting bytes would put the break
    // at 30, in the middle of the text's 15th and 16th letters.
    EXPECT_EQ(PointerGuidance::GetNstring(umlauts).find('\n'), 60u);  // after 30 letters of 2 bytes
}

// ---- the spotlight

class GuidanceCircleTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Node& root = scene->AddRoot("Overlay");
        root.AddComponent<CanvasScaler>();
        canvas = &root.AddComponent<Canvas>();
        root.SetAnchors({0, 0}, {1, 1});
        root.SetOffsets({0, 0}, {0, 0});
        // The two targets differ in size and lie on opposite sides of the centre, so a test can
        // tell from a radius or a position which one was used.
        target = &Kit::Box(root, "target", {200, 100}, anchor::Center, {-400, 0});
        target2 = &Kit::Box(root, "target2", {100, 100}, anchor::Center, {400, 0});
        Node& mask = Kit::Fill(root, "mask");
        spot = &mask.AddComponent<SpotlightMask>();
        filter = &mask.AddComponent<GuidanceEventPenetrate>();
        circle = &mask.AddComponent<GuidanceCircle>();
        circle->canvas.Reset(canvas);
        Frames(1);
    }
    // The mask's own space has its origin at the screen's centre.
    Vec2 Screen(Vec2 design) const { return {960 + design.x, 540 + design.y}; }

    Canvas* canvas = nullptr;
    Node *target = nullptr, *target2 = nullptr;
    SpotlightMask* spot = nullptr;
    GuidanceEventPenetrate* filter = nullptr;
    GuidanceCircle* circle = nullptr;
};

TEST_F(GuidanceCircleTest, ClickableHintLetsTouchesThroughItsTargetOnly) {
    circle->SetTarget(target, nullptr, true);
    Frames(1);
    // The point (-400, 0) is (560, 540) on the screen, the middle of the first target.
    EXPECT_FALSE(filter->IsHitBlocked(Screen({-400, 0})));
    EXPECT_TRUE(filter->IsHitBlocked(Screen({0, 0})));
    // No frame runs after this call, so the touch filter has to follow the new setting at once.
    circle->SetTarget(target, nullptr, false);
    EXPECT_TRUE(filter->IsHitBlocked(Screen({-400, 0})));
}

TEST_F(GuidanceCircleTest, HolesSitOnTheTargetsWithTheSecondTargetsRadius) {
    circle->SetTarget(target, nullptr, true);
    EXPECT_NEAR(spot->center.x, -400, 1);
    EXPECT_NEAR(spot->center.y, 0, 1);
    EXPECT_EQ(spot->center2, Vec2(0, 0));
    // The radius is half the target's diagonal, so the circle takes in its corners: for 200 by 100
    // that is about 111.8.
    EXPECT_NEAR(spot->slider, std::sqrt(200.f * 200 + 100 * 100) / 2, 1);
    circle->SetTarget(target, target2, true);
    EXPECT_NEAR(spot->center2.x, 400, 1);
    // Both holes share one radius, taken from the second target when there is one. Here it drops
    // to about 70.7, half the diagonal of a 100 by 100 box.
    EXPECT_NEAR(spot->slider, std::sqrt(2.f) * 50, 1);
}

TEST_F(GuidanceCircleTest, WithoutTheCircleTheOverlayNeitherDimsNorStopsTouches) {
    circle->SetTarget(target, nullptr, true);
    circle->Hide();
    EXPECT_FALSE(circle->GetNode().ActiveSelf());
    circle->showCircle = false;
    // Passes false for clickable, which would normally block touches on the target too. With the
    // circle off, the node is active but neither dims nor blocks.
    circle->SetTarget(target2, nullptr, false);
    EXPECT_TRUE(circle->GetNode().ActiveSelf());
    EXPECT_FALSE(spot->Enabled());
    EXPECT_EQ(circle->Target.Get(), target);  // the earlier show's values stay
    EXPECT_FALSE(filter->IsHitBlocked(Screen({-400, 0})));
}

TEST_F(GuidanceCircleTest, DimCoversTheScreenAroundTheHole) {
    spot->SetTint(Color::Black().WithAlpha(0.6f));
    circle->SetTarget(target, target2, true);
    Frames(1);
    const MeshBuilder& mesh = spot->Mesh({});
    // Twice the area of the mesh's triangles weighted by their alpha: the screen less the holes.
    double covered = 0;
    // Each three indices make one triangle.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        // Half the absolute cross product of two edges, so the order of the corners does not
        // matter.
        const double area = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                            2;
        // Alpha runs linearly across a triangle, so the mean of its corners gives the exact share
        // covered, soft edges included.
        covered += area * (a.color.a + b.color.a + c.color.a) / 3;
    }
    // With a radius of about 70.7, the two holes take some 31,400 of the screen's 2,073,600 square
    // units.
    const double holes = 2 * 3.14159 * spot->slider * spot->slider;
    EXPECT_NEAR(covered, 1920.0 * 1080.0 - holes, 0.02 * 1920 * 1080);
}

}  // namespace
}  // namespace pk::test
