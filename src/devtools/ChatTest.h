#pragma once
// A trial of chat bubbles: its send button adds the typed text as a bubble below the last one in a
// scrolling list, the bubble sized to the text.

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/scene/Component.h"

namespace pk {

class InputField;
class Node;

class ChatTest : public Component {
  public:
    static constexpr float kGap = 20;

    // Set by the layout. The template holds a rich-text child "Text" and an image child "BG".
    Weak<Node> _PreChatItem;
    Weak<Node> _ChatParent;
    Weak<Node> _ViewContent;
    Weak<InputField> _InputText;
    Vec2 _ChatTextSize{330, 26};

    float ViewHeight() const { return _ViewHight; }
    // Adds a bubble of the input's text; nothing when the input is empty. Answers the bubble.
    Node* Send();

  private:
    float _ViewHight = 0;
};

}  // namespace pk
