/*
 * Runs the lobby from creation to removal: it binds the buttons, decides where a tapped table tile
 * leads, offers the lesson on a first start and keeps avatar, level and music current. A tile's
 * tap enters StartFlow, which asks about a saved match; OpenNewGame then checks the coins,
 * AfterEntryAd may put an interstitial in between, and NewGame or OpenLoadGame hides the lobby and
 * shows the table. Show() is the way back. Callbacks that can outlive the scene hold a Weak handle
 * and do nothing once it is gone. Menu, dialogs and table are looked up as registered roles, which
 * may be absent.
 */
#include "home/HomeScene.h"

#include "foundation/AnalyticsSink.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "foundation/HomeSceneState.h"
#include "foundation/PersistenceData.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/input/InputHelpers.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/widgets/CoinCountView.h"
#include "home/ExpBar.h"
#include "home/HomeGuidance.h"
#include "home/LobbyRoles.h"
#include "home/TableUnlocks.h"
#include "home/dialogs/GetCoinDialog.h"
#include "model/MatchInfoManager.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Time.h"
#include "platform/scene/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RewardedInterstitialAdManager.h"

namespace pk {
namespace {

constexpr const char* kGameUsedTime = "Norvane.GameUsedTime";
constexpr const char* kRoundUsedTime = "Norvane.RoundUsedTime";
constexpr const char* kGameStartTime = "Norvane.GameStartTime";
constexpr const char* kCoinNotEnoughCount = "CoinNotEnoughCount";
constexpr const char* kVideoClicks = "Button-Click-Homepage-Free100";
constexpr const char* kLaunchCount = "Norvane.SoldLaunchCount";

// Both ways into a new match, the normal one and the lesson, begin with this. OpenLoadGame does
// not call it, so a resumed match keeps its counted time.
void ForgetPlayTime() {
    PersistenceData::DeleteKey(kGameUsedTime);
    PersistenceData::DeleteKey(kRoundUsedTime);
    PersistenceData::Save();
}

// App launches so far, counted by the splash.
int LaunchCount() {
    // A missing count reads as 0, which the launch checks below treat like a first launch.
    return PersistenceData::GetInt(kLaunchCount, 0);
}

// A null button is skipped, so a lobby that lacks one button still binds the others.
void BindClick(const Weak<Button>& button, const Lifetime& owner, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.Add(owner, std::move(action));
}

}  // namespace

void HomeScene::OnCreate() {
    instance_.Reset(this);
    isUnlocking = false;
    BindButtons();
    auto& bus = EventBusEx::Instance();
    // These three stay registered while a match hides the lobby, until OnRemove. OnBgm is
    // different: it comes and goes with activation.
    bus.AddListener(this, &HomeScene::OnAvatarChange);
    bus.AddListener(this, &HomeScene::OnExpUpdate);
    bus.AddListener(this, &HomeScene::OnLevelUp);
    EventSystem::Instance().onBack.Add(GetLifetime(), [self = Weak<HomeScene>(this)] {
        if (HomeScene* home = self.Get()) home->OnBack();
    });
    SetupPages();
    if (HomeGuidance* guidance = homeGuidance.Get())
        guidance->onHide = [self = Weak<HomeScene>(this)] {
            if (HomeScene* home = self.Get()) home->EndPointer();
        };
    // Tiles and the video button take no tap in the first moment after start.
    if (InteractionBuffer* buffer = interactionBuffer.Get()) buffer->Interacted();
}

// The roles are looked up at each tap, not here, so a menu or dialog host registered after the
// lobby was created is still found. Until then the tap shows the coming-soon tip.
void HomeScene::BindButtons() {
    Weak<HomeScene> self(this);
    const Lifetime& owner = GetLifetime();
    BindClick(menuBtn, owner, [] {
        if (LobbyMenu* menu = LobbyMenu::Registered())
            menu->ShowHomeMenu();
        else
            ComingSoon();
    });
    BindClick(avatarBtn, owner, [] {
        if (LobbyDialogs* dialogs = LobbyDialogs::Registered())
            dialogs->OpenStatistic();
        else
            ComingSoon();
    });
    BindClick(videoBtn, owner, [self] {
        // Counted ahead of the cool-down check, so taps that the buffer turns down count as well.
        PersistenceData::SetInt(kVideoClicks, PersistenceData::GetInt(kVideoClicks, 0) + 1);
        PersistenceData::Save();
        HomeScene* home = self.Get();
        InteractionBuffer* buffer = home ? home->interactionBuffer.Get() : nullptr;
        // Tiles and this button share one buffer: a tap taken on either starts the same 0.5 second
        // cool-down for both. With no buffer, taps pass unhindered.
        if (!home || (buffer && !buffer->IsInteractable())) return;
        if (buffer) buffer->Interacted();
        home->ShowRewardVideo(AdStrategy::RewardVideoType::free_100, {});
    });
    BindClick(freeCoinBtn, owner, [] {
        if (LobbyDialogs* dialogs = LobbyDialogs::Registered())
            dialogs->OpenFreeCoins(1, true);
        else
            ComingSoon();
    });
    BindClick(luckyWheelBtn, owner, [] {
        if (LobbyDialogs* dialogs = LobbyDialogs::Registered())
            dialogs->OpenLuckyWheel();
        else
            ComingSoon();
    });
    BindClick(dailyBounsBtn, owner, [] {
        if (LobbyDialogs* dialogs = LobbyDialogs::Registered())
            dialogs->OpenDailyReward();
        else
            ComingSoon();
    });
    BindClick(prePageBtn, owner, [self] {
        if (HomeScene* home = self.Get()) home->PrePageSwitch();
    });
    BindClick(nextPageBtn, owner, [self] {
        if (HomeScene* home = self.Get()) home->NextPageSwitch();
    });
}

void HomeScene::ComingSoon() {
    TipComingSoon::CommingSoon();
}

// ---- the start of a match

std::function<void()> HomeScene::PlayBtnClick(int difficulty, Game::GameMode gameMode,
                                              Game::NorvaneMode norvaneMode, int bet, int targetPoint,
                                              int unlockLevel, int maxMultiple) {
    // The values are copied into the returned action, so it depends on neither the tile nor this
    // call. Nothing starts until the action runs, and it can run any number of times.
    TableStart start;
    start.difficulty = difficulty;
    start.gameMode = gameMode;
    start.norvaneMode = norvaneMode;
    start.bet = bet;
    start.targetPoint = targetPoint;
    start.unlockLevel = unlockLevel;
    start.maxMultiple = maxMultiple;
    Weak<HomeScene> self(this);
    return [self, start] {
        if (HomeScene* home = self.Get()) home->StartFlow(start);
    };
}

void HomeScene::StartFlow(const TableStart& start) {
    InteractionBuffer* buffer = interactionBuffer.Get();
    // The cool-down starts before the table is looked for, so quick repeated taps don't pile up
    // toasts or questions either.
    if (buffer && !buffer->IsInteractable()) return;
    if (buffer) buffer->Interacted();
    TableLauncher* table = TableLauncher::Registered();
    if (!table) {
        LanToast("home_table_not_ready", 2);
        return;
    }
    if (!table->HasSavedGame()) {
        OpenNewGame(start);
        return;
    }
    Weak<HomeScene> self(this);
    BaseDialog::Build<AskYesNoDialog>([self, start](AskYesNoDialog& dialog) {
        dialog.SetContent(Language("load_his_game"));
        dialog.SetPositiveBtn(Language("load_his_game_yes"));
        dialog.SetNegativeBtn(Language("load_his_game_no"));
        // Declining starts a new match; the table replaces the saved one when it saves. The answer
        // uses up a pending skip of the interstitial, whichever it is.
        dialog.onYesOrNo = [self, start](bool resume) {
            HomeScene* home = self.Get();
            if (!home) return;
            // `NoAd()` stands first so that it is called at any launch count; behind the other
            // test, a first launch would skip the call. Launch count 1 gives 1 < 2 and no
            // interstitial; from 2 on, only `NoAd()` spares the player.
            const bool skip = AdStrategy::Instance().NoAd() || LaunchCount() < 2;
            home->AfterEntryAd(skip, [self, start, resume] {
                // Looked up anew, because an interstitial may lie between the answer and this
                // point and the lobby may be gone by then.
                HomeScene* h = self.Get();
                if (!h) return;
                if (resume)
                    h->OpenLoadGame();
                else
                    h->OpenNewGame(start);
            });
        };
    });
}

void HomeScene::OpenNewGame(const TableStart& start) {
    ForgetPlayTime();
    // The bet is compared here, not taken. Exactly enough is enough: 100 coins pass for a bet of
    // 100, 99 do not.
    if (GameData::Instance().CoinCount() < start.bet) {
        // With nothing stored the count is taken as 1, so the first shortage writes 2.
        PersistenceData::SetInt(kCoinNotEnoughCount, PersistenceData::GetInt(kCoinNotEnoughCount, 1) + 1);
        PersistenceData::Save();
        Weak<HomeScene> self(this);
        if (LobbyDialogs* dialogs = LobbyDialogs::Registered())
            dialogs->OpenGetCoin(kVideoRewardCoins, [self](bool watch) {
                // Accepting leads to the video, and declining the interstitial offered there falls
                // back to GetCoinFlow, the same place a plain refusal goes. `start` is not carried
                // along, so the player taps a tile again once there are coins.
                HomeScene* home = self.Get();
                if (!home) return;
                if (watch)
                    home->ShowRewardVideo(AdStrategy::RewardVideoType::insufficient_coins, [self] {
                        if (HomeScene* h = self.Get()) h->GetCoinFlow();
                    });
                else
                    home->GetCoinFlow();
            });
        else
            LanToast("toast_not_enough_coins", 2);
        return;
    }
    // Recorded after the coin check, so a table the player can't afford does not become the recent
    // difficulty.
    GameData::Instance().SetRecentDifficulty(start.difficulty);
    // From the second launch on, once a round has been played, an interstitial comes first.
    const bool noAd = AdStrategy::Instance().NoAd();
    // `NoAd()` was read into its own variable so that the call happens whatever the other two
    // tests say. At launch 2 with one round played the interstitial comes; at launch 2 with no
    // round played it is skipped.
    const bool skip = noAd || LaunchCount() <= 1 || GameData::Instance().RoundCount() <= 0;
    Weak<HomeScene> self(this);
    AfterEntryAd(skip, [self, start] {
        if (HomeScene* home = self.Get()) home->NewGame(start);
    });
}

void HomeScene::AfterEntryAd(bool skip, std::function<void()> then) {
    // Here `then` runs inside this call, on the other path after it has returned. Callers
    // therefore keep this as their last step and rely on nothing having happened yet.
    if (skip) {
        then();
        return;
    }
    AdStrategy::Instance().ShowInterstial(RunOnMainLoopAction(std::move(then)),
                                          AdStrategy::InterAdType::enter_game);
}

void HomeScene::NewGame(const TableStart& start) {
    TableLauncher* table = TableLauncher::Registered();
    // A second start that arrives while the table is showing is dropped, so it can't deal over the
    // match in progress.
    if (!table || table->IsShowing()) return;
    HideRoot();
    table->Show();
    if (GameContext* context = GameContext::Instance(); context && context->game)
        context->game->lastDealer.reset();
    // A copy, because `start` is const; the two flags set here mark an ordinary match whatever the
    // caller's values were.
    TableStart match = start;
    match.isGuideGame = false;
    match.resizeTableDirect = true;
    table->NewGame(match);
    MatchInfoManager::Instance().NewGame();
}

// The lesson has fixed terms and passes neither the coin check nor the interstitial. It can also
// be asked for through the menu's lobby role while a table is showing.
void HomeScene::OpenNewGuideGame(bool resizeTableDirect) {
    ForgetPlayTime();
    TableLauncher* table = TableLauncher::Registered();
    if (!table) {
        LanToast("home_table_not_ready", 2);
        return;
    }
    TableStart lesson;
    lesson.norvaneMode = Game::NorvaneMode::Round5;
    lesson.bet = 100;
    lesson.targetPoint = 200;
    lesson.unlockLevel = 1;
    lesson.isGuideGame = true;
    lesson.resizeTableDirect = resizeTableDirect;
    // Read before Show(), which would change the answer. When the table is already up, the lobby
    // is left as it is and MatchInfoManager is not told of a new match.
    const bool fromTable = table->IsShowing();
    if (!fromTable) {
        HideRoot();
        table->Show();
    }
    if (GameContext* context = GameContext::Instance(); context && context->game)
        context->game->lastDealer.reset();
    table->NewGame(lesson);
    if (!fromTable) MatchInfoManager::Instance().NewGame();
}

void HomeScene::OpenLoadGame() {
    TableLauncher* table = TableLauncher::Registered();
    if (!table) return;
    // Saved before the table is shown and loaded, so the new start time is already stored when
    // LoadGame runs.
    PersistenceData::SetFloat(kGameStartTime, static_cast<float>(Time::RealTime()));
    PersistenceData::Save();
    HideRoot();
    table->Show();
    table->LoadGame();
}

// The scene component sits on this very root, so hiding it also brings OnDeactivate: the ad
// handlers come off and the lobby music is switched off.
void HomeScene::HideRoot() {
    SafeActive(homeRoot.Get(), false);
}

void HomeScene::Hide() {
    HideRoot();
}

// ---- first start, return, back key

void HomeScene::OnBegin() {
    if (CoinCountView* coins = coinCountView.Get()) {
        coins->autoUpdate = true;
        coins->UpdateCoinCount();
    }
    // An empty event will do, as the handler reads the avatar from GameData and ignores its
    // argument.
    OnAvatarChange({});
    if (Label* text = freeCoinTxt.Get()) text->SetText(LanFormat("free_coins", kFreeCoinsShown));
    if (ExpBar* bar = expBar.Get()) bar->UpdateExp();
    UpdatePageSwitchButton();
    ShowPageLabel();
    // Again now that the buttons' loops are built: the first activation comes before them.
    OnRewardedAdUpdate();
    // A rookie gets the lesson offer in place of the free-coin check, so that two dialogs don't
    // compete at the first start.
    if (GameData::Instance().PlayerIsRookie())
        AskFirstStart();
    else
        CheckShowFreeCoinDialog();
}

// No close button: the offer waits for a yes or a no, and its text says where "no" leads.
void HomeScene::AskFirstStart() {
    Weak<HomeScene> self(this);
    BaseDialog::Build<NewGuideDialog>([self](NewGuideDialog& dialog) {
        dialog.SetTitle(Language("new_guide_title"));
        dialog.SetContent(Language("new_guide_msg"));
        dialog.SetPositiveBtn(Language("new_guide_yes_btn"));
        dialog.SetNegativeBtn(Language("new_guide_no_btn"));
        dialog.onYesOrNo = [self](bool yes) {
            // Run as a routine of this scene because the answer has to wait half a second for the
            // menu.
            if (HomeScene* home = self.Get()) Routines::Start(*home, home->AnswerFirstStart(yes));
        };
    });
}

Task HomeScene::AnswerFirstStart(bool yes) {
    AnalyticsSink::Send("Popover-Guide", {{"Select", std::string(yes ? "ok" : "cancel")}});
    if (yes) {
        OpenNewGuideGame(true);
        co_return;
    }
    // Cleared and saved before the menu is looked for, so a refused offer stays refused even if
    // there is no menu to point at. The yes branch leaves the flag alone here.
    GameData::Instance().SetPlayerIsRookie(false);
    GameData::Instance().Save();
    LobbyMenu* menu = LobbyMenu::Registered();
    if (!menu) {
        CheckShowFreeCoinDialog();
        co_return;
    }
    // The player is still at home: the menu opens in its home layout, over the pointer's dimming.
    menu->AdjustSortingLayer("Guidance");
    menu->ShowHomeMenu();
    // Switched on for the wait and off again once the pointer is placed. A return added between
    // the two calls would leave it on.
    EatRaycasterEvt::DispatchEvt(true);
    co_await Wait::Realtime(0.5f);
    // Fetched after the wait, since the handle could have expired meanwhile. Without guidance or a
    // button to point at, the menu simply stays open with no pointer.
    HomeGuidance* guidance = homeGuidance.Get();
    if (Node* target = menu->GuideButton(); guidance && target) guidance->ShowGuidePos(*target);
    EatRaycasterEvt::DispatchEvt(false);
}

// A tap beside the pointer closes it and the menu, and starts the first table.
void HomeScene::EndPointer() {
    // Puts the menu back on the layer it had before AnswerFirstStart lifted it, and closes it
    // before the table appears.
    if (LobbyMenu* menu = LobbyMenu::Registered()) {
        menu->Hide();
        menu->AdjustSortingLayer("UIAbove");
    }
    GameContext::SetGameSpeed(1);
    StartFirstTable();
}

void HomeScene::StartFirstTable() {
    // The trailing call runs the action at once. It passes through StartFlow like a tile's tap, so
    // the cool-down, the saved-match question and the coin check all apply: difficulty 0, bet 100,
    // target 200.
    PlayBtnClick(0, Game::GameMode::SOLO, Game::NorvaneMode::Round5, 100, 200, 0, 1)();
}

bool HomeScene::IsLobbyShown() const {
    const Node* root = homeRoot.Get();
    // Tests the whole chain of parents, so a lobby on a switched-off canvas counts as not shown
    // even if its own root is on.
    return root && root->ActiveInHierarchy();
}

void HomeScene::Show() {
    isUnlocking = false;
    if (TableLauncher* table = TableLauncher::Registered()) table->SetInGame(false);
    SafeActive(homeRoot.Get(), true);
    if (ExpBar* bar = expBar.Get()) bar->UpdateExp();
    // The free-coin check is handed on as a callback: it goes to the unlock animation when one is
    // queued and runs at once otherwise, so the offer doesn't cover newly opened tables.
    Weak<HomeScene> self(this);
    auto after = [self] {
        if (HomeScene* home = self.Get()) home->CheckShowFreeCoinDialog();
    };
    // The unlock panel at the table queues what the level opened.
    if (TableUnlocks::shouldShowUnlockAnime)
        Routines::Start(*this, ShowUnlockAnime(after));
    else
        after();
}

// The listener stays on during a match, hence the test of the root. The key is also ignored while
// a scene loads, while a yes/no dialog is up or while any black overlay lies over the lobby, so it
// can't stack a second question.
void HomeScene::OnBack() {
    const Node* root = homeRoot.Get();
    if (!root || !root->ActiveInHierarchy() || HomeSceneState::sceneLoading) return;
    if (AskYesNoDialog::IsDialogShowing()) return;
    if (const GameDialogManager* host = GameDialogManager::Instance(); host && host->BlackOverlayCount() > 0)
        return;
    ShowExitDialog();
}

void HomeScene::ShowExitDialog() {
    BaseDialog::Build<AskYesNoDialog>([](AskYesNoDialog& dialog) {
        dialog.SetTitle(Language("menu_quit"));
        dialog.SetContent(Language("ask_exit_game_msg"));
        dialog.onYesOrNo = [](bool quit) {
            // The application supplies the function; while it is empty, a yes has no effect here.
            if (quit && quitApplication) quitApplication();
        };
    });
}

// ---- activation and listeners

void HomeScene::OnActivate() {
    GameBehaviour::OnActivate();
    EventBusEx::Instance().AddListener(this, &HomeScene::OnBgm);
    // The ad layer may report from its own threads: the buttons look again on the main loop.
    Weak<HomeScene> self(this);
    const auto update = [self] {
        RunOnMainLoop([self] {
            if (HomeScene* home = self.Get()) home->OnRewardedAdUpdate();
        });
    };
    // Both handlers ignore the reported flag and have the buttons read the present state. The ids
    // are kept because OnDeactivate needs them to remove the handlers.
    videoLoadId_ = AdStrategy::Instance().onRewardVideoLoad.Add([update](bool) { update(); });
    interstitialLoadId_ =
        RewardedInterstitialAdManager::Instance().AddLoadHandler([update](bool) { update(); });
    // Catches up with ads that loaded or were used while the lobby was hidden and had no handler
    // on.
    OnRewardedAdUpdate();
    if (GameData::Instance().BGM()) GameAudios::Bgm(true);
}

void HomeScene::OnDeactivate() {
    EventBusEx::Instance().RemoveListener(this, &HomeScene::OnBgm);
    AdStrategy::Instance().onRewardVideoLoad.Remove(videoLoadId_);
    RewardedInterstitialAdManager::Instance().RemoveLoadHandler(interstitialLoadId_);
    GameAudios::Bgm(false);
}

void HomeScene::OnRemove() {
    auto& bus = EventBusEx::Instance();
    bus.RemoveListener(this, &HomeScene::OnAvatarChange);
    bus.RemoveListener(this, &HomeScene::OnExpUpdate);
    bus.RemoveListener(this, &HomeScene::OnLevelUp);
    bus.RemoveListener(this, &HomeScene::OnBgm);
    // Cleared only if it still points here, so a scene created later keeps its place as the
    // instance.
    if (instance_.Get() == this) instance_.Reset();
}

void HomeScene::OnAvatarChange(const AvatarChangeEvt&) {
    Image* avatar = playerAvatarImg.Get();
    GameContext* context = GameContext::Instance();
    if (avatar && context && context->gameTheme)
        avatar->SetSprite(context->gameTheme->GetAvatar(GameData::Instance().PlayerAvatar()));
}

void HomeScene::OnExpUpdate(const PlayerExpUpdateEvt&) {
    ExpBar* bar = expBar.Get();
    if (!bar) return;
    const GameData& data = GameData::Instance();
    // Progress is counted within the level, so the bar's full length is what the present level
    // needs, not a running total.
    bar->SetExp(data.PlayerExpThisLevel(), bar->NeedOf(data.PlayerLevel()));
}

void HomeScene::OnLevelUp(const PlayerLevelUpEvt&) {
    if (ExpBar* bar = expBar.Get()) bar->SetLevel(GameData::Instance().PlayerLevel());
}

void HomeScene::OnBgm(const BgmEvt&) {
    // The event is just a signal: the setting itself decides, so this turns the music off as well
    // as on.
    GameAudios::Bgm(GameData::Instance().BGM());
}

}  // namespace pk
