#pragma once
// The developer panel of the table: its switch shows and hides it; it settles the running match
// at once, and sets the card-record and undo counters from its input.

#include <optional>
#include <string_view>

#include "foundation/base/GameBehaviour.h"
#include "platform/core/Weak.h"

namespace pk {

class Button;
class InputField;
class Node;

class DevContext : public GameBehaviour {
  public:
    // Set by the layout.
    Weak<Node> panelObj;
    Weak<Button> switchBtn, gameSettleBtn, luckyDeckBtn, setNoteBoardBtn, setUndoBtn;
    Weak<InputField> inputField;

    // An optional sign and at least one decimal digit, within 32 bits; nothing else.
    static std::optional<int> ParseCounter(std::string_view text);

    void Switch();
    void Settle();
    void SetNoteBoardCount();
    void SetUndoCount();

  protected:
    void OnCreate() override;
};

}  // namespace pk
