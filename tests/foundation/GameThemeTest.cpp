/*
 * Tests how a theme takes its card set and its avatar set, which arrive separately and must both
 * be good before it counts as loaded. The tests at the start hand small in-memory sets straight to
 * the two load callbacks, so they need no art and no waiting. Two later ones run against the real
 * art folders: they register the assets with a catalogue, start the load, then drain until the
 * theme reports loaded or failed. The read-ahead tests compare sets fetched directly from a folder
 * with what that load delivers.
 */
#include "foundation/GameTheme.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/Drain.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetFolder.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

// The drawing is identical for every name, so a test that expects two cards to differ relies on
// separate pictures comparing unequal, not on what they show.
Sprite Picture(const std::string& name) {
    return Sprite::FromSvgText("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='28'/>",
                               "theme-test:" + name);
}

// Ids count from 1, so face `id` lands at index `id - 1`: CardSet(51) ends with "face51" at index
// 50 and leaves a full deck one short.
AssetHandle CardSet(int faces) {
    auto set = std::make_shared<CardArrayRes>();
    for (int id = 1; id <= faces; ++id) set->cardFaceSprites.push_back(Picture("face" + std::to_string(id)));
    set->cardBackSprite = Picture("back");
    return AssetHandle("Card", set, typeid(CardArrayRes));
}

// Keeps the order of the names, which the tests use to find an avatar by index.
AssetHandle AvatarSet(std::vector<std::string> names) {
    auto set = std::make_shared<SpriteArrayRes>();
    for (auto& name : names) set->sprites.push_back({name, Picture(name)});
    return AssetHandle("Avatar", set, typeid(SpriteArrayRes));
}

std::vector<std::string> Names(const std::vector<AvatarSprite>& list) {
    std::vector<std::string> names;
    for (auto& avatar : list) names.push_back(avatar.name);
    return names;
}

TEST(GameThemeTest, CardIdsMapToTheirSlotsAndAvatarsSplitByTheirFirstLetter) {
    GameTheme theme;
    theme.OnCardLoaded(CardSet(52));
    EXPECT_FALSE(theme.Loaded()) << "not before the avatars arrive";
    theme.OnAvatarLoaded(AvatarSet({"B1", "B2", "G1", "G2"}));
    ASSERT_TRUE(theme.Loaded());
    EXPECT_EQ(theme.GetCard(1), theme.cardsSprite[0]);
    EXPECT_EQ(theme.GetCard(52), theme.cardsSprite[51]);
    EXPECT_NE(theme.GetCard(1), theme.GetCard(2));
    EXPECT_FALSE(theme.GetCard(0).Valid());
    // Each half keeps the order of the whole set.
    EXPECT_EQ(Names(theme.bAvatarSprite), (std::vector<std::string>{"B1", "B2"}));
    EXPECT_EQ(Names(theme.gAvatarSprite), (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(theme.GetAvatar("G2"), theme.avatarSprite[3].sprite);
    // A name without a match gets the first avatar, not an invalid sprite: "g2" yields the picture
    // of "B1".
    EXPECT_EQ(theme.GetAvatar("g2"), theme.avatarSprite[0].sprite) << "names match exactly";
}

TEST(GameThemeTest, ACardSetShortOfAFaceFailsInsteadOfWaitingForEver) {
    GameTheme theme;
    test::ExpectErrors(1);
    theme.OnCardLoaded(CardSet(51));
    // The avatars arrive as well, so the theme can only be unloaded because of the missing face,
    // not because half of the load is outstanding.
    theme.OnAvatarLoaded(AvatarSet({"B1"}));
    EXPECT_FALSE(theme.Loaded());
    EXPECT_TRUE(theme.Failed());
    EXPECT_EQ(theme.FailureReason(), "the card set holds 51 of 52 faces");
}

TEST(GameThemeTest, ALoadThatFailedMarksTheThemeFailed) {
    GameTheme theme;
    test::ExpectErrors(1);
    // An empty handle is how a load that produced nothing reaches the callback.
    theme.OnAvatarLoaded(AssetHandle());
    EXPECT_TRUE(theme.Failed());
}

TEST(GameThemeTest, RestoreTakesTheThreeNames) {
    GameTheme theme;
    theme.Restore("cardface2,cardback1,bg3");
    EXPECT_EQ(theme.cardFace, "cardface2");
    EXPECT_EQ(theme.cardBack, "cardback1");
    EXPECT_EQ(theme.gameBg, "bg3");
}

// The game's own sets: 52 faces, a back and the 26 portraits, tutorial bots' G30 and G48 among the
// women, in their natural order.
TEST(GameThemeTest, TheGamesSetsLoadFromTheArtFolders) {
    AssetCatalogue catalogue(*AssetFolder::Find(AssetFolder::RunningExecutable()));
    GameTheme::RegisterAssets(catalogue);
    GameTheme theme;
    const auto start = std::chrono::steady_clock::now();
    theme.LoadResource(catalogue);
    // Waiting for either outcome lets a failed load end the wait at once and be reported with its
    // reason below.
    ASSERT_TRUE(test::DrainUntil([&] { return theme.Loaded() || theme.Failed(); }));
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(theme.Failed()) << theme.FailureReason();
    EXPECT_TRUE(theme.cardBackSprite.Valid());
    EXPECT_EQ(theme.avatarSprite.size(), 26u);
    EXPECT_EQ(theme.avatarSprite.front().name, "B1");
    EXPECT_EQ(theme.bAvatarSprite.size(), 11u);
    EXPECT_EQ(theme.gAvatarSprite.back().name, "G48");
    // Natural order puts G2 straight after G1; a plain text sort would put a name such as G10
    // ahead of it.
    EXPECT_EQ(theme.gAvatarSprite[1].name, "G2");
    // The time is only printed, so a slow machine cannot fail the test.
    std::printf("[ theme   ] both sets in %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

// Read ahead while the window opens, the sets are the very pictures that the catalogue's load then
// hands the theme: a picture read twice would put the start back behind a second read.
TEST(GameThemeTest, SetsReadAheadAreThePicturesTheCatalogueLoads) {
    const auto root = *AssetFolder::Find(AssetFolder::RunningExecutable());
    // Held until the end of the test, so the pictures read ahead are still alive while the
    // catalogue loads and when they are compared.
    const GameTheme::Sets ahead = GameTheme::ReadAhead(root);
    ASSERT_TRUE(ahead.cards && ahead.avatars);
    AssetCatalogue catalogue(root);
    GameTheme::RegisterAssets(catalogue);
    GameTheme theme;
    theme.LoadResource(catalogue);
    ASSERT_TRUE(test::DrainUntil([&] { return theme.Loaded() || theme.Failed(); }));
    ASSERT_FALSE(theme.Failed()) << theme.FailureReason();
    ASSERT_EQ(ahead.cards->cardFaceSprites.size(), 52u);
    for (int id = 1; id <= 52; ++id) EXPECT_EQ(ahead.cards->cardFaceSprites[id - 1], theme.GetCard(id)) << id;
    EXPECT_EQ(ahead.cards->cardBackSprite, theme.cardBackSprite);
    // The loop below indexes both lists by the theme's count, so the sizes must agree first.
    ASSERT_EQ(ahead.avatars->sprites.size(), theme.avatarSprite.size());
    for (std::size_t i = 0; i < theme.avatarSprite.size(); ++i) {
        EXPECT_EQ(ahead.avatars->sprites[i].name, theme.avatarSprite[i].name);
        EXPECT_EQ(ahead.avatars->sprites[i].sprite, theme.avatarSprite[i].sprite)
            << theme.avatarSprite[i].name;
    }
}

TEST(GameThemeTest, ReadingAheadFromAFolderWithoutArtGivesNothing) {
    // A folder that is not there must give two empty sets, not an exception.
    const GameTheme::Sets ahead =
        GameTheme::ReadAhead(std::filesystem::temp_directory_path() / "no-such-art");
    EXPECT_FALSE(ahead.cards);
    EXPECT_FALSE(ahead.avatars);
}

}  // namespace
}  // namespace pk
