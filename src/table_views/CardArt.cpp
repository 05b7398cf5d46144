#include "table_views/CardArt.h"

#include <array>
#include <map>

#include "foundation/GameContext.h"
#include "foundation/GameTheme.h"

namespace pk {
namespace {

const GameTheme* LoadedTheme() {
    const GameContext* context = GameContext::Instance();
    if (!context || !context->gameTheme || !context->gameTheme->Loaded()) return nullptr;
    return context->gameTheme.get();
}

// Parsed once; the rasters behind them are cached by size.
Sprite FromFolder(const std::string& name) {
    static std::map<std::string, Sprite> parsed;
    auto it = parsed.find(name);
    if (it == parsed.end())
        it = parsed.emplace(name, Sprite::FromSvgFile("art/cards/" + name + ".svg")).first;
    return it->second;
}

}  // namespace

Sprite CardArt::Face(int cardId) {
    if (cardId < 1 || cardId > 52) return {};
    if (const GameTheme* theme = LoadedTheme()) return theme->GetCard(cardId);
    return FromFolder(std::to_string(cardId));
}

Sprite CardArt::Back() {
    if (const GameTheme* theme = LoadedTheme()) return theme->cardBackSprite;
    return FromFolder("back");
}

Sprite CardArt::Part(const std::string& name) {
    return FromFolder(name);
}

}  // namespace pk
