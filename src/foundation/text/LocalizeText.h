#pragma once
// Shows the text of one key in the label on its own node, and follows a switch of language while
// it is active. One that was inactive at a switch keeps its old text until the next switch.

#include <string>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Signal.h"

namespace pk {

class LocalizeText : public GameBehaviour {
  public:
    std::string key;

    void SetText(const std::string& textKey);
    void UpdateText();

  protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;

  private:
    Signal<>::Id listener_ = 0;
    bool listening_ = false;
};

}  // namespace pk
