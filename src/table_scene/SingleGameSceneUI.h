#pragma once
// The table's heads-up display: the bet and round labels, the four seat panels, the turn timer, the
// card-record board, the bid panel, the scoreboard, the boost buttons with their counts, the menu
// button, the free-coin video button and the per-seat anchors of the stock and the trick slots. It
// sets the widgets up for each match and runs the free-coin button; it decides no game rule.

#include <array>
#include <cstdint>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "platform/async/Routines.h"
#include "platform/tween/TweenHandle.h"
#include "services/AdStrategy.h"

namespace pk {

class BidUI;
class Button;
class CanvasGroup;
class CoinCountView;
class CountDownView;
class FreeCoinView;
class GameTop;
class Game;
class Label;
class Node;
class NoteBoard;
class Scoreboard;
class SingleGameScene;
class TableAvatar;

class SingleGameSceneUI : public GameBehaviour {
  public:
    // Set when the display is built.
    GameTop* topBar = nullptr;
    Button* menuBtn = nullptr;
    Label* betTxt = nullptr;
    Label* roundTxt = nullptr;
    Button* undoBtn = nullptr;
    // The undo button's object: the button with its caption, shown or hidden as one.
    Node* undoBtnGO = nullptr;
    Button* noteBoardBtn = nullptr;
    Label* undoBtnCountTxt = nullptr;
    Label* noteBoardCountTxt = nullptr;
    CanvasGroup* UndoCanvasGroup = nullptr;
    Button* skipTutorialBtn = nullptr;
    Node* guideNextBtnGO = nullptr;
    Button* gameADBtn = nullptr;
    Node* gameAdBtnRect = nullptr;
    FreeCoinView* gameFreeCoinView = nullptr;
    CoinCountView* gameCoinCountView = nullptr;
    Node* rewardCoinRect = nullptr;
    Node* topRightObj = nullptr;
    TableAvatar* playerAvatar = nullptr;
    std::array<TableAvatar*, 3> opponentAvatar{};
    CountDownView* countDownView = nullptr;
    NoteBoard* noteBoard = nullptr;
    BidUI* bidUI = nullptr;
    Scoreboard* scoreboard = nullptr;
    // Stock and trick-slot anchors, index = seat.
    std::array<Node*, 4> stockBgRtf{};
    std::array<Node*, 4> wasteBgRtf{};

    // Sets the display up for a match: labels, seat panels, boost counts, the free-coin button.
    void InitUI(SingleGameScene& gameScene, Game& game);
    // The same for a display that stands without the table scene (previews, tests).
    void InitUI(Game& game);
    // "2/5": the round being played of the match.
    void UpdateRound(const Game& game);
    TableAvatar* GetAvatar(Player player) const;

    // The free-coin button: a poll every 5 s of game time shows it while a rewarded ad is ready.
    void StartRepeatingRewardAD();
    void OnRewardedAdUpdate();
    void ShowGameAdBtn();
    void HideGameAdBtn();
    void SetAdBtnPos();
    void OnVideoBtnClick();
    void ShowRewardVideo(AdStrategy::RewardVideoType type);
    void OnRewardCoin();
    void OnRewardVideoLoad(bool loaded);
    void OnRewardedInterstitialLoad(bool loaded);

    void OnMenuBtnClick();
    // The human's panel follows the profile: picture and name.
    void OnAvatarChangeEvt(const AvatarChangeEvt&);
    void OnPlayerNameChangeEvt(const PlayerNameChangeEvt&);

    // Boost labels ("AD" at 0) and the undo button's state.
    void UpdateUndoBtnCount(int count);
    void UpdateNoteBoardCount(int count);
    void UpdateUndoBtnInteractable(bool interactable);

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    static Task PollRewardAd(SingleGameSceneUI* self);
    static bool RewardAdReady();
    void OnCoinUpdate(const CoinUpdateEvent&) {}

    SingleGameScene* singleGameScene_ = nullptr;
    bool rewardAdRepeating_ = false;
    bool hasShowedGameADBtn_ = false;
    SequenceHandle gameAdBtnTween_;
    RoutineHandle pollRoutine_;
    std::uint64_t videoLoadId_ = 0;
    std::uint64_t interstitialLoadId_ = 0;
};

}  // namespace pk
