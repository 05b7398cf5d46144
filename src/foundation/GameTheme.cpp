/*
 * Registers loaders for the card and avatar sets, starts their loads through the catalogue and
 * copies the arrived pictures into the theme's own members for lookup by card id or avatar name.
 * LoadCards and LoadAvatars serve both as catalogue loaders and for ReadAhead. OnCardLoaded and
 * OnAvatarLoaded take the results and don't depend on each other's order. Loaded and Failed are
 * separate answers, so a waiting caller has to ask both.
 */
#include "foundation/GameTheme.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

Sprite SvgOrNothing(const fs::path& file) {
    return fs::is_regular_file(file) ? Sprite::FromSvgFile(file.string()) : Sprite();
}

// The faces 1.svg, 2.svg, ... in id order, as many as there are in a row, and back.svg.
std::shared_ptr<CardArrayRes> LoadCards(const fs::path& root) {
    // A gap ends the set: with 1.svg to 30.svg and 32.svg present, 30 faces are returned and 32 is
    // never read. A short set is still a result here, and OnCardLoaded reports it; a missing back
    // throws instead.
    const fs::path folder = root / "art" / "cards";
    auto set = std::make_shared<CardArrayRes>();
    for (int id = 1; id <= GameTheme::kFaceCount; ++id) {
        Sprite face = SvgOrNothing(folder / (std::to_string(id) + ".svg"));
        if (!face) break;
        set->cardFaceSprites.push_back(std::move(face));
    }
    set->cardBackSprite = SvgOrNothing(folder / "back.svg");
    if (!set->cardBackSprite) throw std::runtime_error("no card back in " + folder.string());
    return set;
}

// Ordered by letter, then by number: B1, B2, ..., B10, G1, ...
bool AvatarOrder(const std::string& a, const std::string& b) {
    // A name without digits counts as number 0, and its whole text is the prefix.
    const auto number = [](const std::string& s) {
        const auto digits = s.find_first_of("0123456789");
        return digits == std::string::npos ? 0 : std::atoi(s.c_str() + digits);
    };
    const std::string pa = a.substr(0, a.find_first_of("0123456789"));
    const std::string pb = b.substr(0, b.find_first_of("0123456789"));
    if (pa != pb) return pa < pb;
    // B2 comes before B10 because 2 < 10, where plain text order would put B10 first. Names with
    // equal numbers, such as B01 and B1, fall through to the text comparison, so different names
    // never tie.
    if (number(a) != number(b)) return number(a) < number(b);
    return a < b;
}

// The pictures of the avatar folder, in the set's order.
std::vector<std::string> AvatarFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that can't be opened gives an empty list instead of
    // an exception. Directory order is unspecified, hence the sort: saved indexes rely on a stable
    // order.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            names.push_back(entry.path().stem());
    std::sort(names.begin(), names.end(), AvatarOrder);
    return names;
}

bool IsFemale(const std::string& name) {
    return name.starts_with('G');
}

std::shared_ptr<SpriteArrayRes> LoadAvatars(const fs::path& root) {
    const fs::path folder = root / "art" / "avatars";
    if (!fs::is_directory(folder)) throw std::runtime_error("no avatars in " + folder.string());
    const std::vector<std::string> names = AvatarFiles(folder);
    auto set = std::make_shared<SpriteArrayRes>();
    for (const auto& name : names) {
        Sprite sprite = SvgOrNothing(folder / (name + ".svg"));
        // One unreadable picture rejects the whole set, since skipping it would shift the index of
        // each avatar after it.
        if (!sprite) throw std::runtime_error("cannot read the avatar " + name);
        set->sprites.push_back({name, std::move(sprite)});
    }
    if (set->sprites.empty()) throw std::runtime_error("no avatars in " + folder.string());
    return set;
}

// Lives as long as the program, so GetCard and GetAvatar can return a reference to it when they
// have no picture.
const Sprite kNone;

}  // namespace

// The names must match those in LoadResource, and the types those that OnCardLoaded and
// OnAvatarLoaded ask the handle for.
void GameTheme::RegisterAssets(AssetCatalogue& catalogue) {
    catalogue.Register<CardArrayRes>("Card", LoadCards);
    catalogue.Register<SpriteArrayRes>("Avatar", LoadAvatars);
}

GameTheme::Sets GameTheme::ReadAhead(const fs::path& root) {
    Sets sets;
    try {
        // The cards are stored before the avatars are tried, so a failure in the second load still
        // returns the first set.
        sets.cards = LoadCards(root);
        sets.avatars = LoadAvatars(root);
    } catch (const std::exception&) {
        // The catalogue's own load reports it.
    }
    return sets;
}

void GameTheme::Restore(const std::string& content) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = content.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(content.substr(start, comma - start));
    parts.push_back(content.substr(start));
    // Padding to three parts keeps the indexing below valid: "a,b" gives an empty gameBg, and
    // parts after the third are ignored.
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    cardFace = parts[0];
    cardBack = parts[1];
    gameBg = parts[2];
    playerAvatar = GameData::Instance().PlayerAvatar();
}

void GameTheme::LoadResource(AssetCatalogue& catalogue) {
    // The handlers capture a bare this, so each callback first checks the lifetime flag and does
    // nothing if the theme has gone before the load finishes.
    auto alive = lifetime_.Watch();
    const auto ifAlive = [alive](auto call) {
        return [alive, call](AssetHandle handle) {
            if (auto flag = alive.lock(); flag && *flag) call(handle);
        };
    };
    catalogue.LoadAsync("Card", ifAlive([this](const AssetHandle& h) { OnCardLoaded(h); }));
    catalogue.LoadAsync("Avatar", ifAlive([this](const AssetHandle& h) { OnAvatarLoaded(h); }));
}

void GameTheme::OnCardLoaded(const AssetHandle& handle) {
    const CardArrayRes* set = handle.As<CardArrayRes>();
    if (!set) return Fail("the card pictures could not be loaded");
    cardHandle = handle;
    // The smaller of the two sizes bounds the copy, so a larger set can't write past the 52 slots.
    // With 50 faces, slots 50 and 51 stay empty, Loaded stays false and Fail gives the reason.
    const std::size_t count = std::min<std::size_t>(set->cardFaceSprites.size(), kFaceCount);
    std::copy_n(set->cardFaceSprites.begin(), count, cardsSprite.begin());
    cardBackSprite = set->cardBackSprite;
    if (count < kFaceCount)
        Fail("the card set holds " + std::to_string(count) + " of " + std::to_string(kFaceCount) + " faces");
}

void GameTheme::OnAvatarLoaded(const AssetHandle& handle) {
    const SpriteArrayRes* set = handle.As<SpriteArrayRes>();
    if (!set) return Fail("the avatar pictures could not be loaded");
    avatarHandle = handle;
    avatarSprite = set->sprites;
    avatarsArrived = true;
    for (const AvatarSprite& avatar : set->sprites)
        (IsFemale(avatar.name) ? gAvatarSprite : bAvatarSprite).push_back(avatar);
}

std::vector<std::string> GameTheme::AvatarNames(bool male) const {
    std::vector<std::string> names;
    for (const AvatarSprite& avatar : male ? bAvatarSprite : gAvatarSprite) names.push_back(avatar.name);
    return names;
}

std::vector<std::string> GameTheme::BotAvatarNames(bool male) {
    const GameContext* context = GameContext::Instance();
    if (context && context->gameTheme && context->gameTheme->Loaded())
        return context->gameTheme->AvatarNames(male);
    std::vector<std::string> names;
    // Reads the same folder in the same order as LoadAvatars, so an index means the same picture
    // with or without a loaded theme. For male true, the test keeps the names that don't begin
    // with G.
    for (std::string& name : AvatarFiles(AssetFolder::Path("art/avatars")))
        if (IsFemale(name) != male) names.push_back(std::move(name));
    return names;
}

bool GameTheme::Loaded() const {
    return avatarsArrived &&
           std::all_of(cardsSprite.begin(), cardsSprite.end(), [](const Sprite& s) { return s.Valid(); });
}

const Sprite& GameTheme::GetCard(int cardId) const {
    // The check comes before the cast because id 0 would become -1 and wrap to a huge index.
    if (cardId < 1 || cardId > kFaceCount) return kNone;
    return cardsSprite[static_cast<std::size_t>(cardId - 1)];
}

const Sprite& GameTheme::GetAvatar(const std::string& name) const {
    for (const AvatarSprite& avatar : avatarSprite)
        if (avatar.name == name) return avatar.sprite;
    // The reference points into avatarSprite, so it must not be kept across a change to that
    // vector.
    return avatarSprite.empty() ? kNone : avatarSprite.front().sprite;
}

// Releases only the handles; the copied sprites, the name lists and avatarsArrived are left as
// they are.
void GameTheme::Release() {
    if (cardHandle) cardHandle.Release();
    if (avatarHandle) avatarHandle.Release();
}

void GameTheme::Fail(std::string reason) {
    log::Error("[Theme] {}", reason);
    // The first reason is kept and later ones are only logged. The log line comes first because
    // the move empties the text.
    if (failure_.empty()) failure_ = std::move(reason);
}

}  // namespace pk
