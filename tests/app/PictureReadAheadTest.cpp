// The widgets' documents read ahead while the window opens are the very ones the scenes are
// built from: a document named otherwise would be read again on the main thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameScenes.h"
#include "foundation/kit/KitArt.h"
#include "home/TablePagePictures.h"
#include "platform/assets/AssetFolder.h"

namespace pk {
namespace {

TEST(PictureReadAheadTest, WidgetsAndTableTilesFindTheirDocumentsReadAhead) {
    const auto root = AssetFolder::Find(AssetFolder::RunningExecutable());
    ASSERT_TRUE(root);
    AssetFolder::SetRoot(*root);
    const std::vector<Sprite> read = PictureReadAhead::ReadKitArt(*root);
    // Sprites compare their borders too: the nine-slice insets are the widgets' own.
    const auto wasRead = [&](const Sprite& sprite) {
        return std::find(read.begin(), read.end(), sprite.WithBorder(Vec4(0))) != read.end();
    };
    EXPECT_TRUE(wasRead(KitArt::Ui("panel.svg")));
    EXPECT_TRUE(wasRead(KitArt::Button(ButtonTone::Gold, ButtonState::Pressed)));
    EXPECT_TRUE(wasRead(KitArt::Icon("close")));
    for (int page = 0; page < TablePagePictures::kArtPages; ++page) {
        const TablePagePictures pictures = TablePagePictures::OfPage(page);
        EXPECT_TRUE(wasRead(pictures.background)) << page;
        EXPECT_TRUE(wasRead(pictures.spades[1])) << page;
        EXPECT_TRUE(wasRead(pictures.rounds[1])) << page;
    }
}

TEST(PictureReadAheadTest, AFolderWithoutArtReadsNothing) {
    EXPECT_TRUE(PictureReadAhead::ReadKitArt(std::filesystem::temp_directory_path() / "no-such-art").empty());
}

}  // namespace
}  // namespace pk
