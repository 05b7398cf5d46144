#pragma once
// The developer panels on a table of the table views' fixture: a context in test mode (or not), a
// canvas for the panels, and a stand-in for the card table that records what the panels ask of it.

#include <array>
#include <string>
#include <vector>

#include "devtools/DevTable.h"
#include "foundation/GameContext.h"
#include "platform/scene/Canvas.h"
#include "table_views/TableFixture.h"

namespace pk::test {

class FakeDevTable : public DevTable {
  public:
    bool Available() const override { return available; }
    struct Start {
        Game::NorvaneMode mode;
        int targetPoint;
        std::array<int, 52> board;
        Player dealer;
    };
    void StartTestMatch(Game::NorvaneMode mode, int targetPoint, const std::array<int, 52>& board,
                        Player dealer) override {
        starts.push_back({mode, targetPoint, board, dealer});
    }
    void SettleMatch() override { ++settled; }
    void RefreshNoteBoardCount(int count) override { noteBoardShown.push_back(count); }
    void RefreshUndoCount(int count) override { undoShown.push_back(count); }

    bool available = true;
    std::vector<Start> starts;
    int settled = 0;
    std::vector<int> noteBoardShown, undoShown;
};

class DevPanelTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        DevTable::Register(&devTable);
    }
    void TearDown() override {
        DevTable::Register(nullptr);
        TableTest::TearDown();
    }
    GameContext& Context(bool isTest) {
        Node& root = scene->AddRoot("Boot");
        root.SetActive(false);
        GameContext& context = root.AddComponent<GameContext>();
        context.isTest = isTest;
        context.languageTxt = R"({"next": {"en": "Next", "de": "Weiter", "fr": "Suivant"}})";
        root.SetActive(true);
        return context;
    }
    Node& Canvas() {
        Node& root = scene->AddRoot("DevCanvas");
        root.AddComponent<CanvasScaler>();
        root.AddComponent<pk::Canvas>();
        return root;
    }

    FakeDevTable devTable;
};

}  // namespace pk::test
