/*
 * Lets the player leaf through portraits, choose one and edit the name. OnCreate picks the list of
 * names and looks up the stored avatar in it; the two arrow handlers then move avatarIndex_ around
 * that list, wrapping at both ends. A portrait is stored only when the choose button is pressed,
 * whereas an edited name goes to PlayerNameRule as soon as editing ends.
 */
#include "home/dialogs/AvatarDialog.h"

#include <algorithm>

#include "foundation/EventBusEx.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "home/dialogs/PlayerNameRule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "services/ExperimentCohorts.h"

namespace pk {

Sprite AvatarDialog::AvatarSprite(const std::string& name) {
    const GameContext* context = GameContext::Instance();
    if (context && context->gameTheme && context->gameTheme->Loaded())
        return context->gameTheme->GetAvatar(name);
    // Without a loaded theme the picture comes from a file. An unlisted name falls back to the
    // first portrait, so the path is built from listed names only.
    const bool known = std::find(AvatarNames().begin(), AvatarNames().end(), name) != AvatarNames().end();
    return Sprite::FromSvgFile("art/avatars/" + (known ? name : AvatarNames().front()) + ".svg");
}

const std::vector<std::string>& AvatarDialog::AvatarNames() {
    // Static, because the dialog keeps a pointer to the list it uses.
    static const std::vector<std::string> names{"B1", "G1", "B2",  "G2",  "B3",  "G3",  "B4",  "G4",
                                                "B5", "G5", "B6",  "G6",  "B7",  "G7",  "B8",  "G8",
                                                "B9", "G9", "B10", "G10", "B11", "G11", "G12", "G13"};
    return names;
}

const std::vector<std::string>& AvatarDialog::AvatarNamesOld() {
    // Takes the first 17 names, B1 to B9 in the order above, so inserting or reordering names
    // there changes this list too.
    static const std::vector<std::string> names(AvatarNames().begin(), AvatarNames().begin() + 17);
    return names;
}

void AvatarDialog::OnCreate() {
    BaseDialog::OnCreate();
    if (preBtn) preBtn->onClick.Add([this] { OnPrevious(); });
    if (nextBtn) nextBtn->onClick.Add([this] { OnNext(); });
    if (chooseBtn) chooseBtn->onClick.Add([this] { OnChoose(); });
    const GameData& data = GameData::Instance();
    if (nameInputField) {
        nameInputField->SetCharacterLimit(PlayerNameRule::kMaxLength);
        nameInputField->SetTextWithoutNotify(data.PlayerName());
        nameInputField->onEndEdit.Add([this](const std::string& text) { OnNameEdited(text); });
    }
    // The new theme's cohort (every player since start-up assigns it) has all the portraits.
    avatarNameList_ = GameThemeStrategy::isNewThemeUser ? &AvatarNames() : &AvatarNamesOld();
    const std::string current = data.PlayerAvatar();
    const auto it = std::find(avatarNameList_->begin(), avatarNameList_->end(), current);
    // -1 records that the stored avatar is not in the list; it is still shown, and choosing then
    // leaves it stored.
    avatarIndex_ = it == avatarNameList_->end() ? -1 : static_cast<int>(it - avatarNameList_->begin());
    ShowAvatar(current);
}

void AvatarDialog::OnPrevious() {
    const int count = static_cast<int>(avatarNameList_->size());
    // From 0 this wraps to the last portrait, and so does the -1 of an unlisted avatar.
    avatarIndex_ = avatarIndex_ - 1 < 0 ? count - 1 : avatarIndex_ - 1;
    ShowAvatar(ShownName());
}

void AvatarDialog::OnNext() {
    const int count = static_cast<int>(avatarNameList_->size());
    // From -1 this moves to the first portrait, as it does from the last one.
    avatarIndex_ = avatarIndex_ + 1 >= count ? 0 : avatarIndex_ + 1;
    ShowAvatar(ShownName());
}

// With no portrait shown from the list the player keeps the avatar he has.
void AvatarDialog::OnChoose() {
    // A second press while the dialog closes must not store and announce the choice again.
    if (IsClosing()) return;
    if (avatarIndex_ >= 0) GameData::Instance().SetPlayerAvatar(ShownName());
    // Sent after the avatar is stored, so a listener that reads it gets the new one; it goes out
    // even when the avatar was left as it was.
    EventBusEx::Instance().Dispatch(AvatarChangeEvt{});
    Dismiss();
}

void AvatarDialog::OnNameEdited(const std::string& text) {
    const std::string stored = PlayerNameRule::Submit(text);
    // Shows the name that Submit answers, which may differ from the typed text.
    if (nameInputField) nameInputField->SetTextWithoutNotify(stored);
}

std::string AvatarDialog::ShownName() const {
    // The -1 case must be caught before the list is indexed.
    return avatarIndex_ < 0 ? GameData::Instance().PlayerAvatar() : (*avatarNameList_)[avatarIndex_];
}

void AvatarDialog::ShowAvatar(const std::string& name) {
    if (!avatarImg) return;
    avatarImg->SetSprite(AvatarSprite(name));
}

}  // namespace pk
