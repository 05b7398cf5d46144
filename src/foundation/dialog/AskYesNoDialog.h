#pragma once
// The shared yes/no question. With dismissOnBtnClick the answer arrives after the dialog is gone;
// closing it by its close button answers nothing.

#include <functional>
#include <string>

#include "foundation/dialog/BaseDialog.h"

namespace pk {

class Label;

class AskYesNoDialog : public BaseDialog {
  public:
    Weak<Button> okBtn;
    Weak<Label> positiveBtnTxt;
    Weak<Button> cancelBtn;
    Weak<Label> negativeBtnTxt;
    Weak<Label> titleTxt;
    Weak<Label> contentTxt;
    std::function<void(bool)> onYesOrNo;
    bool dismissOnBtnClick = true;

    void SetTitle(const std::string& text);
    void SetContent(const std::string& text);
    void SetPositiveBtn(const std::string& text);
    void SetNegativeBtn(const std::string& text);

    // A yes/no dialog of any of its classes shows under the dialog host.
    static bool IsDialogShowing();

    // The templates of the yes/no classes.
    static void RegisterTemplates();

  protected:
    void OnBegin() override;

  private:
    void OnOk();
    void OnNo();
};

// The lesson's last question, with a template of its own.
class GuideEndDialog : public AskYesNoDialog {};
// The offer of the lesson to a new player.
class NewGuideDialog : public AskYesNoDialog {};

}  // namespace pk
