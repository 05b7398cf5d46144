/*
 * Clones the bubble template, fits it to the text and stacks it under the previous one.
 */
#include "devtools/ChatTest.h"

#include <cmath>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace pk {

Node* ChatTest::Send() {
    const std::string text = _InputText ? _InputText->Text() : std::string();
    if (text.empty() || !_PreChatItem || !_ChatParent) return nullptr;
    Node& bubble = _ChatParent->AddChild(_PreChatItem->Clone());
    bubble.SetActive(true);
    Label* label = nullptr;
    if (Node* textNode = bubble.Find("Text")) label = textNode->GetComponent<Label>();
    Vec2 size = _ChatTextSize;
    if (label) {
        label->SetRichText(true);
        label->SetText(text);
        // Width is capped and height has a floor: with the default 330 by 26, a preferred width of
        // 400 gives 330, and 100 gives 100.3.
        size.x = std::min(_ChatTextSize.x, label->PreferredWidth() + 0.3f);
        size.y = std::max(_ChatTextSize.y, label->PreferredHeight() + 0.8f);
    }
    if (Node* background = bubble.Find("BG")) background->SetSizeDelta(size);
    if (label) label->GetNode().SetSizeDelta(size);
    bubble.SetAnchoredPosition({0, _ViewHight});
    // The offset runs downwards from 0: a first bubble 26 high leaves it at -46, hence the
    // absolute value for the content height.
    _ViewHight -= size.y + kGap;
    if (_ViewContent) _ViewContent->SetSizeDelta({_ViewContent->SizeDelta().x, std::abs(_ViewHight)});
    return &bubble;
}

}  // namespace pk
