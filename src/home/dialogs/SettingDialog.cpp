/*
 * Connects the settings switches and buttons to the player's stored settings. OnCreate attaches
 * the handlers, then sets each switch from GameData; a later change by the player goes through its
 * handler to Write, which stores the value and raises the matching event, if there is one. The
 * three buttons open the rules dialog or call HomeLinks.
 */
#include "home/dialogs/SettingDialog.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "home/dialogs/GameToggle.h"
#include "home/dialogs/HomeLinks.h"
#include "home/dialogs/RulesDialog.h"
#include "platform/ui/Button.h"
#include "table_views/MatchQuery.h"

namespace pk {

namespace {

// Shared body of the switch handlers. E is the event to raise after storing, or void for a setting
// that is stored without one; the setter is passed as a member pointer, so a new setting needs
// only a one-line handler.
template <class E>
void Write(bool fromUser, void (GameData::*setter)(bool), bool value) {
    // Without this check, a value that code puts on a switch would be written back as if the
    // player had chosen it.
    if (!fromUser) return;
    (GameData::Instance().*setter)(value);
    // Raised after the setter has run, so a listener that reads GameData finds the new value.
    if constexpr (!std::is_void_v<E>) EventBusEx::Instance().Dispatch(E{});
}

}  // namespace

void SettingDialog::OnCreate() {
    BaseDialog::OnCreate();
    // Skips a switch that the layout did not set. The inner lambda copies the handler pointer,
    // since attach's own parameters are gone by the time a switch is tapped.
    const auto attach = [this](Weak<GameToggle>& toggle, void (SettingDialog::*handler)(bool, bool)) {
        if (toggle)
            toggle->onToggle.push_back(
                [this, handler](bool check, bool fromUser) { (this->*handler)(check, fromUser); });
    };
    attach(bgmToggle, &SettingDialog::OnBGM);
    attach(soundToggle, &SettingDialog::OnSound);
    attach(leftHandToggle, &SettingDialog::OnLeftHand);
    attach(suggestBidToggle, &SettingDialog::OnSuggestBid);
    const GameData& data = GameData::Instance();
    // The second argument is false to mark these values as set by code, which the handlers ignore.
    if (bgmToggle) bgmToggle->SetCheck(data.BGM(), false);
    if (soundToggle) soundToggle->SetCheck(data.SoundEffect(), false);
    // In a guide game the switch shows off even when the stored setting is on. The stored value
    // must survive this, which is why the change is not marked as the player's.
    if (leftHandToggle) leftHandToggle->SetCheck(data.LeftHand() && !MatchQuery::GuideGame(), false);
    if (suggestBidToggle) suggestBidToggle->SetCheck(data.SuggestBid(), false);
    if (rulesBtn) rulesBtn->onClick.Add([this] { OnRules(); });
    if (ratingBtn) ratingBtn->onClick.Add([this] { OnRating(); });
    if (privacyBtn) privacyBtn->onClick.Add([this] { OnPrivacy(); });
}

void SettingDialog::OnBGM(bool check, bool fromUser) {
    Write<BgmEvt>(fromUser, &GameData::SetBGM, check);
}
void SettingDialog::OnSound(bool check, bool fromUser) {
    Write<SoundEffectEvt>(fromUser, &GameData::SetSoundEffect, check);
}
void SettingDialog::OnLeftHand(bool check, bool fromUser) {
    Write<LeftHandEvt>(fromUser, &GameData::SetLeftHand, check);
}
void SettingDialog::OnSuggestBid(bool check, bool fromUser) {
    Write<SuggestBidEvt>(fromUser, &GameData::SetSuggestBid, check);
}
void SettingDialog::OnNotification(bool check, bool fromUser) {
    Write<void>(fromUser, &GameData::SetNotification, check);
}
void SettingDialog::OnClickToPlay(bool check, bool fromUser) {
    Write<ClickToPlayEvt>(fromUser, &GameData::SetClickToPlay, check);
}
void SettingDialog::OnAutoSort(bool check, bool fromUser) {
    Write<void>(fromUser, &GameData::SetAutoSort, check);
}
void SettingDialog::OnGameChat(bool check, bool fromUser) {
    Write<void>(fromUser, &GameData::SetGameChat, check);
}
void SettingDialog::OnCountDown(bool check, bool fromUser) {
    Write<SettingCountDownEvt>(fromUser, &GameData::SetCountDown, check);
}

void SettingDialog::OnRules() {
    BaseDialog::Build<RulesDialog>();
}
void SettingDialog::OnRating() {
    HomeLinks::Rate();
}
void SettingDialog::OnPrivacy() {
    HomeLinks::Privacy();
}

}  // namespace pk
