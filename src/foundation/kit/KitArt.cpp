/*
 * Turns file names into sprites. Ui loads a picture and adds the nine-slice border when the slice
 * table names that file; Button builds a file name from tone and state and goes through Ui, while
 * Icon loads directly and takes no border. The table is filled on first use and shared by later
 * calls.
 */
#include "foundation/kit/KitArt.h"

#include <nlohmann/json.hpp>

#include <map>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace pk {

namespace {

// A member of the document, or null (which iterates as empty) when it is absent.
const nlohmann::json& Member(const nlohmann::json& doc, const char* key) {
    // Static, because callers keep a reference to it after the return; a local would dangle.
    static const nlohmann::json none;
    const auto it = doc.find(key);
    return it == doc.end() ? none : *it;
}

// Insets as the sprite takes them: left, bottom, right, top.
const std::map<std::string, Vec4>& Slices() {
    // Runs once, so a failed read is kept too: the table then stays empty and pictures come back
    // without borders.
    static const std::map<std::string, Vec4> slices = [] {
        std::map<std::string, Vec4> read;
        const auto text = Files::ReadText(AssetFolder::Path("art/ui/slices.json"));
        const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!doc.is_object()) {
            log::Error("[Kit] cannot read art/ui/slices.json");
            return read;
        }
        // Keys are file names exactly as passed to Ui, extension included. A side missing from an
        // entry counts as 0.
        for (const auto& [file, e] : Member(doc, "insets").items())
            read[file] = Vec4(e.value("left", 0.0f), e.value("bottom", 0.0f), e.value("right", 0.0f),
                              e.value("top", 0.0f));
        return read;
    }();
    return slices;
}

std::string_view StateName(ButtonState state) {
    switch (state) {
        case ButtonState::Normal:
            return "normal";
        case ButtonState::Hover:
            return "hover";
        case ButtonState::Pressed:
            return "pressed";
        case ButtonState::Disabled:
            return "disabled";
    }
    return "normal";
}

}  // namespace

Sprite KitArt::Ui(const std::string& file) {
    Sprite sprite = Sprite::FromSvgFile("art/ui/" + file);
    const auto& slices = Slices();
    const auto it = slices.find(file);
    return it == slices.end() ? sprite : sprite.WithBorder(it->second);
}

Sprite KitArt::Button(ButtonTone tone, ButtonState state) {
    // Gold and Pressed give "button_gold_pressed.svg".
    return Ui(fmt::format("button_{}_{}.svg", KitStyle::ToneName(tone), StateName(state)));
}

Sprite KitArt::Icon(const std::string& name) {
    return Sprite::FromSvgFile("art/ui/icons/" + name + ".svg");
}

}  // namespace pk
