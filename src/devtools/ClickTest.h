#pragma once
// A trial of link clicks in inline rich text: while active it writes every click on a link of the
// text on its node to the log, with the link's name and id.

#include "platform/core/Signal.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class InlineLinkText;

class ClickTest : public Component {
  public:
    Weak<InlineLinkText> _text;

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    Signal<>::Id listening_ = 0;
};

}  // namespace pk
