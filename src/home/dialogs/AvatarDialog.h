#pragma once
// The picker of the player's avatar and name: previous and next walk the portraits, Choose keeps
// the one shown, and the name is stored when its editing ends.

#include <string>
#include <vector>

#include "foundation/dialog/BaseDialog.h"
#include "platform/render/Sprite.h"

namespace pk {

class Image;
class InputField;

class AvatarDialog : public BaseDialog {
  public:
    // The portraits of the new theme's cohort, and the first 17 of them for the players outside it.
    static const std::vector<std::string>& AvatarNames();
    static const std::vector<std::string>& AvatarNamesOld();
    // The portrait of that name from the loaded theme, the first portrait for an unknown name.
    static Sprite AvatarSprite(const std::string& name);

    Weak<Image> avatarImg;
    Weak<Button> preBtn;
    Weak<Button> nextBtn;
    Weak<Button> chooseBtn;
    Weak<InputField> nameInputField;

    // -1 while the player's avatar is not among the portraits and nothing was chosen.
    int AvatarIndex() const { return avatarIndex_; }
    void OnPrevious();
    void OnNext();
    void OnChoose();
    void OnNameEdited(const std::string& text);

    static void RegisterTemplate();

  protected:
    void OnCreate() override;

  private:
    void ShowAvatar(const std::string& name);
    std::string ShownName() const;

    const std::vector<std::string>* avatarNameList_ = nullptr;
    int avatarIndex_ = -1;
};

}  // namespace pk
