/*
 * Keeps one log listener on the node's link text while active; a nonzero listening_ is both the id
 * to remove and the sign that a listener is already there.
 */
#include "devtools/ClickTest.h"

#include "devtools/InlineLinkText.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace pk {

void ClickTest::OnCreate() {
    _text.Reset(GetNode().GetComponent<InlineLinkText>());
}

void ClickTest::OnActivate() {
    if (!_text || listening_) return;
    listening_ = _text->onLinkClicked.Add(
        [](const InlineLinkText::Link& link) { log::Info("点击了 {}  id:{}", link.name, link.id); });
}

void ClickTest::OnDeactivate() {
    if (_text && listening_) _text->onLinkClicked.Remove(listening_);
    listening_ = 0;
}

}  // namespace pk
