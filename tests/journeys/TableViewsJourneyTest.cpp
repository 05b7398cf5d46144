// The table's widgets as a player meets them under the driver: the card record's cells, names as
// long as the profile takes, and the window's shape and the left-hand setting reaching the table.
#include <gtest/gtest.h>

#include <string>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardItem.h"

namespace pk {
namespace {

using nlohmann::json;

class TableViews : public testing::Test {
  protected:
    void Launch(int width = 1920, int height = 1080, bool dev = false) {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        options.width = width;
        options.height = height;
        options.dev = dev;
        std::string error;
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
        driver->Execute("wait 6");
        GameData::Instance().SetPlayerIsRookie(false);
    }
    json Play(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }

    test::ScratchFolder folder;
    std::unique_ptr<Driver> driver;
};

// Every shown cell of a view of the record: its rank and its suit badge stand apart.
void ExpectRanksClearOfBadges(const Node& view, const std::string& where) {
    const std::vector<NoteBoardItem*> cells = view.GetComponentsInChildren<NoteBoardItem>();
    ASSERT_FALSE(cells.empty()) << where;
    for (const NoteBoardItem* cell : cells) {
        const Rect rank = RectUtility::ScreenRect(cell->rankTxt->GetNode());
        const Rect badge = RectUtility::ScreenRect(*cell->suitRect);
        EXPECT_FALSE(rank.Overlaps(badge))
            << where << ": " << cell->rankTxt->Text() << " covered by its badge: rank " << rank.y << "+"
            << rank.height << ", badge " << badge.y << "+" << badge.height;
    }
}

TEST_F(TableViews, TheRecordShowsEveryRankClearOfItsSuitBadge) {
    Launch();
    GameData::Instance().SetNoteBoardCount(3);
    Play("match 3 seed 5 stop-trick 3 record");
    const Node* thumbnail = driver->FindShown("thumbnailBoard");
    ASSERT_TRUE(thumbnail);
    ExpectRanksClearOfBadges(*thumbnail, "thumbnail");
    Play("tap zoomInBtn");
    const Node* detail = driver->FindShown("detailBoard");
    ASSERT_TRUE(detail);
    ExpectRanksClearOfBadges(*detail, "detail");
}

}  // namespace
}  // namespace pk
