/*
 * Picks the source of each card picture and portrait: the theme in the game context when it is
 * ready, otherwise SVG files that are parsed at the first request and kept by name. Readiness is
 * tested at each call, so a caller gets theme pictures only by asking again after the theme has
 * loaded. Shared parts come from the folder in either case.
 */
#include "table_views/CardArt.h"

#include <array>
#include <map>

#include "foundation/GameContext.h"
#include "foundation/GameTheme.h"

namespace pk {
namespace {

// Null stands for "use the art folder". The context keeps ownership of the theme, so the pointer
// is for immediate use.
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

// The portraits of the art folder: B1 to B11, G1 to G13, and the lesson's G30 and G48.
bool ShippedAvatar(const std::string& name) {
    if (name.size() < 2 || (name[0] != 'B' && name[0] != 'G')) return false;
    // Limits the name to a letter and at most two digits, so std::stoi below can neither fail nor
    // overflow.
    if (name.find_first_not_of("0123456789", 1) != std::string::npos || name.size() > 3) return false;
    const int number = std::stoi(name.substr(1));
    if (name[0] == 'B') return number >= 1 && number <= 11;
    return (number >= 1 && number <= 13) || number == 30 || number == 48;
}

}  // namespace

Sprite CardArt::Face(int cardId) {
    // An id outside the deck gives an empty sprite before either source is asked.
    if (cardId < 1 || cardId > 52) return {};
    if (const GameTheme* theme = LoadedTheme()) return theme->GetCard(cardId);
    return FromFolder(std::to_string(cardId));
}

Sprite CardArt::Back() {
    if (const GameTheme* theme = LoadedTheme()) return theme->cardBackSprite;
    return FromFolder("back");
}

Sprite CardArt::Avatar(const std::string& name) {
    const GameContext* context = GameContext::Instance();
    // Portraits have their own arrival flag, so they may come from the theme while the cards still
    // come from the folder, or the reverse.
    if (context && context->gameTheme && context->gameTheme->avatarsArrived)
        return context->gameTheme->GetAvatar(name);
    static std::map<std::string, Sprite> parsed;
    // The replaced name is also the cache key, so all unknown names share the one entry of B1.
    const std::string file = ShippedAvatar(name) ? name : "B1";
    auto it = parsed.find(file);
    if (it == parsed.end())
        it = parsed.emplace(file, Sprite::FromSvgFile("art/avatars/" + file + ".svg")).first;
    return it->second;
}

Sprite CardArt::Part(const std::string& name) {
    return FromFolder(name);
}

}  // namespace pk
