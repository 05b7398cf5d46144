/*
 * Puts the table into service, takes it out again, and keeps the helpers its parts share. Creation
 * builds the match model and a pool of hidden card views, then registers the parts with the model,
 * the bots and the event bus; removal withdraws those registrations. In between, calls from other
 * screens pass straight to the part that does the work, and the parts come back here for views,
 * seat panels, the timer and hints. Ending a match stops motion first and clears the model second,
 * and waits carry a match token so that work queued for an ended match is dropped.
 */
#include "table_scene/SingleGameScene.h"

#include "bots/Bot.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/sound/GameAudios.h"
#include "model/GameRecord.h"
#include "model/ScoreManager.h"
#include "platform/async/Routines.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table_scene/DealerDrawView.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/MatchStart.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/RoundScoring.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableDeal.h"
#include "table_scene/TableRoles.h"
#include "table_scene/TableSteps.h"
#include "table_scene/TutorialHooks.h"
#include "table_scene/UndoBoost.h"
#include "table_views/BidUI.h"
#include "table_views/BidUILayout.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/GameCardLayout.h"
#include "table_views/GameHint.h"
#include "table_views/NoteBoard.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAudio.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {
// Both times are in seconds: how long a hint is shown, and how long the idle clock runs before one
// appears.
constexpr float kHintSeconds = 2;
constexpr float kIdleHintSeconds = 10;
// The gap and the inset are in the hint's own layout units; where screen pixels are compared, the
// gap is multiplied by the scale first.
constexpr float kHintGap = 16;
constexpr float kHintInset = 24;
}  // namespace

// Each part receives a reference to a scene still under construction, and game stays null until
// OnCreate. A part's constructor may therefore keep the reference but must not reach for the match
// through it.
SingleGameScene::SingleGameScene()
    : steps_(std::make_unique<TableSteps>(*this)),
      start_(std::make_unique<MatchStart>(*this)),
      deal_(std::make_unique<TableDeal>(*this)),
      hand_(std::make_unique<PlayerHand>(*this)),
      scoring_(std::make_unique<RoundScoring>(*this)),
      undo_(std::make_unique<UndoBoost>(*this)),
      tutorial_(std::make_unique<TutorialHooks>(*this)),
      draw_(std::make_unique<DealerDrawView>(*this)) {}

// After a normal OnRemove both tests fail and nothing happens here. They matter when the object is
// destroyed while still registered, which would leave the static pointers dangling.
SingleGameScene::~SingleGameScene() {
    if (instance_ == this) instance_ = nullptr;
    if (ICardTableScene::Instance() == this) ICardTableScene::SetInstance(nullptr);
}

void SingleGameScene::OnCreate() {
    instance_ = this;
    ICardTableScene::SetInstance(this);
    owned_ = std::make_unique<Game>();
    // The raw pointer is what the parts use; owned_ keeps the model alive. It is declared before
    // the parts, so they are destroyed first and the model outlasts them.
    game = owned_.get();
    if (GameContext* context = GameContext::Instance()) context->game = game;
    game->table = start_.get();
    game->drawTable = draw_.get();
    game->scheduler = this;
    Bot::table = steps_.get();
    BindButtons();
    EventBusEx& bus = EventBusEx::Instance();
    // The bus is given bare pointers to the parts, so each listener added here needs its matching
    // removal in OnRemove, before the parts are destroyed.
    bus.AddListener(steps_.get(), &TableSteps::OnStep);
    bus.AddListener(hand_.get(), &PlayerHand::OnLeftHandEvt);
    bus.AddListener(hand_.get(), &PlayerHand::OnClickToPlayEvt);
    bus.AddListener(this, &SingleGameScene::OnSettingCountDownEvt);
    TableAudio::SetPlayer([](const std::string& clip, float volume) { GameAudios::Play(clip, volume); });
    // The lookup passes true for its argument and the subscription is tied to this component's
    // lifetime, so unlike the bus listeners it has no removal in OnRemove.
    if (singleGameSceneUI)
        if (HudSeatLayout* seats = singleGameSceneUI->GetNode().GetComponentInChildren<HudSeatLayout>(true))
            seats->onPlaced.Add(GetLifetime(), [this] { OnScreenResized(); });
    BuildContent();
}

// Fills the pool once per table. The views start hidden and belong to no card yet: cardToGameCard
// is not touched here. Without a card panel the pool stays empty, and the loops over gameCards
// then do nothing.
void SingleGameScene::BuildContent() {
    Node* panel = cardPanel.Get();
    if (!panel) return;
    for (int i = 0; i < 52; ++i) {
        GameCard& view = GameCardLayout::Build(*panel);
        view.discard = false;
        view.AddCardEvtHandler(hand_.get());
        view.sceneDataProvider = this;
        view.ShowShadow(false);
        view.GetNode().SetActive(false);
        gameCards.push_back(&view);
    }
}

void SingleGameScene::BindButtons() {
    SingleGameSceneUI* ui = singleGameSceneUI;
    if (!ui) return;
    if (ui->undoBtn) ui->undoBtn->onClick.Add(GetLifetime(), [this] { undo_->OnUndoBtnClick(); });
    if (ui->noteBoardBtn)
        ui->noteBoardBtn->onClick.Add(GetLifetime(), [this] { undo_->OnNoteBoardBtnClick(); });
    if (ui->skipTutorialBtn)
        ui->skipTutorialBtn->onClick.Add(GetLifetime(), [this] { tutorial_->OnSkipTutorialBtnClick(); });
    if (ui->playerAvatar && ui->playerAvatar->btn)
        ui->playerAvatar->btn->onClick.Add(GetLifetime(), [this] { OnPlayerAvatarClick(); });
    if (CountDownView* timer = ui->countDownView) {
        // onOverTime is a single callback slot, not a lifetime-bound subscription like its
        // neighbour, so OnRemove has to empty it by hand or it would keep a captured pointer to
        // this table.
        timer->onOverTime = [this] { hand_->OnOverTime(); };
        timer->onNearlyOverTime.Add(GetLifetime(), [this] { hand_->OnNearlyOverTime(); });
    }
}

// The player's own panel opens his profile, but only while the cards are being played, so that
// the dialog never covers the bid or the deal. The bots' panels take the tap and do nothing.
void SingleGameScene::OnPlayerAvatarClick() {
    // A lesson game is refused too, whatever its step.
    if (!game || game->isGuideGame || game->gameStep != Game::GameStep::PlayCard) return;
    if (TableMenus* menus = TableMenus::Registered()) menus->OpenStatistic();
}

void SingleGameScene::OnActivate() {
    GameBehaviour::OnActivate();
    // Must come before RandomMale, which writes each bot's index and gender through this pointer.
    bots = &Bot::Instance();
    RandomMale();
    for (Bot& bot : *bots) bot.RandomBot();
    if (GameGuidance* guidance = GameGuidance::Registered()) {
        guidance->Init(*this);
        guidance->Restore();
    }
}

// One bot shares the human's gender and the two others have the other.
void SingleGameScene::RandomMale() {
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // avatar's name begins with B. With such a name and odd = 1, bot 1 becomes male and bots 0 and
    // 2 do not.
    const bool male = GameData::Instance().PlayerAvatar().rfind('B', 0) == 0;
    const int odd = Random::Range(0, 3);
    for (int i = 0; i < 3; ++i) {
        (*bots)[i].index = i;
        (*bots)[i].male = i == odd ? male : !male;
    }
}

// hintOut is both switch and clock: below zero it is off, from zero up it counts the seconds
// waited. A clock started at 0 shows its hint once it reaches 10, then goes back to -1, so the
// hint comes once and not on every later frame.
void SingleGameScene::OnFrame() {
    if (hintOut < 0) return;
    hintOut += Time::DeltaTime();
    if (hintOut < kIdleHintSeconds) return;
    ShowHint(Language(game->gameStep == Game::GameStep::Bid ? "guide_hint_bid" : "guide_hint_play"));
    hintOut = -1;
}

// A new window shape moves the seats and the slots; the match's cards follow them at once.
void SingleGameScene::OnScreenResized() {
    // Outside a match, or before a layout exists, there is nothing to move. The layout is resolved
    // before the two updates so that they work from the new shape.
    if (!layoutResolve || !isInGame) return;
    hand_->ResolveLayout();
    hand_->UpdateCardsLayout();
    hand_->UpdatePlayerCardLayout(nullptr, true, false);
}

// Undoes OnCreate's registrations. Each shared pointer is cleared only if it still points at this
// table or its parts, so a table that has registered in the meantime keeps its place.
void SingleGameScene::OnRemove() {
    EventBusEx& bus = EventBusEx::Instance();
    bus.RemoveListener(steps_.get(), &TableSteps::OnStep);
    bus.RemoveListener(hand_.get(), &PlayerHand::OnLeftHandEvt);
    bus.RemoveListener(hand_.get(), &PlayerHand::OnClickToPlayEvt);
    bus.RemoveListener(this, &SingleGameScene::OnSettingCountDownEvt);
    if (singleGameSceneUI && singleGameSceneUI->countDownView)
        singleGameSceneUI->countDownView->onOverTime = nullptr;
    if (GameContext* context = GameContext::Instance(); context && context->game == game)
        context->game = nullptr;
    if (game) {
        if (game->table == start_.get()) game->table = nullptr;
        if (game->drawTable == draw_.get()) game->drawTable = nullptr;
        if (game->scheduler == this) game->scheduler = nullptr;
    }
    if (Bot::table == steps_.get()) Bot::table = nullptr;
    if (ICardTableScene::Instance() == this) ICardTableScene::SetInstance(nullptr);
    if (instance_ == this) instance_ = nullptr;
    GameBehaviour::OnRemove();
}

// The event's content is ignored and the limit is read from GameData, so the new setting must be
// stored there before the event is sent.
void SingleGameScene::OnSettingCountDownEvt(const SettingCountDownEvt&) {
    if (CountDownView* timer = CountDown()) timer->SetTimeLimit(GameData::Instance().CountDown());
}

// ---- showing and hiding

void SingleGameScene::Show() {
    // The menu button, the undo button and the seat panels are hidden before the table itself is
    // switched on, so it does not appear with a previous match's controls still up.
    if (singleGameSceneUI) {
        if (singleGameSceneUI->menuBtn) SafeActive(&singleGameSceneUI->menuBtn->GetNode(), false);
        SafeActive(singleGameSceneUI->undoBtnGO, false);
    }
    for (Player seat : kSeats)
        if (TableAvatar* avatar = Avatar(seat)) SafeActive(&avatar->GetNode(), false);
    SafeActive(&GetNode(), true);
}

// Only the display is switched off; the match is not ended. Leaving a match for good needs
// ClearMatch or GameOverClear as well.
void SingleGameScene::Hide() {
    if (singleGameSceneUI) singleGameSceneUI->HideGameAdBtn();
    SafeActive(&GetNode(), false);
}

bool SingleGameScene::Showing() const {
    return GetNode().ActiveInHierarchy();
}

// ---- entry points

void SingleGameScene::NewGame(Game::GameMode gameMode, Game::NorvaneMode norvaneMode, int bet,
                              int targetPoint, int unlockLevel, int maxMultiple, bool isGuideGame,
                              bool resizeTableDirect) {
    start_->NewGame(gameMode, norvaneMode, bet, targetPoint, unlockLevel, maxMultiple, isGuideGame,
                    resizeTableDirect);
}
void SingleGameScene::LoadGame() {
    start_->LoadGame();
}
void SingleGameScene::NewTestGame(Game::NorvaneMode norvaneMode, int targetPoint,
                                  const std::array<int, 52>& cards) {
    start_->NewTestGame(norvaneMode, targetPoint, cards);
}
void SingleGameScene::ReplayGame() {
    start_->ReplayGame();
}
void SingleGameScene::TryPlayGame() {
    scoring_->TryPlayGame();
}
void SingleGameScene::TryExitGame() {
    scoring_->TryExitGame();
}

// Stops everything of the match that moves: its waits (the token), its card flights and the hand
// fan, the turn timer and the warning clip; releases the input block and puts the hand back.
void SingleGameScene::EndMatchMotion() {
    // Cancelled first, so that a dealer draw being waited for cannot carry on while the steps
    // below take the table apart.
    game->selectDealerSource.Cancel();
    start_->MatchSaved();  // a match left is no longer owed its bet
    hand_->EndTurn();
    undo_->Abort();
    draw_->Abort();
    steps_->EndCollection();
    SafeKill(playerCardTween);
    // The three handles cover the tweens a view keeps for itself; killing by target also catches
    // those running on its node without a handle here.
    for (GameCard* view : gameCards) {
        view->moveTween.Kill();
        view->adjustTween.Kill();
        view->flipTween.Kill();
        Tweens::KillTarget(&view->GetNode());
    }
    if (CountDownView* timer = CountDown()) timer->StopCountDown();
    EndTimerWarning();
    RestoreHandCanvas();
    BlockInput(false);
}

void SingleGameScene::GameOverClear() {
    log::Info("[Guide] 游戏结束，取消Task");
    // Motion stops while the model still holds the match; clearing the model first would let
    // running animations and waits meet an emptied game.
    EndMatchMotion();
    // Without this the idle clock would go on counting in OnFrame and show a hint for a match that
    // is over.
    hintOut = -1;
    game->GameOverClear();
    // The panels read their numbers from the model, so they are refreshed only after it has been
    // cleared.
    for (Player seat : {Player::Player, Player::Opponent1, Player::Opponent2, Player::Opponent3})
        UpdatePlayerBidScore(seat);
    for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3})
        if (TableAvatar* avatar = Avatar(seat)) avatar->GameClear();
    if (singleGameSceneUI && singleGameSceneUI->bidUI)
        SafeActive(&singleGameSceneUI->bidUI->GetNode(), false);
    if (GameHint* hint = gameHint.Get()) hint->HideHint();
    log::Debug("[GameOverClear] match cleared");
}

void SingleGameScene::RoundOverClear() {
    EndTimerWarning();
    if (singleGameSceneUI && singleGameSceneUI->bidUI)
        SafeActive(&singleGameSceneUI->bidUI->GetNode(), false);
    // The trick collection is ended before the model drops the round, since it works on that
    // round's cards.
    steps_->EndCollection();
    game->RoundOverClear();
    for (Player seat : kSeats)
        if (TableAvatar* avatar = Avatar(seat)) avatar->RoundClear();
    for (GameCard* view : gameCards) {
        view->SetDisableCard(false);
        view->Show(false);
    }
    ClearAllD();
}

// The round goes first, while the match it belongs to still stands. The timer warning is ended in
// both halves; the second time its flag is already clear and nothing is stopped.
void SingleGameScene::ClearMatch() {
    RoundOverClear();
    GameOverClear();
}

// ---- small operations

GameCard* SingleGameScene::GetGameCard(const Card& card) {
    auto found = cardToGameCard.find(card.Id());
    return found == cardToGameCard.end() ? nullptr : found->second;
}

// Takes two lookups: the id finds the model's card, and that card finds its view. A miss in either
// gives null.
GameCard* SingleGameScene::GetGameCardById(int id) {
    auto found = game->idToCard.find(id);
    return found == game->idToCard.end() ? nullptr : GetGameCard(*found->second);
}

std::vector<GameCard*> SingleGameScene::GetGameCards(const CardList& cards) {
    std::vector<GameCard*> views;
    // A null entry or a card without a view is skipped, so the result can be shorter than the
    // input and positions in the two lists need not match.
    for (const CardPtr& card : cards)
        if (GameCard* view = card ? GetGameCard(*card) : nullptr) views.push_back(view);
    return views;
}

CountDownView* SingleGameScene::CountDown() const {
    return singleGameSceneUI ? singleGameSceneUI->countDownView : nullptr;
}

Vec3 SingleGameScene::TrickSlot(Player seat) const {
    const SingleGameSceneUI* ui = singleGameSceneUI;
    if (ui && ui->wasteBgRtf[Index(seat)]) return ui->wasteBgRtf[Index(seat)]->LocalPosition();
    // With neither a HUD slot nor a layout, the answer is the zero vector.
    return layoutResolve ? layoutResolve->wastePos[Index(seat)] : Vec3{};
}

void SingleGameScene::SetCountDownActive(bool active) {
    CountDownView* timer = CountDown();
    if (!timer) return;
    // Hiding also stops the clock, so a hidden timer cannot run out and trigger a play. Showing
    // does not start it.
    if (!active) timer->StopCountDown();
    SafeActive(&timer->GetNode(), active);
}

void SingleGameScene::EndTimerWarning() {
    // The flag guards the stop: background sound that is not the warning clip is left alone, and a
    // repeated call does nothing.
    if (isNearTime) GameAudios::StopBgm();
    isNearTime = false;
}

bool SingleGameScene::CheckGamePlayable() const {
    if (!game->playerCards[Index(Player::Player)].empty()) return true;
    return game->AnyHandHoldsCards();
}

TableAvatar* SingleGameScene::Avatar(Player seat) const {
    if (!singleGameSceneUI) return nullptr;
    // The human's panel has a field of its own, so his seat index is never used on opponentAvatar.
    // The result is null without a UI, and callers test for that.
    return seat == Player::Player ? singleGameSceneUI->playerAvatar
                                  : singleGameSceneUI->opponentAvatar[Index(seat)];
}

void SingleGameScene::UpdatePlayerBidScore(Player seat) {
    if (TableAvatar* avatar = Avatar(seat)) {
        avatar->SetScore(game->gainValues[Index(seat)], game->bidValues[Index(seat)],
                         ScoreManager::Instance().TotalBags(seat), seat == Player::Player);
    }
    // Runs even when the seat has no panel, because the scoreboard shows scores independently of
    // it.
    if (singleGameSceneUI && singleGameSceneUI->scoreboard) singleGameSceneUI->scoreboard->UpdateScore();
}

void SingleGameScene::ShowD(Player seat) {
    if (TableAvatar* avatar = Avatar(seat)) SafeActive(avatar->D.Get(), true);
}

void SingleGameScene::ClearAllD() {
    for (Player seat : kSeats)
        if (TableAvatar* avatar = Avatar(seat)) SafeActive(avatar->D.Get(), false);
}

// Only logs a mismatch, comparing the other hands with seat 0. Sizes 13, 13, 12, 13 log once; 12,
// 13, 13, 13 log three times, as seat 0 is the odd one.
void SingleGameScene::CheckPlayerCards() const {
    const std::size_t first = game->playerCards[0].size();
    for (int seat = 1; seat < 4; ++seat)
        if (game->playerCards[seat].size() != first) log::Error("玩家牌数量不一样");
}

void SingleGameScene::AllCardsHideHint() {
    for (GameCard* view : gameCards) view->SetHint(false);
}
void SingleGameScene::AllCardsHideSuit() {
    for (GameCard* view : gameCards) view->SetSuitImageActive(false);
}
void SingleGameScene::AllCardsShowCG() {
    for (GameCard* view : gameCards)
        if (CanvasGroup* group = view->cg.Get()) group->SetAlpha(1);
}

void SingleGameScene::UpdateLights() {
    for (Player seat : kSeats)
        if (TableAvatar* avatar = Avatar(seat)) avatar->UpdateLight(game->currentTurn == seat);
}

void SingleGameScene::BlockInput(bool block) {
    EatRaycasterEvt::DispatchEvt(block);
}

void SingleGameScene::Later(double seconds, WaitClock clock, std::function<void()> work) {
    // The token is taken now, so the work belongs to the match running at the time of the call,
    // not to the one running when the wait ends.
    After(seconds, clock, game->CancelToken(), std::move(work));
}

void SingleGameScene::RaiseStep() {
    game->RaiseStepChange();
}

void SingleGameScene::RestoreHandCanvas() {
    Node* canvas = onHandCardsCanvas.Get();
    if (!canvas) return;
    // A redeal's slide still under way would carry the hand off its rest after this.
    Tweens::KillTarget(canvas);
    canvas->SetLocalPosition(handCanvasRest);
    if (Canvas* sorting = canvas->GetComponent<Canvas>()) sorting->SetSortingLayer("Game");
}

void SingleGameScene::ShowHint(const std::string& text) {
    GameHint* hint = gameHint.Get();
    if (!hint) return;
    // A hint already playing keeps its place and only its text and time are renewed, so it does
    // not jump if the bid panel opens or closes meanwhile.
    if (!hint->Playing()) PlaceHint(*hint, text);
    hint->ShowHint(text, kHintSeconds);
}

// The bid panel sorts above the display: a hint shown while it is open stands just under it and
// no wider than it, so that it neither hides beneath the panel nor reaches the seats beside it.
void SingleGameScene::PlaceHint(GameHint& hint, const std::string& text) const {
    const Node* panel =
        singleGameSceneUI && singleGameSceneUI->bidUI ? &singleGameSceneUI->bidUI->GetNode() : nullptr;
    if (!panel || !panel->ActiveInHierarchy()) {
        // The hint must be back at its rest before the seats are checked, because that check
        // measures its present rectangle and takes it for the resting one.
        hint.Place(hint.restPosition, hint.restWidth);
        KeepHintClearOfSeats(hint, text);
        return;
    }
    // The panel's size follows its scale, while the inset does not: a panel 600 wide at scale 0.5
    // leaves 300 - 48 = 252 for the hint, or the resting width if that is smaller.
    const float scale = panel->LocalScale().y;
    const Vec2 at = panel->AnchoredPosition();
    const float bottom = at.y - BidUILayout::kHeight / 2 * scale;
    const float width = std::min(hint.restWidth, BidUILayout::kWidth * scale - 2 * kHintInset);
    // Place sets the hint's middle, so its reach above that is taken off as well, leaving its top
    // edge one gap under the panel.
    hint.Place({at.x, bottom - kHintGap - hint.ReachAbove()}, width);
}

// On a narrow window the human's plate reaches in beside the hand, under the hint's place: the
// hint then starts past any seat it would cover and keeps its other edge, and what no longer fits
// its width it takes in height, upwards, its bottom edge kept clear of the hand.
void SingleGameScene::KeepHintClearOfSeats(GameHint& hint, const std::string& text) const {
    const Node& holder = hint.GetNode();
    const Rect rest = RectUtility::ScreenRect(holder);
    // A holder or rectangle without width would make the scale below zero or undefined, and later
    // lines divide by it.
    if (holder.SizeDelta().x <= 0 || rest.width <= 0) return;
    // Screen pixels per layout unit. The comparison is done in pixels, where y grows downwards,
    // and the result is converted back for Place, where y grows upwards.
    const float scale = rest.width / holder.SizeDelta().x;
    const float middle = rest.y + rest.height / 2;
    const float top = middle - hint.ReachAbove() * scale, bottom = middle + hint.ReachBelow() * scale;
    float left = rest.x, right = rest.x + rest.width;
    for (Player seat : kSeats) {
        const TableAvatar* avatar = Avatar(seat);
        if (!avatar) continue;
        for (const Node* part :
             {avatar->soloPanel.Get(), avatar->avatarImg ? &avatar->avatarImg->GetNode() : nullptr}) {
            if (!part || !part->ActiveInHierarchy()) continue;
            const Rect r = RectUtility::ScreenRect(*part);
            // Rectangles that merely touch do not count as overlapping. The test uses the edges as
            // narrowed so far, so a part already cleared by an earlier one is skipped.
            if (r.y >= bottom || r.y + r.height <= top || r.x >= right || r.x + r.width <= left) continue;
            // The side is judged against the resting middle, which does not move, so the order of
            // the seats cannot change which edge a part pushes.
            if (r.x + r.width / 2 < rest.x + rest.width / 2)
                left = std::max(left, r.x + r.width + kHintGap * scale);
            else
                right = std::min(right, r.x - kHintGap * scale);
        }
    }
    if (left == rest.x && right == rest.x + rest.width) return;
    // Half the sum of both edges' moves is how far the middle moves. Resting at 100 to 500 pixels
    // with scale 2, a plate ending at 160 sets left to 160 + 32 = 192; the shift is (692 - 600) /
    // 2 / 2 = 23 units and the width 308 / 2 = 154.
    const float shift = (left + right - rest.x * 2 - rest.width) / 2 / scale;
    const Vec2 at{hint.restPosition.x + shift, hint.restPosition.y};
    hint.Place(at, (right - left) / scale);
    // The height is fitted after Place has set the narrower width. Growth spreads both ways from
    // the middle, so raising the hint by half of it keeps the bottom edge where it was.
    hint.GetNode().SetAnchoredPosition(at + Vec2{0, hint.GrowToFit(text) / 2});
}

ICardGuidance* SingleGameScene::Guidance() {
    return GameGuidance::Registered();
}

// ---- MatchScheduler: waits on the table's routines, dropped once their match is over

void SingleGameScene::After(double seconds, WaitClock clock, MatchToken token, std::function<void()> work) {
    // The token is tested twice: here, so that nothing is queued for a match already over, and
    // again when the wait ends. If a match is left one second into a two-second wait, the routine
    // still fires but the work is not run.
    if (token.IsCancelled()) return;
    Routines::CallAfter(
        GetLifetime(), static_cast<float>(seconds),
        [token, work = std::move(work)] {
            if (!token.IsCancelled()) work();
        },
        clock == WaitClock::Scaled ? TimeBase::Scaled : TimeBase::Real);
}

}  // namespace pk
