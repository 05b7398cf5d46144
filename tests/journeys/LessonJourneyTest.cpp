// A new player meets the lesson: the offer, the twelve steps played by taps, its last question and
// the first paid match; watching it again; and skipping it at any moment.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BootFixture.h"
#include "app/drive/Driver.h"
#include "bots/Bot.h"
#include "home/menu/MenuManager.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableRoles.h"
#include "table_views/TableAvatar.h"
#include "table_views/TablePointAnchor.h"
#include "tutorial/GuidanceCircle.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"

namespace pk {
namespace {

using nlohmann::json;

class LessonJourney : public test::BootTest {
  protected:
    void Launch(std::uint64_t seed, int width = 1280, int height = 720, const std::string& locale = "") {
        std::string error;
        LaunchOptions options = test::DriveOptions(data.Path(), "2026-12-20T10:00:00", width, height);
        options.seed = seed;
        if (!locale.empty()) options.locale = locale;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
    }
    RuleLesson& Lesson() { return *dynamic_cast<RuleLesson*>(GameRuleGuide::Registered()); }
    PointerGuidance& Pointer() { return *dynamic_cast<PointerGuidance*>(GameGuidance::Registered()); }
    Game& Match() { return *Game::Instance(); }

    // Runs the game until `done` holds, at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            Run("wait 0.1");
        }
        return done();
    }
    bool NextOffered() {
        Button* next = Lesson().next.Get();
        return next && next->Interactable() && next->GetNode().ActiveInHierarchy();
    }
    void PressNext(int step) {
        const bool offered = RunUntil([this] { return NextOffered(); });
        if (!offered) {
            Button* next = Lesson().next.Get();
            ADD_FAILURE() << "Next of step " << step << " at step " << Lesson().curStep << " clicked "
                          << Lesson().nextClicked << " interactable " << (next && next->Interactable());
            return;
        }
        EXPECT_EQ(Lesson().curStep, step);
        if (atNext) atNext(step);
        EXPECT_TRUE(Run("tap guideNextBtnGO/nextRT/next")["ok"]) << "step " << step;
        ASSERT_TRUE(RunUntil([this] { return !NextOffered(); }, 2));
    }
    bool PointerOn(GuideType type) {
        const GuideInfo* row = Pointer().CurGuideInfo();
        return row && row->guideType == type;
    }
    void TapWhenPointed(GuideType type, const std::string& node) {
        ASSERT_TRUE(RunUntil([this, type] { return PointerOn(type); })) << node;
        Run("wait 0.6");
        EXPECT_TRUE(Run("tap " + node)["ok"]) << node;
    }
    // Plays a hand card as a finger does: up from its middle, past the play line.
    // Taps the card the spotlight is open on (the draw's cards carry the names of other cards).
    void TapPointedCard(GuideType type) {
        ASSERT_TRUE(RunUntil([this, type] { return PointerOn(type); }));
        Run("wait 0.6");
        GuidanceCircle* circle = Pointer().guidanceCircle.Get();
        Node* target = circle ? circle->Target.Get() : nullptr;
        ASSERT_TRUE(target);
        EXPECT_TRUE(Run("tap " + target->Path())["ok"]) << target->Path();
    }
    void PlayWhenPointed(GuideType type, int cardId) {
        ASSERT_TRUE(RunUntil([this, type] { return PointerOn(type); })) << cardId;
        Run("wait 0.6");
        DragCard(cardId);
    }

    // The human's bid and first card in an ordinary match, by taps and a drag.
    // An ordinary match that takes the human's bid by taps, with game time running.
    void BidInOrdinaryMatch() {
        ASSERT_TRUE(
            RunUntil([this] { return Match().gameStep == Game::GameStep::Bid && Match().PlayerTurn(); }, 60))
            << GameStepName(Match().gameStep);
        EXPECT_FALSE(Match().isGuideGame);
        EXPECT_FALSE(Match().isTutorialDeal_2);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        ASSERT_TRUE(Run("until scores/bid3 10")["ok"]);
        // The panel takes no touch in its first second.
        Run("wait 1.1");
        EXPECT_TRUE(Run("tap scores/bid3")["ok"]);
        EXPECT_TRUE(Run("tap bidUI/confirm")["ok"]);
        EXPECT_TRUE(RunUntil([this] { return Match().bidValues[Index(Player::Player)] == 3; }, 5));
    }
    void DragCard(int cardId) {
        const json screen = Run("screen");
        const std::string name = "card." + std::to_string(cardId);
        for (const json& control : screen["controls"]) {
            const std::string path = control["name"];
            if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0)
                continue;
            const json& r = control["rect"];
            const double x = r[0].get<double>() + r[2].get<double>() / 2,
                         y = r[1].get<double>() + r[3].get<double>() / 2;
            // Past the play line, as a finger lifts the card a third of the screen.
            const double lift = 0.3 * Screen::Height();
            EXPECT_TRUE(Run(fmt::format("drag {} {} {} {}", x, y, x, y - lift))["ok"]);
            return;
        }
        ADD_FAILURE() << "no reachable " << name;
    }

    // The player's moves through the lesson, from the offer to its last question, one entry each.
    std::vector<std::function<void()>> LessonMoves() {
        return {
            [this] { TapWhenAsked("NewGuideDialog/okBtn"); },
            [this] { PressNext(1); },
            [this] { PressNext(2); },
            [this] { TapPointedCard(GuideType::Dealer); },
            [this] { PressNext(3); },
            [this] { PressNext(4); },
            [this] { TapWhenPointed(GuideType::SelectBid, "scores/bid6"); },
            [this] { TapWhenPointed(GuideType::ConfirmBid, "bidUI/confirm"); },
            [this] { PressNext(7); },
            [this] { PlayWhenPointed(GuideType::MinDefend, 16); },
            [this] {
                PressNext(9);
                EXPECT_TRUE(RunUntil(
                    [this] {
                        return Match().gainValues == std::array<int, 4>{0, 2, 0, 2};
                    },
                    10));
            },
            [this] { PlayWhenPointed(GuideType::SpadeAttack, 43); },
            [this] { PressNext(10); },
            [this] { PressNext(11); },
            [this] { PressNext(12); },
            [this] {
                EXPECT_TRUE(
                    RunUntil([this] { return Dialogs().find("GuideEndDialog") != std::string::npos; }, 10));
            },
        };
    }
    void PlayLesson(std::size_t moves) {
        const auto all = LessonMoves();
        for (std::size_t i = 0; i < moves && i < all.size() && !HasFailure(); ++i) all[i]();
    }
    std::string Dialogs() { return Run("screen")["dialogs"].dump(); }
    // Checks made as each step offers Next, before the tap.
    std::function<void(int)> atNext;
    static std::string HandLayer() {
        Node* hand = SingleGameScene::Instance()->onHandCardsCanvas.Get();
        const Canvas* canvas = hand ? hand->GetComponent<Canvas>() : nullptr;
        return canvas ? canvas->SortingLayer() : "";
    }
    // The texts on screen whose node's name ends in `tail`.
    std::vector<std::string> TextsAt(const std::string& tail) {
        std::vector<std::string> found;
        const json screen = Run("screen");
        for (const json& text : screen["texts"]) {
            const std::string path = text["name"];
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
                found.push_back(text["text"]);
        }
        return found;
    }
    // How far each seat panel stands above its place on the table.
    static std::array<Vec2, 4> SeatRaise() {
        std::array<Vec2, 4> raise{};
        for (Player seat : kSeats) {
            const TableAvatar* panel = SingleGameScene::Instance()->Avatar(seat);
            const Node* place = World::Instance().FindByTail(fmt::format("avatarPos.{}", Index(seat)));
            if (!panel || !place) {
                ADD_FAILURE() << "no place for seat " << Index(seat);
                continue;
            }
            raise[Index(seat)] = panel->GetNode().AnchoredPosition() - place->AnchoredPosition();
        }
        return raise;
    }
    // Whether the undo boost, its caption with it, is on the screen.
    static bool UndoShown() {
        const SingleGameSceneUI* hud = SingleGameScene::Instance()->singleGameSceneUI;
        return hud && hud->undoBtnGO && hud->undoBtnGO->ActiveInHierarchy();
    }
    // A tap on the dim under the pointer at the menu's lesson button lets the match begin.
    void PassTheLessonButtonPointer() {
        ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::Rewatch); }, 5));
        EXPECT_TRUE(Run("tap 200 540")["ok"]);
    }
    // Where the node stands on screen: x, y, width, height.
    std::array<double, 4> RectOf(const std::string& node) {
        const json answer = Run("until " + node + " 1");
        EXPECT_TRUE(answer["ok"]) << node;
        const json r = answer.value("rect", json::array({0, 0, 0, 0}));
        return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
    }
    void TapWhenAsked(const std::string& node) {
        ASSERT_TRUE(Run("until " + node + " 30")["ok"]) << node;
        Run("wait 0.8");
        EXPECT_TRUE(Run("tap " + node)["ok"]) << node;
    }
};

class LessonJourneyBySeed : public LessonJourney, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(LessonJourneyBySeed, ANewPlayerLearnsTheRulesByTapsAndGoesOnToAPaidMatch) {
    Launch(GetParam());
    PlayLesson(LessonMoves().size());
    EXPECT_TRUE(Run("get coin_count_long")["value"].is_null());  // the lesson took no bet
    EXPECT_FALSE(UndoShown()) << "the lesson has no undo, nor its caption";
    TapWhenAsked("GuideEndDialog/okBtn");
    // The first time, the pointer shows where the lesson waits.
    PassTheLessonButtonPointer();
    ASSERT_TRUE(
        RunUntil([this] { return Match().gameStep != Game::GameStep::Begin && !Match().isGuideGame; }, 10));
    EXPECT_EQ(Run("get coin_count_long")["value"], "400");
    EXPECT_EQ(Run("get player_is_rookie")["value"], 0);
    EXPECT_EQ(Run("get Norvane.IsFirstGuide")["value"], 0);
    BidInOrdinaryMatch();
    EXPECT_TRUE(UndoShown());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LessonJourneyBySeed, testing::Values(1u, 7u, 20261229u));

// The hand rises above the backdrop for the steps that speak of it, and sinks back once the bid is
// made, so that the later steps' backdrop dims it with the rest of the table.
TEST_F(LessonJourney, TheHandSinksBackUnderTheBackdropOnceTheBidIsMade) {
    Launch(5);
    std::vector<int> checked;
    atNext = [&checked](int step) {
        checked.push_back(step);
        if (step == 4) {
            EXPECT_EQ(HandLayer(), "UIAbove");
        }
        if (step >= 7) {
            EXPECT_EQ(HandLayer(), "Game") << "step " << step;
        }
    };
    PlayLesson(LessonMoves().size());
    EXPECT_EQ(checked, (std::vector<int>{1, 2, 3, 4, 7, 9, 10, 11, 12}));
}

// The lesson's deal takes bid 6 from any toggle, as its narration says; the bid panel names no
// other bid beside it.
TEST_F(LessonJourney, TheBidPanelOffersNoTipAgainstTheLessonsBid) {
    Launch(5, 1440, 1080);
    PlayLesson(6);
    ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::SelectBid); }));
    Run("wait 0.6");
    EXPECT_EQ(TextsAt("bidUI/title").size(), 1u);
    EXPECT_TRUE(TextsAt("bidUI/sugTitle").empty());
    EXPECT_TRUE(TextsAt("bidUI/sugBid").empty());
}

// The last step's box scores each seat's round in the figures the score dialog uses: the device's
// decimal separator, and a missed bid with its tenths.
struct ScoreBoxCase {
    const char* locale;
    const char* human;
    const char* missed;
};

class LessonScoreBox : public LessonJourney, public testing::WithParamInterface<ScoreBoxCase> {};

TEST_P(LessonScoreBox, WritesTheRoundsScoresAsTheTableDoes) {
    Launch(5, 1280, 720, GetParam().locale);
    PlayLesson(14);
    ASSERT_TRUE(RunUntil([this] { return Lesson().curStep == 12 && NextOffered(); }));
    const std::vector<std::string> box = TextsAt("centerInfoTxt");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].find("{0}"), std::string::npos) << box[0];
    EXPECT_NE(box[0].find(GetParam().human), std::string::npos) << box[0];
    EXPECT_NE(box[0].find(GetParam().missed), std::string::npos) << box[0];
}

INSTANTIATE_TEST_SUITE_P(Locales, LessonScoreBox,
                         testing::Values(ScoreBoxCase{"en_US", "6.1", "-3.0"},
                                         ScoreBoxCase{"de_DE", "6,1", "-3,0"}));

// After the lesson the pointer names the side menu's lesson button: its words stand level with
// that button, beside the menu, and cover none of the menu's buttons, from whichever side the
// menu comes in.
class LessonButtonHint : public LessonJourney, public testing::WithParamInterface<bool> {};

TEST_P(LessonButtonHint, StandsBesideTheLessonButtonAndCoversNoOther) {
    Launch(5, 1920, 1080);
    if (GetParam()) Run("set left_hand int 1");
    PlayLesson(LessonMoves().size());
    TapWhenAsked("GuideEndDialog/okBtn");
    ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::Rewatch); }, 5));
    Run("wait 1");
    const Node* box = Pointer().guideTxtRtf.Get();
    ASSERT_TRUE(box && box->ActiveInHierarchy());
    const Rect hint = RectUtility::ScreenRect(*box);
    for (const char* button : {"contentRtf/closeBtn", "contentRtf/settingsBtn", "contentRtf/rulesBtn",
                               "contentRtf/guideBtn", "contentRtf/quitBtn"}) {
        const Node* node = World::Instance().FindByTail(button);
        ASSERT_TRUE(node) << button;
        EXPECT_FALSE(hint.Overlaps(RectUtility::ScreenRect(*node))) << button;
    }
    const Rect lesson = RectUtility::ScreenRect(*World::Instance().FindByTail("contentRtf/guideBtn"));
    EXPECT_LE(hint.y, lesson.Center().y);
    EXPECT_GE(hint.y + hint.height, lesson.Center().y);
    EXPECT_GE(hint.x, 0);
    EXPECT_LE(hint.x + hint.width, 1920);
}

INSTANTIATE_TEST_SUITE_P(Hands, LessonButtonHint, testing::Values(false, true));

// The pointer that follows a declined first-start offer: its words stand beside the side menu and
// cover none of the menu's buttons, in either reading direction and on either window shape.
struct HomeHintCase {
    int width;
    const char* locale;
};

class HomeLessonHint : public LessonJourney, public testing::WithParamInterface<HomeHintCase> {};

TEST_P(HomeLessonHint, CoversNoMenuButton) {
    Launch(5, GetParam().width, 1080, GetParam().locale);
    ASSERT_TRUE(Run("until NewGuideDialog/cancelBtn 10")["ok"]);
    ASSERT_TRUE(Run("tap NewGuideDialog/cancelBtn")["ok"]);
    const json shown = Run("until homeGuidance/guideTxtRtf 5");
    ASSERT_TRUE(shown["ok"]) << shown.dump();
    Run("wait 1");
    const Node* box = World::Instance().FindByTail("homeGuidance/guideTxtRtf");
    ASSERT_TRUE(box && box->ActiveInHierarchy());
    const Rect hint = RectUtility::ScreenRect(*box);
    for (const char* button :
         {"contentRtf/closeBtn", "contentRtf/settingsBtn", "contentRtf/rulesBtn", "contentRtf/guideBtn",
          "contentRtf/evaluationBtn", "contentRtf/privacyBtn", "contentRtf/contactUsBtn"}) {
        const Node* node = World::Instance().FindByTail(button);
        ASSERT_TRUE(node) << button;
        EXPECT_FALSE(hint.Overlaps(RectUtility::ScreenRect(*node))) << button;
    }
    EXPECT_GE(hint.x, 0);
    EXPECT_LE(hint.x + hint.width, GetParam().width);
}

// The hand points at the lesson button from beside its right end, level with it, and at no moment
// of its nudge covers another of the menu's buttons.
TEST_P(HomeLessonHint, TheHandPointsAtTheLessonButtonAndCoversNoOther) {
    Launch(5, GetParam().width, 1080, GetParam().locale);
    ASSERT_TRUE(Run("until NewGuideDialog/cancelBtn 10")["ok"]);
    ASSERT_TRUE(Run("tap NewGuideDialog/cancelBtn")["ok"]);
    ASSERT_TRUE(Run("until homeGuidance/hand 5")["ok"]);
    const Node* hand = World::Instance().FindByTail("homeGuidance/hand");
    ASSERT_TRUE(hand);
    const Rect lesson = RectUtility::ScreenRect(*World::Instance().FindByTail("contentRtf/guideBtn"));
    for (int sample = 0; sample < 8; ++sample) {
        Run("wait 0.13");
        const Rect box = RectUtility::ScreenRect(*hand);
        for (const char* button :
             {"contentRtf/closeBtn", "contentRtf/settingsBtn", "contentRtf/rulesBtn",
              "contentRtf/evaluationBtn", "contentRtf/privacyBtn", "contentRtf/contactUsBtn"}) {
            const Node* node = World::Instance().FindByTail(button);
            ASSERT_TRUE(node) << button;
            EXPECT_FALSE(box.Overlaps(RectUtility::ScreenRect(*node))) << button << " at sample " << sample;
        }
        EXPECT_GT(box.Center().y, lesson.y) << sample;
        EXPECT_LT(box.Center().y, lesson.y + lesson.height) << sample;
        EXPECT_NEAR(box.x, lesson.x + lesson.width, 32) << "the hand stands off its button at " << sample;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HomeLessonHint,
                         testing::Values(HomeHintCase{1920, "en_US"}, HomeHintCase{1440, "en_US"},
                                         HomeHintCase{1920, "ar"}, HomeHintCase{1440, "ar"}));

// On a 4:3 window what the steps put over the table keeps inside the window and clear of the panel
// and the seats: step 4's trump and rank-order pictures, the top seat's score, and step 12's box
// of scores.
TEST_F(LessonJourney, TheStepsPicturesKeepClearOfPanelAndSeatsOnANarrowWindow) {
    Launch(5, 1440, 1080);
    std::vector<int> checked;
    const auto rect = [this](const std::string& node) { return RectOf(node); };
    const auto apart = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
        return a[0] >= b[0] + b[2] || b[0] >= a[0] + a[2] || a[1] >= b[1] + b[3] || b[1] >= a[1] + a[3];
    };
    atNext = [&](int step) {
        if (step == 4) {
            checked.push_back(step);
            const auto trump = rect("RuleLesson/trump"), order = rect("cardRankSort"),
                       panel = rect("RuleLesson/panel");
            EXPECT_LE(trump[0] + trump[2], 1440);
            EXPECT_TRUE(apart(order, panel));
            EXPECT_TRUE(apart(order, trump));
        }
        if (step == 12) {
            checked.push_back(step);
            // The top seat's score stands right of it, clear of the lesson's panel.
            EXPECT_TRUE(apart(rect("RuleLesson/panel"), rect("opponentAvatar.1/soloPanel")));
            const auto box = rect("centerGroup");
            for (const char* seat : {"opponentAvatar.0", "opponentAvatar.2", "playerAvatar/soloPanel"})
                EXPECT_TRUE(apart(box, rect(seat))) << seat;
        }
    };
    PlayLesson(LessonMoves().size());
    EXPECT_EQ(checked, (std::vector<int>{4, 12}));
}

// A window narrowed while a step is on screen fits the step's panel to it at once, as a narrow
// window does from the start: it keeps clear of the top seat's picture.
TEST_F(LessonJourney, AStepsPanelFitsAWindowNarrowedUnderIt) {
    Launch(5, 1920, 1080);
    const auto rect = [this](const std::string& node) { return RectOf(node); };
    TapWhenAsked("NewGuideDialog/okBtn");
    ASSERT_TRUE(RunUntil([this] { return Lesson().curStep == 1 && NextOffered(); }, 20));
    ASSERT_TRUE(Run("resize 1440 1080")["ok"]);
    Run("wait 0.1");
    const auto panel = rect("RuleLesson/panel"), seat = rect("opponentAvatar.1");
    EXPECT_LE(panel[0] + panel[2], seat[0]);
    EXPECT_EQ(Lesson().curStep, 1);
}

// At the dealer's draw the pointer's words stand clear of every seat's picture and plate, the left
// seat's too, which a narrow window brings in towards the middle.
class LessonDraw : public LessonJourney, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(LessonDraw, ItsHintKeepsClearOfTheSeatsOnANarrowWindow) {
    Launch(GetParam(), 1440, 1080);
    PlayLesson(3);
    ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::Dealer); }));
    Run("wait 0.6");
    const Node* box = Pointer().guideTxtRtf.Get();
    ASSERT_TRUE(box && box->ActiveInHierarchy());
    const Rect words = RectUtility::ScreenRect(*box);
    for (Player seat : kSeats) {
        const TableAvatar* avatar = SingleGameScene::Instance()->Avatar(seat);
        ASSERT_TRUE(avatar);
        for (const Node* part : {avatar->guideAvatar.Get(), avatar->soloPanel.Get()}) {
            if (!part || !part->ActiveInHierarchy()) continue;
            const Rect r = RectUtility::ScreenRect(*part);
            EXPECT_FALSE(words.Overlaps(r))
                << "seat " << Index(seat) << " " << part->Name() << ": the words " << words.x << "+"
                << words.width << "," << words.y << "+" << words.height << " cover " << r.x << "+" << r.width
                << "," << r.y << "+" << r.height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LessonDraw, testing::Range<std::uint64_t>(1, 9));

// The first step brings the four seats in one by one; the three the narration calls opponents say so
// beneath their pictures, and the bots are the lesson's own three.
TEST_F(LessonJourney, TheFirstStepIntroducesThreeLabelledOpponents) {
    Launch(5);
    PlayLesson(1);
    ASSERT_TRUE(RunUntil([this] { return NextOffered(); }));
    EXPECT_EQ(Lesson().curStep, 1);
    EXPECT_EQ(TextsAt("playerType"), (std::vector<std::string>(3, "Opponent")));
    const std::array<std::string, 3> faces{"B8", "G48", "G30"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bot::Instance()[i].botAvatar, faces[i]) << "bot " << i;
    for (Player seat : kSeats) {
        const TableAvatar* panel = SingleGameScene::Instance()->Avatar(seat);
        ASSERT_TRUE(panel && panel->guideAvatar);
        const Node* picture = panel->guideAvatar->Find("picture");
        ASSERT_TRUE(picture && picture->ActiveInHierarchy()) << "seat " << Index(seat);
        EXPECT_TRUE(picture->GetComponent<Image>()->GetSprite().Valid());
        // The lesson's pose stands every seat a little above its place, the human's token on its own.
        const Vec2 raise = SeatRaise()[Index(seat)];
        EXPECT_NEAR(raise.x, 0, 0.01f) << "seat " << Index(seat);
        EXPECT_NEAR(raise.y, TablePointAnchor::kGuideSeatRaise, 0.01f) << "seat " << Index(seat);
    }
    const TableAvatar& human = *SingleGameScene::Instance()->Avatar(Player::Player);
    const Node* rest = human.GetNode().Find("playerDPos");
    ASSERT_TRUE(rest);
    EXPECT_NEAR(glm::distance(human.D->AnchoredPosition(), rest->AnchoredPosition()), 0, 0.01f);
    Run("tap guideNextBtnGO/nextRT/next");
    Run("wait 1");
    EXPECT_TRUE(TextsAt("playerType").empty());
}

// Skipped while the seats are being introduced, the lesson takes their labels with it.
TEST_F(LessonJourney, ASkipWhileTheSeatsAreIntroducedTakesTheirLabelsAway) {
    Launch(5);
    PlayLesson(1);
    ASSERT_TRUE(RunUntil([this] { return !TextsAt("playerType").empty(); }));
    EXPECT_TRUE(Run("tap skipTutorialBtn")["ok"]);
    PassTheLessonButtonPointer();
    ASSERT_TRUE(
        RunUntil([this] { return Match().gameStep != Game::GameStep::Begin && !Match().isGuideGame; }, 10));
    Run("wait 1");
    EXPECT_TRUE(TextsAt("playerType").empty());
}

TEST_F(LessonJourney, WatchingAgainStartsTheLessonFromItsFirstStep) {
    Launch(3);
    PlayLesson(LessonMoves().size());
    TapWhenAsked("GuideEndDialog/cancelBtn");
    // Until the first step fades the panel in, nothing of it shows: no empty panel, no 0/12.
    ASSERT_TRUE(RunUntil(
        [this] {
            EXPECT_TRUE(TextsAt("panel/nextStep").empty() || Lesson().curStep == 1)
                << "step " << Lesson().curStep;
            return Lesson().curStep == 1;
        },
        20));
    EXPECT_EQ(TextsAt("panel/nextStep"), (std::vector<std::string>{"1/12"}));
    ASSERT_TRUE(RunUntil([this] { return Lesson().curStep == 1 && NextOffered(); }, 20));
    EXPECT_TRUE(Match().isGuideGame);
    EXPECT_TRUE(Match().isTutorialDeal_2);
    EXPECT_TRUE(Run("get coin_count_long")["value"].is_null());
    // The second time round it plays through just the same.
    const auto moves = LessonMoves();
    for (std::size_t i = 1; i < moves.size() && !HasFailure(); ++i) moves[i]();
    TapWhenAsked("GuideEndDialog/okBtn");
    PassTheLessonButtonPointer();
    BidInOrdinaryMatch();
}

// The player's own seat opens no profile during the lesson, even while it waits for his card.
TEST_F(LessonJourney, TheOwnSeatOpensNoProfileWhileTheLessonWaitsForACard) {
    Launch(5);
    PlayLesson(9);
    ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::MinDefend); }));
    ASSERT_EQ(Match().gameStep, Game::GameStep::PlayCard);
    ASSERT_TRUE(Match().isGuideGame);
    // The lesson's seat shows its own picture in place of the player's, and that takes no tap.
    EXPECT_EQ(driver->Execute("tap playerAvatar/avatarImg")["ok"], false);
    driver->Execute("tap playerAvatar/guideAvatar");
    Run("wait 1");
    EXPECT_EQ(Dialogs().find("StatisticDialog"), std::string::npos);
    // The lesson goes on from where it waited.
    PlayWhenPointed(GuideType::MinDefend, 16);
    PressNext(9);
}

// Skip at a moment of the lesson (after that many of the player's moves), and a working match
// follows: the first skip shows the lesson button on the way.
class LessonSkip : public LessonJourney, public testing::WithParamInterface<std::size_t> {};

TEST_P(LessonSkip, LeavesAWorkingMatch) {
    Launch(11);
    PlayLesson(GetParam());
    ASSERT_FALSE(HasFailure());
    Run("wait 0.3");
    EXPECT_TRUE(Run("tap skipTutorialBtn")["ok"]);
    // The menu stands over the pointer's dimming while it is pointed into, then closes and goes back.
    Node* menuRoot = World::Instance().FindByTail("MenuCanvas");
    ASSERT_NE(menuRoot, nullptr);
    const Canvas& menuCanvas = *menuRoot->GetComponent<Canvas>();
    const MenuManager& menu = *menuRoot->GetComponentInChildren<MenuManager>(true);
    ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::Rewatch); }, 5));
    EXPECT_TRUE(menu.MenuShow() && menu.FromGame());
    EXPECT_EQ(menuCanvas.SortingLayer(), "Guidance");
    PassTheLessonButtonPointer();
    ASSERT_TRUE(
        RunUntil([this] { return Match().gameStep != Game::GameStep::Begin && !Match().isGuideGame; }, 10));
    EXPECT_FALSE(menu.MenuShow());
    EXPECT_EQ(menuCanvas.SortingLayer(), "UIAbove");
    EXPECT_EQ(Lesson().curStep, 0);
    EXPECT_FALSE(Lesson().HasPending());
    EXPECT_FALSE(Pointer().guideMinDefending || Pointer().guideSpadeAttacking);
    EXPECT_EQ(Run("get player_is_rookie")["value"], 0);
    EXPECT_EQ(Run("get coin_count_long")["value"], "400");
    // The ordinary pose stands the seats on their places.
    for (const Vec2& raise : SeatRaise()) EXPECT_NEAR(glm::length(raise), 0, 0.01f);
    // ...and the top seat's score back on its left.
    EXPECT_LT(SingleGameScene::Instance()->Avatar(Player::Opponent2)->soloPanel->LocalPosition().x, 0);
    BidInOrdinaryMatch();
}

// At the first step, at the dealer pointer, at the bid pointer, while the lesson waits for the
// human's club, in the half second after Next of the jump, at the spade pointer, at the last step.
INSTANTIATE_TEST_SUITE_P(Moments, LessonSkip, testing::Values(1u, 3u, 6u, 9u, 11u, 12u, 15u));

// A skip books the lesson's match as lost, and its round only when one is in play: not at the
// bid pointer, where the human is bidding.
struct SkipBooking {
    std::size_t moves;
    Game::GameStep step;
    bool roundBooked;
};

class LessonSkipBooking : public LessonJourney, public testing::WithParamInterface<SkipBooking> {};

TEST_P(LessonSkipBooking, BooksTheMatchAndOnlyARoundInPlay) {
    const SkipBooking& c = GetParam();
    Launch(11);
    PlayLesson(c.moves);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Match().gameStep, c.step);
    EXPECT_TRUE(Run("tap skipTutorialBtn")["ok"]);
    Run("wait 1");
    const json round = c.roundBooked ? json(1) : json(nullptr);
    EXPECT_EQ(Run("get round_count")["value"], round);
    EXPECT_EQ(Run("get round_lose_streak")["value"], round);
    EXPECT_EQ(Run("get game_count")["value"], 1);
    EXPECT_EQ(Run("get lose_streak")["value"], 1);
    const auto text = Files::ReadText(data / "Tessolt_Statistic");
    ASSERT_TRUE(text);
    const json file = json::parse(text->substr(text->find('{')), nullptr, false);
    EXPECT_EQ(file["roundCount"], c.roundBooked ? 1 : 0);
    EXPECT_EQ(file["gameCount"], 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, LessonSkipBooking,
                         testing::Values(SkipBooking{6, Game::GameStep::Bid, false},
                                         SkipBooking{9, Game::GameStep::PlayCard, true}));

}  // namespace
}  // namespace pk
