/*
 * Parses the palette into lookup tables and answers style queries from them. Parse builds a
 * complete Impl and then hands it to the KitStyle, where it is const, so copies can share it. Main
 * does this once for the game's palette and keeps the result. Failed lookups log an error and
 * return a visible substitute, so callers need no error path.
 */
#include "foundation/kit/KitStyle.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {

struct KitStyle::Impl {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TextStyle, std::less<>> styles;
    std::map<std::string, std::string, std::less<>> buttonLabels;
    std::vector<Color> accents;
};

namespace {

// A member of the document, or null (which iterates as empty) when it is absent.
const nlohmann::json& Member(const nlohmann::json& doc, const char* key) {
    static const nlohmann::json none;
    const auto it = doc.find(key);
    return it == doc.end() ? none : *it;
}

// Indexed by the numeric value of TextRole, so both lists must keep the same order and length.
constexpr std::string_view kRoleNames[] = {"display", "title",  "heading",    "body",
                                           "caption", "button", "buttonDark", "number"};

constexpr Color kMissing{1, 0, 1, 1};

TextStyle ReadStyle(const nlohmann::json& entry, const std::map<std::string, Color, std::less<>>& colors) {
    TextStyle style;
    // Sizes below kMinText are raised to it, so a palette entry of 20 becomes 28; an entry without
    // a size gets 30.
    style.size = std::max(kit::kMinText, entry.value("size", 30.0f));
    style.bold = entry.value("weight", 400) >= 700;
    // An entry without a colour uses the one named "text". A name the palette lacks gives magenta
    // here, with no log entry.
    const auto color = colors.find(entry.value("color", std::string("text")));
    style.color = color == colors.end() ? kMissing : color->second;
    style.shrinkToFit = true;
    style.minSize = kit::kMinText;
    style.shadowColor = Color{0, 0, 0, 0.35f};
    style.shadowOffset = {0, -2};
    style.shadowBlur = 3;
    return style;
}

}  // namespace

KitStyle::KitStyle() : impl_(std::make_shared<Impl>()) {}

KitStyle KitStyle::Parse(const std::string& text) {
    KitStyle kit;
    auto impl = std::make_shared<Impl>();
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        log::Error("[Kit] the palette is not a JSON object");
        // Even a failed parse leaves valid, empty tables behind, so the lookups never meet a null
        // impl_. The corner radius stays at its default of 16.
        kit.impl_ = impl;
        return kit;
    }
    // Colours must be read before the text styles, because ReadStyle resolves colour names against
    // this table. Entries of the wrong type are skipped.
    for (const auto& [name, hex] : Member(doc, "colors").items())
        if (hex.is_string()) impl->colors[name] = Color::FromHex(hex.get<std::string>());
    for (const auto& [name, entry] : Member(doc, "textStyles").items())
        if (entry.is_object()) impl->styles[name] = ReadStyle(entry, impl->colors);
    for (const auto& [tone, colour] : Member(doc, "buttonLabels").items())
        if (colour.is_string()) impl->buttonLabels[tone] = colour.get<std::string>();
    for (const auto& hex : Member(doc, "pageAccents"))
        if (hex.is_string()) impl->accents.push_back(Color::FromHex(hex.get<std::string>()));
    kit.cornerRadius_ = doc.value("cornerRadius", 16.0f);
    kit.impl_ = impl;
    return kit;
}

const KitStyle& KitStyle::Main() {
    static const KitStyle main = [] {
        const auto text = Files::ReadText(AssetFolder::Path("art/palette.json"));
        if (!text) log::Error("[Kit] cannot read art/palette.json");
        return Parse(text.value_or(""));
    }();
    return main;
}

Color KitStyle::Named(std::string_view name) const {
    const auto it = impl_->colors.find(name);
    if (it != impl_->colors.end()) return it->second;
    log::Error("[Kit] no colour named {}", name);
    return kMissing;
}

TextStyle KitStyle::Text(TextRole role) const {
    const auto it = impl_->styles.find(kRoleNames[static_cast<int>(role)]);
    if (it != impl_->styles.end()) return it->second;
    log::Error("[Kit] no text style {}", kRoleNames[static_cast<int>(role)]);
    TextStyle fallback;
    fallback.size = 30;
    return fallback;
}

TextStyle KitStyle::ButtonLabel(ButtonTone tone) const {
    TextStyle style = Text(TextRole::Button);
    const auto it = impl_->buttonLabels.find(ToneName(tone));
    // The palette stores a colour name here, not a hex value, hence the second lookup. A tone
    // without an entry keeps the colour of the "button" style.
    if (it != impl_->buttonLabels.end()) style.color = Named(it->second);
    // Dark text on gold reads best without a drop shadow.
    if (tone == ButtonTone::Gold) style.shadowColor = Color::Clear();
    return style;
}

Color KitStyle::PageAccent(int page) const {
    if (impl_->accents.empty()) return Named("gold");
    const int count = static_cast<int>(impl_->accents.size());
    // The second modulo keeps negative pages in range: with 4 accents, page -1 gives (-1 + 4) % 4
    // = 3, the last accent, and page 5 gives 1.
    return impl_->accents[static_cast<std::size_t>(((page % count) + count) % count)];
}

std::string_view KitStyle::ToneName(ButtonTone tone) {
    switch (tone) {
        case ButtonTone::Gold:
            return "gold";
        case ButtonTone::Green:
            return "green";
        case ButtonTone::Coral:
            return "coral";
        case ButtonTone::Blue:
            return "blue";
    }
    return "gold";
}

}  // namespace pk
