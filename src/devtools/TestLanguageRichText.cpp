/*
 * Loads the lesson texts into one flat list of samples and shows one at a time to measure it. Load
 * fills the list without showing anything; creation and each arrow key call Show, which does
 * nothing while the list is empty.
 */
#include "devtools/TestLanguageRichText.h"

#include <algorithm>

#include "foundation/text/LanguageLocalLization.h"
#include "platform/core/Log.h"
#include "platform/scene/EventSystem.h"
#include "platform/ui/Label.h"

namespace pk {

bool TestLanguageRichText::Load(const std::string& tableText) {
    // Cleared before parsing, so a table that fails to parse leaves no samples from an earlier
    // load.
    ss_.clear();
    std::vector<LanguageLocalLization> tables(kLanguages.size());
    for (std::size_t l = 0; l < kLanguages.size(); ++l)
        if (!tables[l].Parse(tableText, std::string(kLanguages[l]))) return false;
    // The language changes fastest: sample 10 is key 1, language 2, that is "guide_rule_3" in
    // "de".
    for (std::string_view key : kKeys)
        for (std::size_t l = 0; l < kLanguages.size(); ++l)
            ss_.push_back({std::string(kLanguages[l]), tables[l][std::string(key)]});
    // A reload keeps the position where it can; the inner max gives a valid upper bound of 0 for
    // an empty list.
    i_ = std::clamp(i_, 0, std::max(0, static_cast<int>(ss_.size()) - 1));
    return true;
}

void TestLanguageRichText::OnCreate() {
    Show();
}

void TestLanguageRichText::OnFrame() {
    const EventSystem& input = EventSystem::Instance();
    if (input.KeyPressedThisFrame(static_cast<int>(Key::Right))) Next();
    if (input.KeyPressedThisFrame(static_cast<int>(Key::Left))) Previous();
}

void TestLanguageRichText::Next() {
    i_ = std::min(i_ + 1, std::max(0, static_cast<int>(ss_.size()) - 1));
    Show();
}

void TestLanguageRichText::Previous() {
    i_ = std::max(i_ - 1, 0);
    Show();
}

void TestLanguageRichText::Show() {
    if (!text || ss_.empty()) return;
    const Sample& sample = ss_[i_];
    text->SetRichText(true);
    text->SetLanguage(sample.language);
    text->SetText(sample.text);
    // Measured after rich text, language and text are set, and before the text is emptied below.
    lastWidth_ = text->PreferredWidth();
    lastHeight_ = text->PreferredHeight();
    log::Info("[TestLanguageRichText] {} {}: preferred width {}", i_, sample.language, lastWidth_);
    log::Info("[TestLanguageRichText] {} {}: preferred height {}", i_, sample.language, lastHeight_);
    text->SetText("");
}

}  // namespace pk
