/*
 * Brings a match from its request to a running round, by three entries: a new game, a test game
 * with fixed cards and a saved game. Each claims isInGame, clears the table, resets the model and
 * then waits for the table to take its pose; the rest runs as a continuation, because the card
 * layout is resolved only after that. The continuation binds the bots, fills the UI and hands the
 * round to the model or lays out the saved one. The methods at the end serve the round's flow and
 * mainly pass requests on to the scene's parts.
 */
#include "table_scene/MatchStart.h"

#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "bots/BotOverlay.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/sound/GameAudios.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "platform/async/Routines.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/RoundScoring.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableDeal.h"
#include "table_scene/TableRoles.h"
#include "table_scene/TutorialHooks.h"
#include "table_views/BidUI.h"
#include "table_views/CardLook.h"
#include "table_views/CountDownView.h"
#include "table_views/FirstCardPanel.h"
#include "table_views/GameCard.h"
#include "table_views/NoteBoard.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAvatar.h"
#include "table_views/TablePointAnchor.h"

namespace pk {
namespace {

constexpr const char* kGameStartTime = "Norvane.GameStartTime";
constexpr const char* kBetReason = "match bet";

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// token is checked after the wait, so a match cancelled while the table was still moving never
// runs its continuation. Without an anchor there is nothing to wait for.
Task PoseThen(TablePointAnchor* anchor, bool direct, MatchToken token, std::function<void()> then) {
    if (anchor) co_await anchor->ResizeTable(direct);
    if (!token.IsCancelled()) then();
}

// The bots' developer overlay, which only a developer build puts on the table; it shows in test
// mode.
bool TestMode() {
    const GameContext* context = GameContext::Instance();
    return context && context->isTest;
}
void ShowBotOverlay(bool show) {
    if (BotOverlay* overlay = BotOverlay::Registered()) overlay->SetOverlayActive(show);
}
void ClearBotOverlay() {
    if (BotOverlay* overlay = BotOverlay::Registered()) overlay->Clear();
}

void PutOnGameLayer(Node* node) {
    if (!node) return;
    if (Canvas* canvas = node->GetComponent<Canvas>()) canvas->SetSortingLayer("Game");
}

}  // namespace

// Takes the cancel token the game holds at this moment, so callers reset the model with
// game.NewGame() first.
void MatchStart::PoseTable(bool direct, std::function<void()> then) {
    Routines::Start(
        scene_, PoseThen(scene_.tablePointAnchor.Get(), direct, scene_.game->CancelToken(), std::move(then)));
}

void MatchStart::NewGame(Game::GameMode gameMode, Game::NorvaneMode norvaneMode, int bet, int targetPoint,
                         int unlockLevel, int maxMultiple, bool isGuideGame, bool resizeTableDirect) {
    // An ordinary start is ignored while a match is running. A lesson is let through and clears
    // that match two lines below.
    if (scene_.isInGame && !isGuideGame) return;
    Game& game = *scene_.game;
    if (scene_.isInGame) scene_.ClearMatch();
    scene_.isInGame = true;
    log::Info("New Game!!!");
    PersistenceData::SetFloat(kGameStartTime, static_cast<float>(Time::RealTime()));
    PersistenceData::Save();
    NewGameReset();
    game.NewGame();
    // The settings are written after game.NewGame(), so that they stand whatever the reset clears.
    // UpdateRound below already reads the game with them in place.
    game.gameMode = gameMode;
    game.norvaneMode = norvaneMode;
    game.bet = bet;
    game.targetPoint = targetPoint;
    game.unlockLevel = unlockLevel;
    game.maxMultiple = maxMultiple;
    game.isGuideGame = isGuideGame;
    ShowBotOverlay(TestMode() && !isGuideGame);
    if (scene_.singleGameSceneUI) scene_.singleGameSceneUI->UpdateRound(game);
    PoseTable(resizeTableDirect, [this, isGuideGame] { ContinueNewGame(isGuideGame); });
}

void MatchStart::ContinueNewGame(bool isGuideGame) {
    Game& game = *scene_.game;
    // Comes first after the pose, so that whatever places cards later finds a layout made for the
    // table as it now stands.
    scene_.Hand().ResolveLayout();
    if (isGuideGame) {
        // The lesson's bots are set up before BindBots starts them on the match. The scoreboard
        // that NewGameReset has just switched on is hidden again.
        for (Bot& bot : *scene_.bots) bot.RandomBot();
        if (scene_.singleGameSceneUI && scene_.singleGameSceneUI->scoreboard)
            SingleGameScene::SafeActive(&scene_.singleGameSceneUI->scoreboard->GetNode(), false);
    }
    BindBots();
    // A lesson costs no bet and so leaves no owed record either.
    if (!isGuideGame) TakeBet();
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI) ui->InitUI(scene_, game);
    if (FirstCardPanel* panel = scene_.firstCardPanel.Get()) panel->NewGame(game.gameMode);
    if (AIManager* manager = AIManager::Instance()) manager->UpdateGameMode();
    BeforeNewRound();
}

// Every start binds the bots to the match and marks the felt with the match's game mode.
void MatchStart::BindBots() {
    for (Bot& bot : *scene_.bots) bot.NewGame(*scene_.game);
    const auto mode = static_cast<std::size_t>(scene_.game->gameMode);
    // A mode without a sprite of its own leaves the logo as it was.
    if (Image* logo = scene_.tableLogo.Get(); logo && mode < scene_.LogoSprites.size())
        logo->SetSprite(scene_.LogoSprites[mode]);
}

// The bet leaves the balance at once (never below 0) and is owed back, by its own record, until
// the match is saved.
void MatchStart::TakeBet() {
    // What is owed is what was really taken, not the bet. With 1000 coins and a bet of 200, left
    // is 800 and 200 are owed; with 300 coins and a bet of 500, left is 0, the balance ends at 0
    // and 300 are owed.
    GameData& data = GameData::Instance();
    const std::int64_t balance = data.CoinCount();
    const std::int64_t left = std::max<std::int64_t>(0, balance - scene_.game->bet);
    data.SetCoinCount(balance - scene_.game->bet);
    if (balance - scene_.game->bet <= 0) data.SetCoinCount(0);
    betOwed_ = data.OweCoins(balance - left, kBetReason);
    // Saved last, with the lowered balance and the owed record both in place; a balance saved
    // without the record would lose the bet if the match were never saved.
    data.Save();
}

void MatchStart::MatchSaved() {
    // 0 means that no bet is owed. It is set back to 0 below, so a second save of the same match
    // drops nothing more.
    if (betOwed_ == 0) return;
    GameData::Instance().DropOwedCoins(betOwed_);
    betOwed_ = 0;
}

void MatchStart::ReplayGame() {
    const Game& game = *scene_.game;
    // The arguments are passed by value, so the reset inside NewGame cannot change them before
    // they are written back. As an ordinary game, the replay starts only once the finished match
    // has given up isInGame.
    NewGame(game.gameMode, game.norvaneMode, game.bet, game.targetPoint, game.unlockLevel, game.maxMultiple,
            false, false);
}

// Takes back what the match before may have left on screen: bid panel, hints, raised canvases,
// seat lights and notes. It runs before the model's reset at every entry and must cope with a
// scene that has no UI.
void MatchStart::NewGameReset() {
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (ui && ui->bidUI) SingleGameScene::SafeActive(&ui->bidUI->GetNode(), false);
    scene_.AllCardsHideHint();
    scene_.AllCardsHideSuit();
    scene_.AllCardsShowCG();
    for (auto& canvas : scene_.playerAvatarCanvas) PutOnGameLayer(canvas.Get());
    PutOnGameLayer(scene_.onTableCardsCanvas.Get());
    PutOnGameLayer(scene_.onHandCardsCanvas.Get());
    for (Player seat : kSeats)
        if (TableAvatar* avatar = scene_.Avatar(seat)) avatar->UpdateLight(false);
    if (ui && ui->scoreboard) SingleGameScene::SafeActive(&ui->scoreboard->GetNode(), true);
    // The record of the match before would stand over the dealer draw until the first deal.
    if (NoteBoard* board = ui ? ui->noteBoard : nullptr; board && board->GetNode().ActiveSelf())
        board->Hide();
}

void MatchStart::BeforeNewRound() {
    Game& game = *scene_.game;
    // Both lesson flags are cleared before the round starts, since DisplayGame chooses the buttons
    // by them.
    game.isTutorialDeal_1 = false;
    game.isTutorialDeal_2 = false;
    for (auto& canvas : scene_.playerAvatarCanvas) PutOnGameLayer(canvas.Get());
    NewRound();
}

void MatchStart::NewRound() {
    Game& game = *scene_.game;
    // The selected card is shared by all card views; without the reset, a card picked in the last
    // round would still count as selected in this one.
    GameCard::selecting.Reset();
    if (GameGuidance* guidance = GameGuidance::Registered()) guidance->NewRound(game);
    ClearBotOverlay();
    HideTurnTimer();
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI) ui->StartRepeatingRewardAD();
    scene_.Tutorial().HideNotGuideElement();
    UpdateAllBidScores();
    // The model goes last: the overlay, the timer and the lesson's elements are cleared and the
    // bids redrawn before it starts the round.
    game.NewRound();
}

void MatchStart::UpdateAllBidScores() {
    for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player})
        scene_.UpdatePlayerBidScore(seat);
}

void MatchStart::HideTurnTimer() {
    if (CountDownView* timer = scene_.CountDown()) {
        timer->Reset();
        SingleGameScene::SafeActive(&timer->GetNode(), false);
    }
}

void MatchStart::AfterGameNewRound() {
    // The bots start the round before any card is shown. DisplayGame then has to precede the
    // animation, which deals the views that it maps and lays out.
    for (Bot& bot : *scene_.bots) bot.NewRound();
    DisplayGame();
    scene_.DealPart().DealAnimation();
}

void MatchStart::DisplayGame() {
    Game& game = *scene_.game;
    scene_.DealPart().MapCardAndGameCard();
    scene_.DealPart().InitCardsLayout();
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (!ui) return;
    ui->UpdateRound(game);
    // In a lesson deal the skip and next buttons take the place of undo; otherwise it is the other
    // way round.
    const bool tutorialDeal = game.isTutorialDeal_1 || game.isTutorialDeal_2;
    SingleGameScene::SafeActive(ui->undoBtnGO, !tutorialDeal);
    if (ui->skipTutorialBtn) SingleGameScene::SafeActive(&ui->skipTutorialBtn->GetNode(), tutorialDeal);
    SingleGameScene::SafeActive(ui->guideNextBtnGO, tutorialDeal);
    // The menu is locked in the second lesson deal only; the first leaves it usable.
    if (ui->menuBtn) ui->menuBtn->SetInteractable(!game.isTutorialDeal_2);
    ui->UpdateUndoBtnInteractable(game.CanUndo());
    if (ui->noteBoard) ui->noteBoard->Hide();
}

// Unlike NewGame, it does not ask whether a match is running, and it neither takes a bet nor
// records a start time. It is always a solo game without a lesson.
void MatchStart::NewTestGame(Game::NorvaneMode norvaneMode, int targetPoint,
                             const std::array<int, 52>& cards) {
    Game& game = *scene_.game;
    scene_.isInGame = true;
    NewGameReset();
    game.NewGame();
    game.gameMode = Game::GameMode::SOLO;
    game.norvaneMode = norvaneMode;
    game.targetPoint = targetPoint;
    game.bet = 0;
    game.unlockLevel = 0;
    game.maxMultiple = 0;
    game.isGuideGame = false;
    ClearBotOverlay();
    ShowBotOverlay(TestMode());
    // The 52 cards are copied into the continuation, because the caller's array may be gone by the
    // time the table has its pose.
    PoseTable(true, [this, cards] {
        Game& g = *scene_.game;
        scene_.Hand().ResolveLayout();
        BindBots();
        if (SingleGameSceneUI* ui = scene_.singleGameSceneUI) ui->InitUI(scene_, g);
        scene_.Tutorial().HideNotGuideElement();
        UpdateAllBidScores();
        if (FirstCardPanel* panel = scene_.firstCardPanel.Get()) panel->NewGame(g.gameMode);
        if (AIManager* manager = AIManager::Instance()) manager->UpdateGameMode();
        g.isTutorialDeal_1 = false;
        g.isTutorialDeal_2 = false;
        HideTurnTimer();
        // The round is opened on the model directly, not through this class's NewRound, because
        // the fixed cards have to be handed over. Clearing and preparing come before the deal.
        g.NewRoundClear();
        g.BeforeNewRound();
        g.NewRound(cards);
    });
}

// ---- resume

void MatchStart::LoadGame() {
    if (scene_.isInGame) return;
    Game& game = *scene_.game;
    scene_.isInGame = true;
    NewGameReset();
    // The model is reset before the record is read, so that the saved values land on an empty
    // match and not on remains of the last one.
    game.NewGame();
    game.currentTurn = Player::Player;
    game.ResetCardOfSuitOnHand();
    if (TestMode()) ShowBotOverlay(true);
    if (!GameRecord::LoadGame()) {
        log::Warn("[Resume] the saved match could not be read");
        // The claim is given back before leaving; otherwise the next NewGame or LoadGame would
        // return at its first line.
        scene_.isInGame = false;
        scene_.TryExitGame();
        return;
    }
    PoseTable(true, [this] { ContinueLoadGame(); });
}

// Follows the path of a new game, but without TakeBet: a resumed match is not charged a second
// time.
void MatchStart::ContinueLoadGame() {
    Game& game = *scene_.game;
    scene_.Hand().ResolveLayout();
    // The bots are bound and the tree loaded on every resume, also at a round's end.
    BindBots();
    if (AIManager* manager = AIManager::Instance()) manager->UpdateGameMode();
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI) {
        ui->InitUI(scene_, game);
        ui->StartRepeatingRewardAD();
    }
    scene_.Tutorial().HideNotGuideElement();
    UpdateAllBidScores();
    game.BeforeNewRound();
    // A match saved at a round's end has no hands to lay out, so it goes on to the result or the
    // next round instead.
    if (game.gameStep == Game::GameStep::Finish)
        ResumeAtFinish();
    else
        ResumeInRound();
}

void MatchStart::ResumeAtFinish() {
    // Sorted before the end check and the result dialog, so that both work on ranked scores.
    ScoreManager::Instance().SortScore();
    if (scene_.Scoring().CheckGameEnd()) {
        scene_.Scoring().ShowFinishDialog(false);
        scene_.RoundOverClear();
        return;
    }
    scene_.RoundOverClear();
    // The match goes on as if the player had pressed the button for the next round.
    scene_.Scoring().OnNextGameBtnClick();
    for (Player seat : kSeats) scene_.UpdatePlayerBidScore(seat);
}

void MatchStart::ResumeInRound() {
    Game& game = *scene_.game;
    // The hands are sorted before DisplayGame maps and lays out the cards, so that the views
    // follow the sorted order.
    for (auto& hand : game.playerCards) Game::SortCard(hand);
    game.allPlayerCards->Init();
    if (FirstCardPanel* panel = scene_.firstCardPanel.Get()) panel->NewGame(game.gameMode);
    DisplayGame();
    scene_.ClearAllD();
    scene_.ShowD(game.currentDealer);
    PlaceResumedCards();
    UpdateAllBidScores();
    // The step is raised only when the cards have been opened, so that play does not go on over a
    // table still being shown.
    scene_.DealPart().PlayOpenCards([this] { scene_.RaiseStep(); });
}

// The bots' hands and the collected tricks stacked at the seats, face down and hidden; the trick
// on the table with its best card bright.
void MatchStart::PlaceResumedCards() {
    Game& game = *scene_.game;
    const GameLayoutResolve& layout = *scene_.layoutResolve;
    for (int seat = 0; seat < 3; ++seat) {
        const auto& hand = game.playerCards[seat];
        for (std::size_t i = 0; i < hand.size(); ++i) {
            GameCard* view = scene_.GetGameCard(*hand[i]);
            if (!view) continue;
            // The place depends on the size of the hand as well as on the index, so a hand saved
            // halfway through a round is spaced for the cards it still has.
            view->SetPos(
                layout.GetOpponentCardPos(static_cast<int>(i), static_cast<int>(hand.size()), Seat(seat)));
            view->SetScale(Vec3(CardLook::kOpponentScale));
            view->SetDisableCard(false);
            view->Show(false);
        }
    }
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    for (int seat = 0; seat < 4; ++seat) {
        const CardPtr& card = game.trickCards[seat];
        if (!card) continue;
        GameCard* view = scene_.GetGameCard(*card);
        if (!view) continue;
        view->discard = true;
        view->UpdateSprite();
        if (ui && ui->wasteBgRtf[seat]) view->SetPos(ui->wasteBgRtf[seat]->LocalPosition());
        const Vec3 tilt = CardLook::TableRotation();
        view->SetRotation(tilt.x, tilt.y, tilt.z);
        view->Show(true);
        if (seat == Index(Player::Opponent1)) view->SetHint(true);
        // Every trick card but the best is marked as beaten. With no best card recorded, all of
        // them are.
        if (!game.trickBiggestCard || game.trickBiggestCard->Id() != card->Id()) view->SetIsBiggest(false);
    }
    // A stack can be read only by popping it, so the loop empties a copy; the game's own history
    // stays whole.
    for (auto copy = game.opHistory; !copy.empty(); copy.pop()) {
        const CardTransform& record = copy.top();
        GameCard* view = scene_.GetGameCardById(record.id);
        if (!view) continue;
        view->discard = true;
        view->SetPos(layout.GetPlayerPos(Seat(record.to.player)));
        view->SetScale(Vec3(CardLook::kOpponentScale));
        view->Show(false);
    }
}

// ---- the round's flow

bool MatchStart::IsShowing() const {
    return scene_.Showing();
}

void MatchStart::ShowAllAvatars() {
    for (Player seat : kSeats)
        if (TableAvatar* avatar = scene_.Avatar(seat)) avatar->Show();
}

void MatchStart::ResetTable() {
    for (GameCard* view : scene_.gameCards) {
        view->ShowShadow(false);
        view->SetFrontHint(false);
        view->SetDisableCard(false);
        // A view may hang under another node by the end of a round; the next deal expects them all
        // on the card panel.
        if (Node* panel = scene_.cardPanel.Get()) view->GetNode().SetParent(panel, false);
    }
    scene_.ClearAllD();
}

void MatchStart::ShowDealerToken(Player dealer) {
    scene_.ShowD(dealer);
}

void MatchStart::UpdateBidScore(Player seat) {
    scene_.UpdatePlayerBidScore(seat);
}

void MatchStart::SortPlayerHand(std::function<void()> done) {
    // This call and OpenPlayerCards hand `done` on to the part that does the work, so the flow
    // continues when that part calls it, not when this returns.
    scene_.Hand().SortPlayerCard(std::move(done));
}

void MatchStart::OpenPlayerCards(std::function<void()> done) {
    scene_.DealPart().OpenCards(std::move(done));
}

void MatchStart::ShowTablePanels() {
    for (Player seat : kSeats)
        if (TableAvatar* avatar = scene_.Avatar(seat)) avatar->ShowTablePalel(true);
}

void MatchStart::DisableAllCards() {
    scene_.Hand().DisableAllCards();
}

void MatchStart::RestoreTurnTimeout() {
    // Assigning replaces any handler set before, so a timeout leads to the player's hand again.
    // The handler holds a bare this and must not outlive the object.
    if (CountDownView* timer = scene_.CountDown()) timer->onOverTime = [this] { scene_.Hand().OnOverTime(); };
}

void MatchStart::PlaySound(const std::string& clip, float volume) {
    // One clip is asked for by a plain key and mapped to its sound file here; any other name is
    // played as given.
    GameAudios::Play(clip == "cards_turn_up" ? "牌背统一翻到牌面.mp3" : clip, volume);
}

}  // namespace pk
