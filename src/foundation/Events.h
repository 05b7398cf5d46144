#pragma once
// The event classes of the game. Payload-free events carry nothing: a listener reads what it needs
// from the owner of the state. Only DialogEvent and EatRaycasterEvt reuse one shared instance.

namespace pk {

struct Event {
    virtual ~Event() = default;
};

// The running match changed its step or turn.
struct GameStepChangeEvt : Event {};
// The coin balance was written.
struct CoinUpdateEvent : Event {};
// A dialog became active (showDialog true) or was destroyed, with the dim-overlay count.
struct DialogEvent : Event {
    bool showDialog = false;
    int dialogCount = 0;
    static DialogEvent& Shared();
};
// Blocks (true) or releases (false) all touch input.
struct EatRaycasterEvt : Event {
    bool eat = false;
    static void DispatchEvt(bool eat);
    static const EatRaycasterEvt* SharedIfMade();
};
struct SoundEffectEvt : Event {};
struct BgmEvt : Event {};
struct LeftHandEvt : Event {};
struct SuggestBidEvt : Event {};
struct ClickToPlayEvt : Event {};
struct SettingCountDownEvt : Event {};
struct AvatarChangeEvt : Event {};
struct PlayerNameChangeEvt : Event {};
struct PlayerExpUpdateEvt : Event {};
struct PlayerLevelUpEvt : Event {};
struct FreeCoinCollectEvt : Event {};
struct VideoAdShowEvt : Event {};

}  // namespace pk
