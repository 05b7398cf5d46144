#pragma once
// The lobby: pages of table tiles with a row toggle, page buttons and a swipe area; the balance,
// the level bar and the lobby buttons. It lives for the whole run beside the table; a tile hides
// the lobby and hands its table to the table scene, and the table's way back is Show().

#include <functional>
#include <string>
#include <vector>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "home/TableConfigPages.h"
#include "home/TableLauncher.h"
#include "home/TablePagePictures.h"
#include "home/menu/MenuRoles.h"
#include "platform/async/Task.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "services/AdStrategy.h"

namespace pk {

class Button;
class ButtonGrid;
class CoinCountView;
class DailyRewardBtnCountDown;
class ExpBar;
class FreeCoinBtnManager;
class FreeCoinView;
class GameModeControl;
class HomeGuidance;
class Image;
class InteractionBuffer;
class Label;
class ScrollList;
class VideoBtnView;
class WheelableView;

class HomeScene : public GameBehaviour, public MenuLobbyRole {
  public:
    static constexpr float kInteractionCoolDown = 0.5f;
    static constexpr float kUnlockStartWait = 0.5f;
    static constexpr float kUnlockStepWait = 1.0f;
    static constexpr int kVideoRewardCoins = 100;
    static constexpr int kFreeCoinsShown = 100;

    static HomeScene* Instance() { return instance_.Get(); }
    // Builds the lobby's nodes under `canvas` from the interface kit, for these table pages.
    // The canvas is left inactive when `show` is false, for the caller to show it later.
    static HomeScene& Build(Node& canvas, const TableConfigPages& pages, bool show = true);
    // Quits the game; the application sets it.
    static inline std::function<void()> quitApplication;

    int maxPage = 9;
    int currentPage = 0;
    const TableConfigPages* pages = nullptr;
    std::vector<Color> configColors;
    std::vector<TablePagePictures> tablesInfo;  // by page

    Weak<ScrollList> gameTable;
    Weak<GameModeControl> gameModeControl;
    Weak<InteractionBuffer> interactionBuffer;
    Weak<Node> homeRoot;
    Weak<ExpBar> expBar;
    Weak<CoinCountView> coinCountView;
    Weak<Node> coinRtf;
    Weak<Image> playerAvatarImg;
    Weak<Label> difficultyTxt;
    Weak<Label> freeCoinTxt;
    Weak<HomeGuidance> homeGuidance;
    Weak<FreeCoinBtnManager> freeCoinManager;
    Weak<FreeCoinView> freeCoinView;
    Weak<DailyRewardBtnCountDown> dailyRewardCountDown;
    Weak<VideoBtnView> videoBtnView;
    Weak<WheelableView> wheelBtnView;
    Weak<Button> menuBtn, avatarBtn, videoBtn, freeCoinBtn, luckyWheelBtn, dailyBounsBtn, prePageBtn,
        nextPageBtn;

    bool isGameTableSteping = false;
    bool isUnlocking = false;

    void Show();
    void Hide();
    // The start flow of one tile.
    std::function<void()> PlayBtnClick(int difficulty, Game::GameMode gameMode, Game::NorvaneMode norvaneMode,
                                       int bet, int targetPoint, int unlockLevel, int maxMultiple);
    void OpenNewGuideGame(bool resizeTableDirect) override;
    // What the side menu asks of the lobby.
    bool IsLobbyShown() const override;
    void StartFirstTable() override;
    void ShowLobby() override { Show(); }
    ButtonGrid* GetCurrentButtonGrid() const;
    void PrePageSwitch();
    void NextPageSwitch();
    void UnlockItem();
    void UpdatePageSwitchButton();
    void ShowExitDialog();
    void CheckShowFreeCoinDialog();
    void OnRewardCoin();
    // Short of coins with no reward taken: the daily bonus when it waits, else the wheel while the
    // free coins count down, else the free coins.
    void GetCoinFlow();
    // A rewarded video (or interstitial) for 100 coins; `notSeeRewardInter` runs when the offered
    // interstitial is declined.
    void ShowRewardVideo(AdStrategy::RewardVideoType type, std::function<void()> notSeeRewardInter);
    // The reward buttons look again: free coins, daily bonus, wheel and video.
    void RefreshRewardButtons();
    void OnRewardedAdUpdate();

  protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRemove() override;

  private:
    void BindButtons();
    void SetupPages();
    void SetupPage(ButtonGrid& grid, int page);
    void ShowPageLabel();
    void OnBack();
    void StartFlow(const TableStart& start);
    void OpenNewGame(const TableStart& start);
    void NewGame(const TableStart& start);
    void OpenLoadGame();
    // Runs `then` at once when `skip`, else once the entry interstitial is over, on the main loop.
    void AfterEntryAd(bool skip, std::function<void()> then);
    void AskFirstStart();
    Task AnswerFirstStart(bool yes);
    Task ShowUnlockAnime(std::function<void()> onComplete);
    void HoldPendingUnlocks(ButtonGrid& grid, int page);
    void HideRoot();
    void EndPointer();
    static void ComingSoon();

    void OnAvatarChange(const AvatarChangeEvt&);
    void OnExpUpdate(const PlayerExpUpdateEvt&);
    void OnLevelUp(const PlayerLevelUpEvt&);
    void OnBgm(const BgmEvt&);

    static inline Weak<HomeScene> instance_;
    std::uint64_t interstitialLoadId_ = 0;
    Signal<bool>::Id videoLoadId_ = 0;
};

}  // namespace pk
