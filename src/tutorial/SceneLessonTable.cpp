#include "tutorial/SceneLessonTable.h"

#include "model/Game.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TutorialHooks.h"
#include "table_views/BidUI.h"
#include "table_views/GameLayoutResolve.h"
#include "table_views/TableAvatar.h"

namespace pk {

namespace {

// A part of the table's display lifted above the lesson's backdrop sorts on a canvas of its own;
// put back, it sorts with the display again.
void Lift(Node* node, const std::string& layer, int order) {
    if (!node) return;
    Canvas* canvas = node->GetComponent<Canvas>();
    if (!canvas) {
        canvas = &node->AddComponent<Canvas>();
        canvas->overrideSorting = true;
    }
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
    canvas->SetEnabled(true);
}

void Lower(Node* node) {
    if (!node) return;
    if (Canvas* canvas = node->GetComponent<Canvas>()) canvas->SetEnabled(false);
}

// The table's own canvases keep their place in the table and change only their layer.
void SetLayer(Node* node, const std::string& layer) {
    if (!node) return;
    if (Canvas* canvas = node->GetComponent<Canvas>()) canvas->SetSortingLayer(layer);
}

constexpr int kLiftedOrder = 20;
// The bid panel stays lifted in every match: on the layer above the lesson's, but under the side
// menu and the dialogs, which share that layer from order 0 on.
constexpr int kBidPanelOrder = -1;

}  // namespace

SceneLessonTable::SceneLessonTable(SingleGameScene& scene) : scene_(scene) {}

void SceneLessonTable::LiftControls(int skipOrder) {
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (!ui) return;
    if (ui->bidUI) Lift(&ui->bidUI->GetNode(), "UIAbove", kBidPanelOrder);
    if (ui->skipTutorialBtn) Lift(&ui->skipTutorialBtn->GetNode(), "Guidance", skipOrder);
}

Game* SceneLessonTable::Match() {
    return scene_.game;
}

GameCard* SceneLessonTable::GetGameCard(int cardId) {
    return scene_.GetGameCardById(cardId);
}

const std::vector<GameCard*>& SceneLessonTable::GameCards() {
    return scene_.gameCards;
}

TableAvatar* SceneLessonTable::SeatPanel(Player seat) {
    return scene_.Avatar(seat);
}

BidUI* SceneLessonTable::Bids() {
    return scene_.singleGameSceneUI ? scene_.singleGameSceneUI->bidUI : nullptr;
}

Scoreboard* SceneLessonTable::Board() {
    return scene_.singleGameSceneUI ? scene_.singleGameSceneUI->scoreboard : nullptr;
}

Node* SceneLessonTable::CardPanel() {
    return scene_.cardPanel.Get();
}

Node* SceneLessonTable::HandCardsRoot() {
    return scene_.onHandCardsCanvas.Get();
}

Vec3 SceneLessonTable::SeatPosition(Player seat) {
    return scene_.layoutResolve ? scene_.layoutResolve->GetPlayerPos(seat) : Vec3{};
}

void SceneLessonTable::ShowRuleGuide(const std::string& text, std::function<void()> nextAction,
                                     std::function<void()> showComplete, bool pauseGame, bool backBlack,
                                     bool eventBlock) {
    scene_.Tutorial().ShowRuleGuide(text, std::move(nextAction), std::move(showComplete), pauseGame,
                                    backBlack, eventBlock);
}

// A seat's panel carries its score panel, so both of its canvases are the panel's.
void SceneLessonTable::SetCanvasLayer(LessonCanvas canvas, Player seat, const std::string& layer) {
    switch (canvas) {
        case LessonCanvas::Seat:
        case LessonCanvas::SeatTablePanel: {
            Node* panel = scene_.playerAvatarCanvas[Index(seat)].Get();
            if (layer == "Game")
                Lower(panel);
            else
                Lift(panel, layer, kLiftedOrder);
            break;
        }
        case LessonCanvas::TableCards:
            SetLayer(scene_.onTableCardsCanvas.Get(), layer);
            break;
        case LessonCanvas::HandCards:
            SetLayer(scene_.onHandCardsCanvas.Get(), layer);
            break;
    }
}

// The lesson opens the human's turn itself where it asks for a pointed card.
void SceneLessonTable::EnablePlayableCards() {
    scene_.Hand().OpenTurn();
    scene_.Hand().EnablePlayableCards();
}

void SceneLessonTable::DisableAllCards() {
    scene_.Hand().DisableAllCards();
}

void SceneLessonTable::UpdatePlayerCardLayout(bool atOnce) {
    scene_.Hand().UpdatePlayerCardLayout(nullptr, atOnce, false);
}

void SceneLessonTable::UpdatePlayerBidScore(Player seat) {
    scene_.UpdatePlayerBidScore(seat);
}

void SceneLessonTable::ClearAllD() {
    scene_.ClearAllD();
}

void SceneLessonTable::SetMenuButtonInteractable(bool on) {
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI; ui && ui->menuBtn) ui->menuBtn->SetInteractable(on);
}

void SceneLessonTable::HideGameAdBtn() {
    if (scene_.singleGameSceneUI) scene_.singleGameSceneUI->HideGameAdBtn();
}

void SceneLessonTable::ShowLessonButtons(bool show) {
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (!ui) return;
    if (ui->skipTutorialBtn) ui->skipTutorialBtn->GetNode().SetActive(show);
    if (ui->guideNextBtnGO) ui->guideNextBtnGO->SetActive(show);
}

void SceneLessonTable::RoundOverClear() {
    scene_.RoundOverClear();
}

void SceneLessonTable::GameOverClear() {
    scene_.GameOverClear();
}

void SceneLessonTable::TryPlayGame() {
    scene_.TryPlayGame();
}

void SceneLessonTable::NewLessonGame() {
    scene_.NewGame(Game::GameMode::SOLO, Game::NorvaneMode::Round5, 100, 200, 1, 1, true, false);
}

}  // namespace pk
