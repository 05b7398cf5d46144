/*
 * Adds a `lesson` command to the driver that builds a throwaway card table in a scene of its own
 * and runs one lesson step on it. The command clears away the home screen and open dialogs,
 * replaces the preview left by an earlier call, then ties table and lesson together in both
 * directions: the layer is built with the table, and the table is given the lesson afterwards. The
 * table answers from a fixed deal, and much of its interface is an empty or null answer. Game time
 * runs before the command replies, so the step has had seconds to play.
 */
#include "app/LessonPreview.h"

#include <memory>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/dialog/BaseDialog.h"
#include "home/HomeScene.h"
#include "model/Game.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "table_views/GameCard.h"
#include "table_views/GameCardLayout.h"
#include "tutorial/LessonLayer.h"
#include "tutorial/LessonTable.h"
#include "tutorial/PointerGuidance.h"
#include "tutorial/RuleLesson.h"
#include "tutorial/TutorialDeal.h"

namespace pk {

namespace {

// A table with the fixed deal in its hands and the lesson's bids; only the human's cards are shown,
// in a row along the bottom.
class PreviewTable : public LessonTable {
  public:
    // Every seat's cards go into the game, but views are built for the human's hand alone.
    // `views_` and `handCanvas_` are plain pointers into the scene given by `root`, so they hold
    // good only while that scene is loaded.
    explicit PreviewTable(Node& root) {
        Node& hand = root.AddChild("HandCanvas");
        hand.AddComponent<CanvasScaler>();
        hand.AddComponent<Canvas>().SetSortingLayer("Game");
        hand.SetAnchors({0, 0}, {1, 1});
        hand.SetOffsets({0, 0}, {0, 0});
        handCanvas_ = &hand;
        for (Player seat : kSeats)
            for (int id : TutorialDeal::BuildCardId(seat))
                Card::Make(id)->MoveTo(&game.playerCards[Index(seat)]);
        Game::SortOnHand(game.playerCards[Index(Player::Player)]);
        // The row starts six gaps left of the centre, at -624, so with a step of 104 the seventh
        // card stands at 0 and a thirteenth at 624. The hand is sorted beforehand because the
        // views are placed in its order.
        float x = -6 * kCardGap;
        for (const CardPtr& card : game.playerCards[Index(Player::Player)]) {
            GameCard& view = GameCardLayout::Build(hand);
            card->faceUp = true;
            view.Bind(card);
            view.UpdateSprite();
            view.Show(true);
            view.SetSize(kCard.x, kCard.y);
            view.SetPos({x, kHandY, 0});
            x += kCardGap;
            views_.push_back(&view);
        }
        game.bidValues = {1, 3, 3, 6};
        game.isGuideGame = true;
        game.isTutorialDeal_2 = true;
        game.gameStep = Game::GameStep::PlayCard;
        game.currentTurn = Player::Player;
    }
    Game* Match() override { return &game; }
    // A card held by another seat has no view here, so its id gives null, as an unknown id does.
    GameCard* GetGameCard(int id) override {
        for (GameCard* view : views_)
            if (view->card && view->card->Id() == id) return view;
        return nullptr;
    }
    const std::vector<GameCard*>& GameCards() override { return views_; }
    TableAvatar* SeatPanel(Player) override { return nullptr; }
    BidUI* Bids() override { return nullptr; }
    Scoreboard* Board() override { return nullptr; }
    Node* CardPanel() override { return nullptr; }
    Node* HandCardsRoot() override { return handCanvas_; }
    Vec3 SeatPosition(Player) override { return {}; }
    void ShowRuleGuide(const std::string& text, std::function<void()> nextAction,
                       std::function<void()> showComplete, bool pauseGame, bool backBlack,
                       bool eventBlock) override {
        if (lesson)
            lesson->PlayGuide(text, std::move(nextAction), std::move(showComplete), pauseGame, backBlack,
                              eventBlock);
    }
    void SetCanvasLayer(LessonCanvas, Player, const std::string&) override {}
    void EnablePlayableCards() override {}
    void DisableAllCards() override {}
    void UpdatePlayerCardLayout(bool) override {}
    void UpdatePlayerBidScore(Player) override {}
    void ClearAllD() override {}
    void SetMenuButtonInteractable(bool) override {}
    void HideGameAdBtn() override {}
    void ShowLessonButtons(bool) override {}
    void RoundOverClear() override {}
    void GameOverClear() override {}
    void TryPlayGame() override {}
    void NewLessonGame() override {}

    Game game;
    // Null until the command has built the lesson layer; a guide asked for before then is dropped
    // by `ShowRuleGuide`.
    RuleLesson* lesson = nullptr;

  private:
    static constexpr Vec2 kCard{160, 224};
    static constexpr float kCardGap = 104;
    static constexpr float kHandY = -400;
    Node* handCanvas_ = nullptr;
    std::vector<GameCard*> views_;
};

// Lives on after the command returns, because the lesson in the preview scene keeps playing
// against it.
std::unique_ptr<PreviewTable> previewTable;

}  // namespace

void LessonPreview::Register() {
    Driver::Register("lesson", [](Driver& driver, const std::vector<std::string>& words) {
        const bool end = words.size() == 2 && words[1] == "end";
        // `lesson 7` gives 7, while `end`, a missing word or text without leading digits gives 0;
        // the next check then refuses 0 unless `end` was asked for.
        const int step = words.size() == 2 && !end ? std::atoi(words[1].c_str()) : 0;
        if (!end && (step < 1 || step > RuleLesson::totalStep))
            return nlohmann::json{{"ok", false}, {"error", "usage: lesson 1..12|end"}};
        // The lesson plays at the table: the home screen and its dialogs step aside.
        if (HomeScene* home = HomeScene::Instance()) home->Hide();
        for (const std::string& name : BaseDialog::OpenedNames())
            if (BaseDialog* dialog = BaseDialog::OpenedByName(name)) dialog->Dismiss();
        driver.RunSeconds(0.5);
        // One preview at a time: the step shown before this one goes with its table.
        World& world = World::Instance();
        if (Scene* before = world.FindScene("LessonPreview")) {
            world.UnloadScene(*before);
            driver.RunFrames(1);
        }
        previewTable.reset();
        Scene& scene = world.CreateScene("LessonPreview");
        previewTable = std::make_unique<PreviewTable>(scene.AddRoot("Table"));
        const LessonLayer layer = LessonLayout::Build(scene.AddRoot("Lesson"), previewTable.get());
        RuleLesson& lesson = *layer.lesson;
        previewTable->lesson = &lesson;
        lesson.GuideReset();
        lesson.GuideStart();
        // The lesson is put one step back, so `lesson 5` sets 4 before showing step 5.
        lesson.curStep = end ? RuleLesson::totalStep : step - 1;
        if (end)
            lesson.OpenGuideEndDialog();
        else if (step == 7)
            lesson.GameRuleGuide7(nullptr);
        else
            lesson.ShowStep(step);
        driver.RunSeconds(step == 8 ? 12 : 8);
        return nlohmann::json{{"ok", true}, {"step", lesson.curStep}};
    });
}

}  // namespace pk
