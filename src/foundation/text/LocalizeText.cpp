/*
 * Looks up the key's text through GameContext and writes it to the label, once at the start and
 * again at each language change. The subscription lasts from activation to deactivation.
 */
#include "foundation/text/LocalizeText.h"

#include "foundation/GameContext.h"
#include "foundation/text/LanguageLocalLization.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

namespace pk {

void LocalizeText::SetText(const std::string& textKey) {
    if (Label* label = GetNode().GetComponent<Label>()) label->SetText(GameContext::Language()[textKey]);
}

void LocalizeText::UpdateText() {
    // Without a key the label keeps the text it has.
    if (!key.empty()) SetText(key);
}

void LocalizeText::OnActivate() {
    GameContext* context = GameContext::Instance();
    // The flag prevents a second subscription; without a context it stays false, so the next
    // activation tries again.
    if (!context || listening_) return;
    listener_ = context->languageChangeAction.Add(GetLifetime(), [this] { UpdateText(); });
    listening_ = true;
}

void LocalizeText::OnDeactivate() {
    if (!listening_) return;
    if (GameContext* context = GameContext::Instance()) context->languageChangeAction.Remove(listener_);
    listening_ = false;
}

void LocalizeText::OnBegin() {
    UpdateText();
}

}  // namespace pk
