#pragma once
// The pictures every view draws cards and avatars with: the 52 faces (the card with id n at slot
// n - 1), the back and the avatars, loaded once from the catalogue's "Card" and "Avatar" sets, and
// the theme names of the profile. Avatars whose names begin with "G" are the female pictures.
//
// A set that fails to load, or a card set without all 52 faces, marks the theme failed with a
// reason, so that the start can end with a clear error instead of waiting for ever.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"

namespace pk {

class AssetCatalogue;

struct AvatarSprite {
    std::string name;
    Sprite sprite;
};

// The content of the "Card" set.
struct CardArrayRes {
    std::vector<Sprite> cardFaceSprites;  // in card-id order
    Sprite cardBackSprite;
};

// The content of the "Avatar" set.
struct SpriteArrayRes {
    std::vector<AvatarSprite> sprites;
};

class GameTheme {
  public:
    static constexpr int kFaceCount = 52;

    // The two sets from the art folders under the catalogue's root.
    static void RegisterAssets(AssetCatalogue& catalogue);
    // Both sets read on the calling thread, as the catalogue reads them; while they are held, the
    // catalogue's load of them finds their pictures already read. Nothing when a set is missing.
    struct Sets {
        std::shared_ptr<CardArrayRes> cards;
        std::shared_ptr<SpriteArrayRes> avatars;
    };
    static Sets ReadAhead(const std::filesystem::path& root);

    // "cardface0,cardback0,bg0" into the three names; copies the profile's avatar name.
    void Restore(const std::string& content);
    void LoadResource(AssetCatalogue& catalogue);
    bool Loaded() const;
    bool Failed() const { return !failure_.empty(); }
    const std::string& FailureReason() const { return failure_; }

    // The face of the card with id 1 to 52; an empty sprite outside that.
    const Sprite& GetCard(int cardId) const;
    // The first avatar named exactly `name`, else the first of the set; empty before it arrived.
    const Sprite& GetAvatar(const std::string& name) const;
    // The names of one gender's pictures, in the set's order; a saved match keeps a bot's picture
    // as its index here.
    std::vector<std::string> AvatarNames(bool male) const;
    // The bots' lists: the context's theme once it is loaded, else read from the set's folder, for a
    // match played without a window.
    static std::vector<std::string> BotAvatarNames(bool male);
    void Release();

    void OnCardLoaded(const AssetHandle& handle);
    void OnAvatarLoaded(const AssetHandle& handle);

    std::string cardFace, cardBack, gameBg;
    std::string playerAvatar;
    std::array<Sprite, kFaceCount> cardsSprite;
    Sprite cardBackSprite;
    std::vector<AvatarSprite> avatarSprite;
    bool avatarsArrived = false;
    std::vector<AvatarSprite> gAvatarSprite;
    std::vector<AvatarSprite> bAvatarSprite;
    AssetHandle cardHandle, avatarHandle;

    Lifetime& GetLifetime() { return lifetime_; }

  private:
    void Fail(std::string reason);

    std::string failure_;
    Lifetime lifetime_;
};

}  // namespace pk
