/*
 * Shows the player's profile and statistics, and lets him change name and portrait. Profile texts
 * come from GameData and figures from SpadeStatistic; the three view toggles set the heading, the
 * visible rows and, for the two lengths, the mode that UpdateStatistic reads. Edits are stored
 * first and then announced on the event bus, where this dialog also listens, so changes made
 * elsewhere appear here too. The listeners added in OnCreate are taken off in OnRemove.
 */
#include "home/dialogs/StatisticDialog.h"

#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/kit/KitStyle.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/PlayerNameRule.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Culture.h"
#include "platform/text/TextLanguage.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace pk {

namespace {

// A label the layout did not set is skipped, so callers need not test each one.
void Show(Weak<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A figure such as "5(100.00%)" reads left to right in every language; in a right-to-left line
// the marks keep its parentheses from moving to the other end.
void ShowFigure(Weak<Label>& label, const std::string& text) {
    Show(label, TextLanguage::IsRightToLeft("") ? "\u200E" + text + "\u200E" : text);
}

// Gives the colour as #RRGGBB for a text tag and leaves alpha out. Channels are clamped to 0 to 1
// first, so each fits two digits: 0.5 × 255 = 127.5 rounds to 128, written 80, and 1.2 becomes FF.
std::string Hex(Color color) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void StatisticDialog::OnCreate() {
    BaseDialog::OnCreate();
    if (editBtn) editBtn->onClick.Add([] { BaseDialog::Build<AvatarDialog>(); });
    auto& bus = EventBusEx::Instance();
    bus.AddListener(this, &StatisticDialog::OnAvatarChange);
    bus.AddListener(this, &StatisticDialog::OnPlayerNameChange);
    if (solo) solo->onValueChanged.Add([this](bool on) { ShowSolo(on); });
    if (partner) partner->onValueChanged.Add([this](bool on) { ShowPartner(on); });
    if (competition) competition->onValueChanged.Add([this](bool on) { ShowCompetition(on); });
    if (changeNameBtn) changeNameBtn->onClick.Add([this] { OnChangeName(); });
    if (nameInput) {
        // The same limit as PlayerNameRule, though Submit still checks the text itself.
        nameInput->SetCharacterLimit(PlayerNameRule::kMaxLength);
        nameInput->onEndEdit.Add([this](const std::string& text) { OnNameChanged(text); });
        // The field stays hidden until OnChangeName puts it in place of the name label.
        SafeActive(nameInput.Get(), false);
    }
    if (avatarBtn) avatarBtn->onClick.Add([this] { ShowAvatarSelect(); });
    if (cancelBtn) cancelBtn->onClick.Add([this] { HideAvatarSelect(); });
    const std::vector<std::string>& names = AvatarDialog::AvatarNames();
    const std::string current = GameData::Instance().PlayerAvatar();
    for (int i = 0; i < static_cast<int>(avatars.size()); ++i) {
        // The index is captured by value, as each button must remember its own position and not
        // the loop's last one.
        if (avatars[i]) avatars[i]->onClick.Add([this, i] { OnAvatorSelect(i); });
        // Marks every portrait, so that rings left on in the layout go off. A button beyond the
        // list of names is never selected, and when no name matches the stored one
        // curSelectedAvatar_ stays -1.
        MarkAvatar(i, i < static_cast<int>(names.size()) && names[i] == current);
    }
    // The same collapsed scale that HideAvatarSelect ends on, so the first opening grows from the
    // same state as later ones.
    if (avatarPanel) avatarPanel->SetLocalScale(Vec3{0, 0.01f, 0});
    SafeActive(avatarPanel.Get(), false);
    ShowProfile();
}

void StatisticDialog::Dismiss() {
    // The closing sequence's callback uses this dialog, so it is stopped before the dialog goes.
    avatarSeq_.Kill();
    BaseDialog::Dismiss();
}

// Switches the "Select" ring of one portrait and, when selecting, remembers its index. Clearing
// leaves curSelectedAvatar_ alone. An index out of range does nothing, which lets OnAvatorSelect
// clear the old choice even when that is still -1.
void StatisticDialog::MarkAvatar(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(avatars.size()) || !avatars[index]) return;
    if (selected) curSelectedAvatar_ = index;
    if (Node* ring = avatars[index]->GetNode().Find("Select")) ring->SetActive(selected);
}

void StatisticDialog::ShowAvatarSelect() {
    if (!avatarPanel) return;
    // A closing still under way has to be stopped, or its callback would hide the panel that is
    // being opened.
    avatarSeq_.Kill();
    SafeActive(avatarPanel.Get(), true);
    avatarSeq_ = Tweens::Sequence();
    avatarSeq_.Append(Tweens::Scale(*avatarPanel, 1.0f, kPickerSeconds).SetEase(Ease::OutBack));
    avatarSeq_.SetUnscaled(true);
}

void StatisticDialog::HideAvatarSelect() {
    if (!avatarPanel) return;
    avatarSeq_.Kill();
    avatarSeq_ = Tweens::Sequence();
    avatarSeq_.Append(Tweens::Scale(*avatarPanel, Vec3{0, 0.01f, 0}, kPickerSeconds).SetEase(Ease::InBack));
    // The panel is deactivated only at the end, so the shrinking can be seen.
    avatarSeq_.AppendCallback([this] { SafeActive(avatarPanel.Get(), false); });
    avatarSeq_.SetUnscaled(true);
}

void StatisticDialog::OnAvatorSelect(int index) {
    const std::vector<std::string>& names = AvatarDialog::AvatarNames();
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    // The old ring must go off first, since marking the new one overwrites curSelectedAvatar_.
    // Picking the same portrait again clears its ring and sets it once more.
    MarkAvatar(curSelectedAvatar_, false);
    MarkAvatar(index, true);
    // Stored before the event is raised, because OnAvatarChange answers by reading the portrait
    // back from GameData.
    GameData::Instance().SetPlayerAvatar(names[index]);
    EventBusEx::Instance().Dispatch(AvatarChangeEvt{});
    HideAvatarSelect();
}

void StatisticDialog::OnBegin() {
    BaseDialog::OnBegin();
    // This heading belongs to Round3, the initial value of mode; a different initial mode would
    // need a different heading here.
    Show(spadeMode, Language("QUICK"));
    ShowLengthTexts(true);
    UpdateStatistic();
}

void StatisticDialog::OnRemove() {
    auto& bus = EventBusEx::Instance();
    bus.RemoveListener(this, &StatisticDialog::OnAvatarChange);
    bus.RemoveListener(this, &StatisticDialog::OnPlayerNameChange);
    BaseDialog::OnRemove();
}

// Does not read the pointer, so null is accepted; the call only refreshes the profile texts.
void StatisticDialog::SetPlayerStatistic(const Statistic*) {
    ShowProfile();
}

void StatisticDialog::ShowProfile() {
    const GameData& data = GameData::Instance();
    Show(nameTxt, data.PlayerName());
    Show(coinCountTxt, Culture::Device().FormatGrouped(data.CoinCount()));
    if (avatarImg) avatarImg->SetSprite(AvatarDialog::AvatarSprite(data.PlayerAvatar()));
}

// Refills all the figures, visible or not. The calls without an argument give the totals over all
// matches, those with mode the figures for the chosen length, so mode has to be set before this
// runs. The two rank texts are a fixed dash.
void StatisticDialog::UpdateStatistic() {
    const SpadeStatistic& stats = SpadeStatistic::Instance();
    Show(totalLast5, ColourLast5(stats.Last5GameResultValue()));
    ShowFigure(totalGameWins, stats.GamesWonValue());
    ShowFigure(totalRoundPlayed, stats.RoundCompleteValue());
    ShowFigure(totalHighestScore, stats.HightestScoreValue());
    ShowFigure(totalBidMet, stats.BidMetValue());
    ShowFigure(normalHighestScore, stats.HightestScoreValue(mode));
    ShowFigure(normalAvgScore, stats.AverageScoreValue(mode));
    Show(rankHighestRank, "-");
    Show(rankCurrentRank, "-");
    ShowFigure(commonWinRatio, stats.GamesWonValue(mode));
    ShowFigure(commonBidMet, stats.BidMetValue(mode));
}

// Wraps each W and L in a colour tag of its own and passes other characters through unchanged, so
// "W L" becomes a coloured W, a plain space and a coloured L. The label must read such tags for
// this to show as colour.
std::string StatisticDialog::ColourLast5(const std::string& results) {
    if (results == "-") return results;
    const std::string won = Hex(KitStyle::Main().Named("confirmLight"));
    const std::string lost = Hex(KitStyle::Main().Named("dangerLight"));
    std::string text;
    for (const char c : results) {
        if (c == 'W')
            text += "<color=" + won + ">W</color>";
        else if (c == 'L')
            text += "<color=" + lost + ">L</color>";
        else
            text += c;
    }
    return text;
}

// Each value shows on a row of its own, which goes with it.
void StatisticDialog::ShowLengthTexts(bool lengthView) {
    // Yields the node around a value's label, or null when the label is not set. Hiding the parent
    // takes the caption along with the value.
    const auto row = [](Weak<Label>& value) { return value ? value->GetNode().Parent() : nullptr; };
    SafeActive(row(normalHighestScore), lengthView);
    SafeActive(row(normalAvgScore), lengthView);
    SafeActive(row(rankHighestRank), !lengthView);
    SafeActive(row(rankCurrentRank), !lengthView);
}

void StatisticDialog::ShowSolo(bool on) {
    // A toggle reports being switched off as well; only the one switched on may choose the view,
    // or the one going off would bring its own view back.
    if (!on) return;
    Show(spadeMode, Language("QUICK"));
    ShowLengthTexts(true);
    // Set before UpdateStatistic, which reads it to choose the figures.
    mode = Game::NorvaneMode::Round3;
    UpdateStatistic();
}

void StatisticDialog::ShowPartner(bool on) {
    if (!on) return;
    Show(spadeMode, Language("CLASSIC"));
    ShowLengthTexts(true);
    mode = Game::NorvaneMode::Round5;
    UpdateStatistic();
}

// The rank view has no data; the length texts keep the length chosen last.
void StatisticDialog::ShowCompetition(bool on) {
    if (!on) return;
    Show(spadeMode, Language("RANK"));
    ShowLengthTexts(false);
    UpdateStatistic();
}

void StatisticDialog::OnChangeName() {
    if (!nameInput) return;
    SafeActive(nameTxt.Get(), false);
    // The field is made active before it is given the input focus further down.
    SafeActive(nameInput.Get(), true);
    // Starts from the stored name, so text left from an earlier edit does not come back.
    nameInput->SetTextWithoutNotify(GameData::Instance().PlayerName());
    nameInput->ActivateInput();
}

// Hiding a focused field ends its edit again, with its own text; that second end is ignored.
void StatisticDialog::OnNameChanged(const std::string& newName) {
    if (renaming_) return;
    renaming_ = true;
    // For a blank entry Submit answers the old name, so the field and the label both return to it.
    const std::string stored = PlayerNameRule::Submit(newName);
    if (nameInput) {
        nameInput->SetTextWithoutNotify(stored);
        // Focus is given up while renaming_ is still set, so an end of edit raised by this call is
        // ignored; without the flag the name would be submitted twice.
        nameInput->DeactivateInput();
    }
    renaming_ = false;
    Show(nameTxt, stored);
    SafeActive(nameTxt.Get(), true);
    SafeActive(nameInput.Get(), false);
}

void StatisticDialog::OnAvatarChange(const AvatarChangeEvt&) {
    ShowProfile();
}
void StatisticDialog::OnPlayerNameChange(const PlayerNameChangeEvt&) {
    Show(nameTxt, GameData::Instance().PlayerName());
}

}  // namespace pk
