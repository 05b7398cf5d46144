// A new player meets the lesson: the offer, the twelve steps played by taps, its last question and
// the first paid match; watching it again; and skipping it at any moment.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/BootFixture.h"
#include "app/drive/Driver.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "table_scene/TableRoles.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"

namespace pk {
namespace {

using nlohmann::json;

class LessonJourney : public test::BootTest {
  protected:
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
        EXPECT_TRUE(Run("tap " + node)["ok"]) << node << Run("screen")["controls"].dump();
    }
    // Plays a hand card as a finger does: up from its middle, past the play line.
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
        Run("wait 0.5");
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
            EXPECT_TRUE(Run(fmt::format("drag {} {} {} {}", x, y, x, y - 260))["ok"]);
            return;
        }
        ADD_FAILURE() << "no reachable " << name;
    }

    // From the offer through the twelve steps to the last question.
    void PlayLessonToItsQuestion() {
        TapWhenAsked("NewGuideDialog/okBtn");
        PressNext(1);
        PressNext(2);
        TapWhenPointed(GuideType::Dealer, "card.40");
        PressNext(3);
        PressNext(4);
        TapWhenPointed(GuideType::SelectBid, "scores/bid6");
        TapWhenPointed(GuideType::ConfirmBid, "bidUI/confirm");
        PressNext(7);
        PlayWhenPointed(GuideType::MinDefend, 16);
        PressNext(9);
        ASSERT_TRUE(RunUntil([this] { return Match().gainValues == std::array<int, 4>{0, 2, 0, 2}; }, 10));
        PlayWhenPointed(GuideType::SpadeAttack, 43);
        PressNext(10);
        PressNext(11);
        PressNext(12);
        ASSERT_TRUE(RunUntil(
            [this] { return Run("screen")["dialogs"].dump().find("GuideEndDialog") != std::string::npos; },
            10));
    }
    void TapWhenAsked(const std::string& node) {
        ASSERT_TRUE(Run("until " + node + " 30")["ok"]) << node;
        Run("wait 0.8");
        EXPECT_TRUE(Run("tap " + node)["ok"]) << node;
    }
};

TEST_F(LessonJourney, ANewPlayerLearnsTheRulesByTapsAndGoesOnToAPaidMatch) {
    Launch();
    PlayLessonToItsQuestion();
    EXPECT_TRUE(Run("get coin_count_long")["value"].is_null());  // the lesson took no bet
    TapWhenAsked("GuideEndDialog/okBtn");
    // The first time, the pointer shows where the lesson waits; a tap on the dim goes on.
    ASSERT_TRUE(RunUntil([this] { return PointerOn(GuideType::Rewatch); }, 5));
    EXPECT_TRUE(Run("tap 200 540")["ok"]);
    ASSERT_TRUE(
        RunUntil([this] { return Match().gameStep != Game::GameStep::Begin && !Match().isGuideGame; }, 10));
    EXPECT_EQ(Run("get coin_count_long")["value"], "400");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Run("get player_is_rookie")["value"], 0);
    BidInOrdinaryMatch();
    EXPECT_FALSE(Match().isTutorialDeal_2);
}

}  // namespace
}  // namespace pk
