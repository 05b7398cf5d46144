/*
 * Fills the labels and seat panels for a match and runs the free-coin button from its slide-in to
 * the payout. A repeating poll and two ad-load callbacks lead to OnRewardedAdUpdate, which shows
 * or hides the button; ShowGameAdBtn and HideGameAdBtn share one tween handle and the
 * hasShowedGameADBtn_ flag. A tap runs from OnVideoBtnClick through ShowRewardVideo to
 * OnRewardCoin, which records the coins as owed, saves, pays and starts their flight. Event
 * listeners last from OnCreate to OnRemove, ad handlers from OnActivate to OnDeactivate. The
 * button pointers must be set before OnCreate, which attaches their click handlers.
 */
#include "table_scene/SingleGameSceneUI.h"

#include <string>

#include "bots/Bot.h"
#include "foundation/DelayManager.h"
#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/NumberTransfer.h"
#include "foundation/PersistenceData.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "model/Game.h"
#include "model/ScoreManager.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/RewardedInterstitialAdManager.h"
#include "services/RewardedOffer.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/TableRoles.h"
#include "table_views/CardArt.h"
#include "table_views/GameTop.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

constexpr const char* kVideoClicks = "Button-Click-Gamepage-Free100";
// Serves both the offer's message and the amount owed. The button's caption is built in the layout
// code with its own 100, so the two have to change together.
constexpr std::int64_t kVideoRewardCoins = 100;
constexpr float kPollFirst = 0.04f;
constexpr float kPollEvery = 5;
// Low enough that the coins hopping over the button stay clear of the stake's plate above it.
constexpr float kAdBtnY = -176;
// Both x values are written for a button anchored at the left; OnItsSide flips their sign for the
// right edge.
constexpr float kAdBtnShownX = 50;
constexpr float kAdBtnHiddenX = -200;
constexpr float kSlideInDelay = 0.1f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kHideAfterTap = 1.5f;
constexpr float kUndoGreyAlpha = 0.6f;

// Fills a panel in without making it visible: InitUI calls Show separately, which lets the lesson
// hold the panels back. A missing panel is skipped.
void ShowAvatar(TableAvatar* panel, const std::string& name, const std::string& avatar) {
    if (!panel) return;
    panel->Init();
    panel->SetAvatar(CardArt::Avatar(avatar));
    panel->SetName(name);
}

// In left-hand mode the button stands at the right edge and slides in from it.
float OnItsSide(const Node& rect, float x) {
    // With the anchor at 0 the value is used as given. With the anchor at 1 the shown 50 becomes
    // -50 and the hidden -200 becomes 200, beyond the right edge.
    return rect.AnchorMin().x > 0.5f ? -x : x;
}

// A count of 3 gives "3"; a count of 0 gives the translated word that offers an ad in place of a
// number.
std::string BoostCountText(int count) {
    return count == 0 ? GameBehaviour::Language("table_boost_ad") : std::to_string(count);
}

}  // namespace

// ---- hooks

void SingleGameSceneUI::OnCreate() {
    GameBehaviour::OnCreate();
    if (menuBtn) menuBtn->onClick.Add([this] { OnMenuBtnClick(); });
    if (gameADBtn) gameADBtn->onClick.Add([this] { OnVideoBtnClick(); });
    auto& bus = EventBusEx::Instance();
    bus.AddListener(this, &SingleGameSceneUI::OnCoinUpdate);
    bus.AddListener(this, &SingleGameSceneUI::OnAvatarChangeEvt);
    bus.AddListener(this, &SingleGameSceneUI::OnPlayerNameChangeEvt);
}

void SingleGameSceneUI::OnRemove() {
    // The poll loops without end on a raw pointer to this object, so it has to stop before the
    // object goes.
    pollRoutine_.Stop();
    auto& bus = EventBusEx::Instance();
    bus.RemoveListener(this, &SingleGameSceneUI::OnCoinUpdate);
    bus.RemoveListener(this, &SingleGameSceneUI::OnAvatarChangeEvt);
    bus.RemoveListener(this, &SingleGameSceneUI::OnPlayerNameChangeEvt);
    GameBehaviour::OnRemove();
}

// The returned ids are kept because OnDeactivate needs them to take off exactly these two
// handlers.
void SingleGameSceneUI::OnActivate() {
    GameBehaviour::OnActivate();
    videoLoadId_ =
        AdStrategy::Instance().onRewardVideoLoad.Add([this](bool loaded) { OnRewardVideoLoad(loaded); });
    interstitialLoadId_ = RewardedInterstitialAdManager::Instance().AddLoadHandler(
        [this](bool loaded) { OnRewardedInterstitialLoad(loaded); });
}

void SingleGameSceneUI::OnDeactivate() {
    AdStrategy::Instance().onRewardVideoLoad.Remove(videoLoadId_);
    RewardedInterstitialAdManager::Instance().RemoveLoadHandler(interstitialLoadId_);
}

// ---- a match

void SingleGameSceneUI::InitUI(SingleGameScene& gameScene, Game& game) {
    singleGameScene_ = &gameScene;
    InitUI(game);
}

// Seats 0 to 2 are the bots, in the order of both Bot::Instance() and opponentAvatar; the human's
// name and picture come from the profile instead.
void SingleGameSceneUI::InitUI(Game& game) {
    if (betTxt) betTxt->SetText(NumberTransfer::TransferToString(game.bet));
    const GameData& data = GameData::Instance();
    ShowAvatar(playerAvatar, data.PlayerName(), data.PlayerAvatar());
    for (int seat = 0; seat < 3; ++seat) {
        const Bot& bot = Bot::Instance()[seat];
        ShowAvatar(opponentAvatar[seat], bot.botName, bot.botAvatar);
    }
    if (opponentAvatar[0]) opponentAvatar[0]->ResetPanel(true);
    if (opponentAvatar[2]) opponentAvatar[2]->ResetPanel(false);
    // The lesson brings the seats in one by one as it talks about them.
    if (!game.isGuideGame) {
        if (playerAvatar) playerAvatar->Show();
        for (TableAvatar* panel : opponentAvatar)
            if (panel) panel->Show();
    }
    UpdateUndoBtnCount(data.UndoItemCount());
    UpdateNoteBoardCount(data.NoteBoardCount());
    // Nothing to take back until the human's first play turn opens it.
    UpdateUndoBtnInteractable(false);
    // Corrects the height alone. The x belongs to the slide tweens, and writing it here would make
    // a sliding button jump.
    SetAdBtnPos();
    // The lesson's table keeps the right-handed layout.
    if (topBar) topBar->UpdateLayout();
    if (HudSeatLayout* seats = GetNode().GetComponent<HudSeatLayout>()) seats->Place();
}

void SingleGameSceneUI::UpdateRound(const Game& game) {
    if (!roundTxt) return;
    // CurrentRound counts from 0, so a value of 1 in a match of five rounds is shown as "2/5". The
    // mode's numeric value is the number of rounds.
    const int round = ScoreManager::Instance().CurrentRound() + 1;
    roundTxt->SetText(fmt::format("{}/{}", round, static_cast<int>(game.norvaneMode)));
}

// The human is answered first because opponentAvatar has just the three bot seats, and his index
// must not reach it. The result is null when that panel was not set.
TableAvatar* SingleGameSceneUI::GetAvatar(Player player) const {
    if (player == Player::Player) return playerAvatar;
    return opponentAvatar[static_cast<std::size_t>(Index(player))];
}

// ---- boosts

void SingleGameSceneUI::UpdateUndoBtnCount(int count) {
    if (undoBtnCountTxt) undoBtnCountTxt->SetText(BoostCountText(count));
}

void SingleGameSceneUI::UpdateNoteBoardCount(int count) {
    if (noteBoardCountTxt) noteBoardCountTxt->SetText(BoostCountText(count));
}

// Blocks the touch and greys the look together, through the group that covers both the button and
// its caption.
void SingleGameSceneUI::UpdateUndoBtnInteractable(bool interactable) {
    if (!UndoCanvasGroup) return;
    UndoCanvasGroup->SetInteractable(interactable);
    UndoCanvasGroup->SetAlpha(interactable ? 1 : kUndoGreyAlpha);
}

// ---- the free-coin button

void SingleGameSceneUI::StartRepeatingRewardAD() {
    // Nothing in this class clears the flag again, so repeated calls keep the one running poll and
    // do not stack up more.
    if (rewardAdRepeating_) return;
    rewardAdRepeating_ = true;
    pollRoutine_ = Routines::Start(*this, PollRewardAd(this));
}

// Checks at about 0.04 s, 5.04 s, 10.04 s and so on. The load callbacks cover the time in between,
// and the poll also notices a change in the match itself, such as its finish.
Task SingleGameSceneUI::PollRewardAd(SingleGameSceneUI* self) {
    co_await Wait::Seconds(kPollFirst);
    while (true) {
        self->OnRewardedAdUpdate();
        co_await Wait::Seconds(kPollEvery);
    }
}

void SingleGameSceneUI::OnRewardVideoLoad(bool loaded) {
    // The work is passed to the main loop and runs later, when the display may be gone, hence the
    // weak reference. The loaded value is just logged; readiness is asked afresh in
    // OnRewardedAdUpdate.
    Weak<SingleGameSceneUI> self(this);
    RunOnMainLoop([self, loaded] {
        log::Debug("OnRewardVideoLoad: {}", loaded);
        if (SingleGameSceneUI* hud = self.Get()) hud->OnRewardedAdUpdate();
    });
}

void SingleGameSceneUI::OnRewardedInterstitialLoad(bool loaded) {
    Weak<SingleGameSceneUI> self(this);
    RunOnMainLoop([self, loaded] {
        log::Debug("OnRewardedInterstitialLoad: {}", loaded);
        if (SingleGameSceneUI* hud = self.Get()) hud->OnRewardedAdUpdate();
    });
}

bool SingleGameSceneUI::RewardAdReady() {
    return RewardedOffer::Available();
}

// The single place that decides whether the button is out. No game, either tutorial deal or a
// finished game hides it, whatever the ads say.
void SingleGameSceneUI::OnRewardedAdUpdate() {
    const Game* game = Game::Instance();
    const bool inPlay = game && !game->isTutorialDeal_1 && !game->isTutorialDeal_2 &&
                        game->gameStep != Game::GameStep::Finish;
    if (inPlay && RewardAdReady()) {
        ShowGameAdBtn();
        return;
    }
    if (gameFreeCoinView) gameFreeCoinView->StopTween();
    HideGameAdBtn();
}

void SingleGameSceneUI::ShowGameAdBtn() {
    if (hasShowedGameADBtn_ || !gameAdBtnRect) return;
    SafeKill(gameAdBtnTween_, true);
    // Raised before the slide begins, so that a check landing within its 0.5 s (0.1 s delay and
    // 0.4 s move) does not restart it.
    hasShowedGameADBtn_ = true;
    Node& rect = *gameAdBtnRect;
    gameAdBtnTween_ = Tweens::Sequence();
    gameAdBtnTween_.AppendInterval(kSlideInDelay)
        .AppendCallback([this] {
            SafeActive(gameAdBtnRect, true);
            if (gameADBtn) SafeEnable(gameADBtn, true);
            if (gameFreeCoinView) gameFreeCoinView->StartTween();
        })
        .Append(Tweens::MoveAnchoredX(rect, OnItsSide(rect, kAdBtnShownX), kSlideSeconds))
        .SetUnscaled(true)
        .SetOwner(GetLifetime());
}

// The poll also calls this when the button is already away; the slide then ends where it began and
// the flag is simply cleared again.
void SingleGameSceneUI::HideGameAdBtn() {
    if (!gameAdBtnRect) return;
    // Switched off before the slide, so that a button on its way out takes no tap.
    if (gameADBtn) SafeEnable(gameADBtn, false);
    SafeKill(gameAdBtnTween_, true);
    gameAdBtnTween_ = Tweens::Sequence();
    gameAdBtnTween_
        .Append(
            Tweens::MoveAnchoredX(*gameAdBtnRect, OnItsSide(*gameAdBtnRect, kAdBtnHiddenX), kSlideSeconds))
        .AppendCallback([this] {
            SafeActive(gameAdBtnRect, false);
            // Cleared at the end of the slide. Until then ShowGameAdBtn returns early, and an ad
            // that gets ready meanwhile brings the button back at a later check.
            hasShowedGameADBtn_ = false;
        })
        .SetOwner(GetLifetime());
}

void SingleGameSceneUI::SetAdBtnPos() {
    if (!gameAdBtnRect) return;
    gameAdBtnRect->SetAnchoredPosition({gameAdBtnRect->AnchoredPosition().x, kAdBtnY});
}

void SingleGameSceneUI::OnVideoBtnClick() {
    PersistenceData::SetInt(kVideoClicks, PersistenceData::GetInt(kVideoClicks, 0) + 1);
    PersistenceData::Save();
    if (gameFreeCoinView) gameFreeCoinView->StopTween();
    // One tap makes one offer: the button is dead at once, though it stays in view for another 1.5
    // s.
    if (gameADBtn) SafeEnable(gameADBtn, false);
    Weak<SingleGameSceneUI> self(this);
    DelayManager::DelayCallBack(
        kHideAfterTap,
        [self] {
            if (SingleGameSceneUI* hud = self.Get()) hud->HideGameAdBtn();
        },
        *this);
    ShowRewardVideo(AdStrategy::RewardVideoType::game_coins);
}

void SingleGameSceneUI::ShowRewardVideo(AdStrategy::RewardVideoType type) {
    // The display's lifetime goes with the request because the callback captures a plain this.
    RewardedOffer::Show(GetLifetime(),
                        {type, Language(RewardedOffer::kMoreCoinsTitle),
                         LanFormat("rewarded_interstitial_ad_dialog_msg_more_coins", kVideoRewardCoins)},
                        [this](bool rewarded) {
                            if (rewarded) OnRewardCoin();
                        });
}

// The coins are owed and saved before anything moves, and paid into the balance as they start to
// fly, so that the counter counts up to the balance the profile holds and a game closed in
// between pays them at the next start. Only their own record is paid: the bet still owed back
// until the match is first saved stays owed.
void SingleGameSceneUI::OnRewardCoin() {
    GameData& data = GameData::Instance();
    const OwedId owed = data.OweCoins(kVideoRewardCoins, "table free coins");
    data.Save();
    SafeActive(topRightObj, true);
    const std::int64_t paid = data.PayOwedCoins(owed);
    Weak<SingleGameSceneUI> self(this);
    // Used as the flight's completion and also called directly. The sound plays even if the
    // display has gone, while the widgets are touched through the weak reference.
    auto landed = [self] {
        GameAudios::CoinReceive();
        if (SingleGameSceneUI* hud = self.Get()) {
            SafeActive(hud->topRightObj, false);
            hud->HideGameAdBtn();
        }
    };
    // Without a counter, a starting point or a paid amount there is no flight; landed then runs at
    // once, so the balance shown above is still put away.
    if (gameCoinCountView && rewardCoinRect && paid > 0)
        gameCoinCountView->StartAddCoinAnim(*rewardCoinRect, paid, landed);
    else
        landed();
}

// ---- menu and profile

// A press that ends as the table takes the touch (a bid panel opening, a deal) would open a menu
// that the paused table's block then covers: the menu stays shut until the touch is free.
void SingleGameSceneUI::OnMenuBtnClick() {
    // A null block means that none has been made yet, so nothing holds the touch and the menu may
    // open.
    const EatRaycasterEvt* block = EatRaycasterEvt::SharedIfMade();
    if (block && block->eat) return;
    if (TableMenus* menus = TableMenus::Registered()) menus->ShowGameMenu();
}

void SingleGameSceneUI::OnAvatarChangeEvt(const AvatarChangeEvt&) {
    if (playerAvatar) playerAvatar->SetAvatar(CardArt::Avatar(GameData::Instance().PlayerAvatar()));
}

// The scoreboard reads the human's name from his seat, so it follows at once.
void SingleGameSceneUI::OnPlayerNameChangeEvt(const PlayerNameChangeEvt&) {
    if (playerAvatar) playerAvatar->SetName(GameData::Instance().PlayerName());
    // Has to follow SetName, or the board would read the old name from the panel.
    if (scoreboard) scoreboard->UpdateScore();
}

}  // namespace pk
