#pragma once
// The game's sound catalogue: the named effects, the player's effect switch, and the one music
// channel that the background track and the turn timer's warning loop take turns on. Effects play
// only while the switch is on; turning it off also silences the music channel.

#include <string>

#include "foundation/Events.h"
#include "foundation/SceneSingleton.h"

namespace pk {

class GameAudios : public SceneSingleton<GameAudios> {
  public:
    static inline const std::string kBgm = "bgm.mp3";
    static inline const std::string kTimerWarning = "倒计时(缓慢).mp3";
    static inline const std::string kCardAdded = "_发牌区洗牌3.mp3";
    static inline const std::string kDeal = "_开局发一张牌1.wav";
    static inline const std::string kDialogShow = "_窗口_侧边栏开启.mp3";
    static inline const std::string kDialogDismiss = "_窗口_侧边栏关闭.mp3";
    static inline const std::string kCoinReceive = "_收集金币.wav";
    static inline const std::string kGameWin = "game_win.mp3";
    static inline const std::string kRoundLose = "round_lose.mp3";
    static inline const std::string kRoundWin = "round_win.mp3";
    static inline const std::string kChatPopup = "Bid气泡弹出.mp3";

    // False, playing nothing, while effects are off or no catalogue is in the scene.
    static bool Play(const std::string& name, float volume = 1);
    // Whatever the switches say.
    static bool PlayBgm(const std::string& name);
    static void StopBgm(const std::string& name = {});
    static void Bgm(bool on);

    static bool CardAdded() { return Play(kCardAdded); }
    static bool Deal() { return Play(kDeal); }
    static bool DialogShow() { return Play(kDialogShow); }
    static bool DialogDismiss() { return Play(kDialogDismiss); }
    static bool MenuShow() { return Play(kDialogShow); }
    static bool MenuHide() { return Play(kDialogDismiss); }
    static bool CoinReceive() { return Play(kCoinReceive); }
    static bool GameWin() { return Play(kGameWin); }
    static bool RoundLose() { return Play(kRoundLose); }
    static bool RoundWin() { return Play(kRoundWin); }
    static bool ChatPopupShow() { return Play(kChatPopup); }

    bool On() const { return on_; }

  protected:
    void OnBegin() override;
    void OnRemove() override;

  private:
    void SoundEvt(const SoundEffectEvt& evt);
    bool on_ = true;
};

}  // namespace pk
