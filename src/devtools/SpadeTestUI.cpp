/*
 * Runs the bots' overlay: it gathers the bid log, lists the bots' hands, marks a suggested card in
 * the human's hand and stops or restarts the game's clock. OnCreate registers it as the BotOverlay
 * and hooks up three buttons; while it is active, each GameStepChangeEvt rewrites the hand
 * listing. The bid log is kept in a string apart from the label, which gets it when the log is
 * opened.
 */
#include "devtools/SpadeTestUI.h"

#include "bots/AIManager.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameContext.h"
#include "model/Game.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "table_views/GameCard.h"
#include "table_views/ICardTableScene.h"

namespace pk {

namespace {

constexpr Player kBotSeats[] = {Player::Opponent1, Player::Opponent2, Player::Opponent3};

GameCard* ViewOf(const Card& card) {
    ICardTableScene* table = ICardTableScene::Instance();
    return table ? table->GetGameCard(card) : nullptr;
}

// Clears the hint marks of the human's hand.
void PlayerCardsAllHideHint(Game& game) {
    for (const CardPtr& card : game.playerCards[Index(Player::Player)])
        if (GameCard* view = ViewOf(*card)) view->SetHint(false);
}

}  // namespace

// The buttons have to be bound before this runs, as a null one is skipped and not tried again.
// openBidStrategy gets no handler here: DevPanelsLayout::Overlay adds it.
void SpadeTestUI::OnCreate() {
    instance_.Reset(this);
    BotOverlay::Register(this);
    bidStrategy_.clear();
    if (playerAISuggest) playerAISuggest->onClick.Add([this] { OpenAISuggestField(); });
    if (resume) resume->onClick.Add([this] { ResumeGame(); });
    if (pause) pause->onClick.Add([this] { PauseGame(); });
}

void SpadeTestUI::OnActivate() {
    // The flag pairs each AddListener with one RemoveListener, so that a repeated activation
    // doesn't list the hands twice per step.
    if (listening_) return;
    EventBusEx::Instance().AddListener<GameStepChangeEvt>(this, &SpadeTestUI::OnStep);
    listening_ = true;
}

void SpadeTestUI::OnDeactivate() {
    if (!listening_) return;
    EventBusEx::Instance().RemoveListener<GameStepChangeEvt>(this, &SpadeTestUI::OnStep);
    listening_ = false;
}

void SpadeTestUI::OnRemove() {
    // An overlay registered later must stay, so just this one's own entry is cleared.
    if (BotOverlay::Registered() == this) BotOverlay::Register(nullptr);
}

void SpadeTestUI::AddBidStrategyLog(const std::string& log) {
    bidStrategy_ += log;
    bidStrategy_ += '\n';
}

void SpadeTestUI::Clear() {
    bidStrategy_.clear();
    if (field) field->SetText("");
}

void SpadeTestUI::SetOverlayActive(bool active) {
    GetNode().SetActive(active);
}

void SpadeTestUI::OpenBidStrategyField() {
    if (isOpen_) {
        if (fieldGO) fieldGO->SetActive(false);
        isOpen_ = false;
        return;
    }
    isOpen_ = true;
    // The label takes the log as it stands now; lines added while the box is open show after it is
    // closed and opened again.
    if (field) field->SetText(bidStrategy_);
    if (fieldGO) fieldGO->SetActive(true);
}

void SpadeTestUI::OpenAISuggestField() {
    Game* game = Game::Instance();
    AIManager* ai = AIManager::Instance();
    if (!game || !ai || game->gameStep != Game::GameStep::PlayCard || game->currentTurn != Player::Player)
        return;
    ai->Step(Player::Player, [this](const CardPtr& card) { MarkHint(card); });
}

void SpadeTestUI::MarkHint(const CardPtr& card) {
    Game* game = Game::Instance();
    // Old marks are cleared even when `card` is null, so a request without a suggestion leaves
    // none standing.
    if (game) PlayerCardsAllHideHint(*game);
    GameCard* view = card ? ViewOf(*card) : nullptr;
    if (!view) return;
    view->SetHint(true);
    // Each request unmarks its own card when its time is up, also after a later request.
    Routines::CallAfter(GetLifetime(), kHintSeconds, [card = Weak<GameCard>(view)] {
        if (card) card->SetHint(false);
    });
}

void SpadeTestUI::ResumeGame() {
    GameContext::SetGameSpeed(1);
}

void SpadeTestUI::PauseGame() {
    GameContext::SetGameSpeed(0);
}

std::string SpadeTestUI::HandListing(Game& game) {
    std::string text;
    for (Player seat : kBotSeats) {
        PlayerCards& cards = game.allPlayerCards->GetPlayerCards(seat);
        cards.Reset();
        text += PlayerName(seat);
        text += ": ";
        for (Suit suit : kSuits) {
            if (cards.GetAvailableNums(suit) <= 0) continue;
            for (const CardPtr& card : cards.cards[Index(suit)]) text += card->ToString() + ", ";
        }
        text += '\n';
    }
    return text;
}

void SpadeTestUI::OnStep(const GameStepChangeEvt&) {
    Game* game = Game::Instance();
    if (!game || !playerCards) return;
    playerCards->SetText(HandListing(*game));
}

}  // namespace pk
