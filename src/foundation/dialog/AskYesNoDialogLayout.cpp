// The nodes of the yes/no dialogs: a framed question with a gold main answer and a blue other one.
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/FramedDialog.h"
#include "foundation/kit/Kit.h"
#include "foundation/text/LocalizeText.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pk {

namespace {

constexpr Vec2 kFrame{1040, 608};
constexpr float kButtonGap = 48;

// The label follows a switch of language until the caller gives it a text of its own.
Label& Localised(Label& label, const char* key) {
    label.GetNode().AddComponent<LocalizeText>().key = key;
    return label;
}

template <class T>
std::unique_ptr<Node> BuildYesNo() {
    auto [root, dialog] = MakeFramedDialog<T>(kFrame);
    const float top = kFrame.y / 2;
    dialog.titleTxt.Reset(&Kit::Text(*root, "titleTxt", TextRole::Title,
                                     GameBehaviour::Language("message_title"), {kFrame.x - 208, 72},
                                     TextAlign::Center));
    dialog.titleTxt->GetNode().SetAnchoredPosition({0, top - 96});
    dialog.contentTxt.Reset(
        &Kit::Text(*root, "contentTxt", TextRole::Body, "", {kFrame.x - 160, 232}, TextAlign::Center));
    dialog.contentTxt->GetNode().SetAnchoredPosition({0, 16});

    const float buttonY = -top + 112;
    const float buttonX = (kit::kButtonWidth + kButtonGap) / 2;
    KitButton ok = Kit::MakeButton(*root, "okBtn", ButtonTone::Gold, GameBehaviour::Language("dialog_yes"));
    ok.node.SetAnchoredPosition({buttonX, buttonY});
    dialog.okBtn.Reset(&ok.button);
    dialog.positiveBtnTxt.Reset(&Localised(ok.label, "dialog_yes"));
    KitButton cancel =
        Kit::MakeButton(*root, "cancelBtn", ButtonTone::Blue, GameBehaviour::Language("dialog_no"));
    cancel.node.SetAnchoredPosition({-buttonX, buttonY});
    dialog.cancelBtn.Reset(&cancel.button);
    dialog.negativeBtnTxt.Reset(&Localised(cancel.label, "dialog_no"));
    // No close button: closing gives no answer, so a question is answered by one of its two buttons.
    return std::move(root);
}

}  // namespace

void AskYesNoDialog::RegisterTemplates() {
    NodeTemplates::Register("AskYesNoDialog", &BuildYesNo<AskYesNoDialog>);
    NodeTemplates::Register("GuideEndDialog", &BuildYesNo<GuideEndDialog>);
    NodeTemplates::Register("NewGuideDialog", &BuildYesNo<NewGuideDialog>);
}

}  // namespace pk
