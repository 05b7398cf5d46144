#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "FrameDifference.h"
#include "TestArt.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace pk {
namespace {

constexpr int kWidth = 240, kHeight = 160;

// What one frame shows: a few pictures and plain quads that the steps below move, fade, add,
// remove, reorder, turn and clip.
struct Item {
    std::string name;
    Rect rect;
    Color color = Color::White();
    bool card = false;
    float turn = 0;  // about the quad's centre, radians
    float shear = 0;
    std::optional<Rect> clip;
    BitmapPtr picture;  // drawn whole at the rectangle, in place of the card
};

std::vector<Item>::iterator Named(std::vector<Item>& items, const std::string& name) {
    return std::find_if(items.begin(), items.end(), [&name](const Item& item) { return item.name == name; });
}

// A floor and a small picture beneath an opaque lid, a batch of its own.
std::vector<Item> UnderALid() {
    return {
        {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
        {"hidden", {112, 70, 10, 10}, Color::White(), true},
        {"lid", {90, 50, 60, 60}, {0.3f, 0.2f, 0.6f, 1}, false, 0, 0, Rect{0, 0, kWidth, kHeight}},
    };
}

// The button of the lid's scenes at a step of its breath.
void Breathe(Item& button, int breath) {
    const float grow = (breath % 3) * 1.5f;
    button.rect = {110 - grow, 68 - grow, 20 + 2 * grow, 26 + 2 * grow};
}

class PartialRedrawTest : public testing::TestWithParam<Renderer::Backend> {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        kept = Renderer::CreateHidden(kWidth, kHeight, GetParam());
        whole = Renderer::CreateHidden(kWidth, kHeight, GetParam());
        sdl = Renderer::CreateHidden(kWidth, kHeight, GetParam());
        ASSERT_TRUE(kept && whole && sdl);
        sdl->SetOwnBlits(false);
        kept->SetRetained(true);
        whole->SetRetained(true);
        damage.SetWholePixels(kept->IsSoftware());
        card = std::make_unique<Sprite>(Sprite::FromSvgText(test::CardSvg(), "partial-redraw-card"));
        raster = card->RasterFor(50, 70);
        otherRaster = card->RasterFor(40, 56);
    }

    void Build(const std::vector<Item>& items, int width = kWidth, int height = kHeight) {
        meshes.clear();
        meshes.reserve(items.size());
        builder.Begin(list, width, height);
        for (const Item& item : items) {
            MeshBuilder& mesh = meshes.emplace_back();
            const Rect local{-item.rect.width / 2, -item.rect.height / 2, item.rect.width, item.rect.height};
            mesh.AddGridQuad(local, item.card ? card->ContentUv(*raster) : Rect{0, 0, 1, 1}, item.color,
                             item.card ? 2 : 1, item.card ? 2 : 1);
            if (item.card) mesh.bitmap = item.name.starts_with("other") ? otherRaster : raster;
            if (item.picture) mesh.bitmap = item.picture;
            Mat4 m = glm::translate(
                Mat4(1), Vec3(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2, 0));
            m = glm::rotate(m, item.turn, Vec3(0, 0, 1));
            Mat4 shear(1);
            shear[1][0] = item.shear;
            m = m * shear;
            builder.Add({.mesh = &mesh, .localToWorld = m, .clip = item.clip},
                        Projection::Overlay({kWidth, kHeight}));
        }
    }

    // Marks each batch with its content, as a builder does for the batches it kept: the same mark
    // for the same triangles, picture and clip.
    void MarkContent() {
        for (std::size_t b = 0; b < list.Batches().size(); ++b) {
            const DrawBatch& batch = list.Batches()[b];
            std::string bytes(reinterpret_cast<const char*>(list.Vertices().data() + batch.firstVertex),
                              batch.vertexCount * sizeof(DrawVertex));
            bytes.append(reinterpret_cast<const char*>(list.Indices().data() + batch.firstIndex),
                         batch.indexCount * sizeof(int));
            const PixelRect clip = batch.clip.value_or(PixelRect{});
            bytes += std::to_string(batch.bitmap ? batch.bitmap->Id() : 0) + "/" + std::to_string(clip.x) +
                     "," + std::to_string(clip.y) + "," + std::to_string(clip.width) + "," +
                     std::to_string(clip.height);
            list.SetContent(b, std::hash<std::string>{}(bytes) | 1);
        }
    }

    // Builds and marks the list of `items` and draws it on `kept`, by rectangles when `byRegions`;
    // it shows as drawn whole.
    void DrawMarked(const std::vector<Item>& items, Color background, bool byRegions, int width = kWidth) {
        Build(items, width);
        MarkContent();
        std::vector<PixelRect> regions;
        EXPECT_EQ(DrawKept(background, regions), byRegions);
        ExpectShownAsDrawnWhole(background);
    }

    // Draws the list on `kept` by the rectangles that changed where it can, else whole; true when
    // by rectangles.
    bool DrawKept(Color background, std::vector<PixelRect>& regions) {
        regions = damage.Changed(list);
        const bool redrew = !damage.Whole() && kept->Redraw(list, regions, background, &damage);
        if (!redrew) {
            kept->BeginFrame(background);
            kept->Draw(list);
        }
        damage.Accept();
        return redrew;
    }

    std::shared_ptr<Bitmap> Shown(Renderer& renderer) {
        auto pixels = renderer.ReadPixels();
        renderer.Present();
        return pixels;
    }

    std::shared_ptr<Bitmap> DrawnWhole(Renderer& renderer, Color background) {
        renderer.BeginFrame(background);
        renderer.Draw(list);
        return Shown(renderer);
    }

    // The kept picture, presented, is the list drawn whole.
    void ExpectShownAsDrawnWhole(Color background) {
        const auto got = Shown(*kept);
        const auto want = DrawnWhole(*whole, background);
        ASSERT_TRUE(got && want);
        EXPECT_EQ(test::FirstDifference(*got, *want), "");
    }

    // Draws whole with SDL's own blits alone.
    std::unique_ptr<Renderer> kept, whole, sdl;
    std::unique_ptr<Sprite> card;
    BitmapPtr raster, otherRaster;  // a card named "other…" shows the second
    std::vector<MeshBuilder> meshes;
    DrawList list;
    DrawListBuilder builder;
    FrameDamage damage;
};

TEST_P(PartialRedrawTest, RedrawingTheChangedRectanglesGivesTheWholeFramesPixels) {
    const Color background = Color::Grey(0.2f);
    std::vector<Item> items{
        {"floor", {0, 0, 240, 100}, {0.1f, 0.4f, 0.2f, 1}},
        {"card", {20, 30, 50, 70}, Color::White(), true},
        {"veil", {50, 50, 60, 40}, {0.2f, 0.3f, 0.9f, 0.6f}},
        {"turned", {130, 40, 50, 70}, Color::White(), true, 0.35f},
        {"tilted", {180, 80, 40, 50}, {1, 0.8f, 0.1f, 0.9f}, false, 0, 0.4f},
        {"clipped", {150, 100, 60, 40}, {0.9f, 0.1f, 0.1f, 1}, false, 0, 0, Rect{160, 90, 30, 60}},
        {"edge", {-25, 95, 60, 84}, {1, 1, 1, 0.8f}, true},
    };
    auto find = [&items](const std::string& name) -> Item& {
        for (Item& item : items)
            if (item.name == name) return item;
        throw std::runtime_error(name);
    };
    struct Step {
        std::string what;
        std::function<void()> change;
        bool redrawsPart;  // drawn by rectangles rather than whole
    };
    const std::vector<Step> steps{
        {"first frame", [] {}, false},
        {"nothing moves", [] {}, true},
        {"a card moves by a fraction of a pixel",
         [&] { find("card").rect.x += 3.4f, find("card").rect.y -= 1.7f; }, true},
        {"the veil over it fades", [&] { find("veil").color.a = 0.25f; }, true},
        // The software renderer blits at whole pixels: this shows no change there.
        {"the veil creeps and stretches by a tenth of a pixel",
         [&] { find("veil").rect.x += 0.1f, find("veil").rect.width += 0.1f; }, true},
        {"a picture appears over others",
         [&] {
             items.push_back({"new", {90, 20, 50, 70}, Color::White(), true, -0.2f});
         },
         true},
        {"the turned card turns on", [&] { find("turned").turn = 0.9f; }, true},
        {"the tilted quad leans the other way", [&] { find("tilted").shear = -0.5f; }, true},
        {"two overlapping items swap places in the order", [&] { std::swap(items[1], items[2]); }, true},
        {"a clip narrows",
         [&] {
             find("clipped").clip = Rect{170, 95, 12, 60};
         },
         true},
        {"an item vanishes", [&] { std::erase_if(items, [](const Item& i) { return i.name == "veil"; }); },
         true},
        {"a card leaves the picture partly", [&] { find("new").rect.x = 215; }, true},
        {"a dot appears on the card at the edge",
         [&] {
             items.push_back({"dot", {4, 120, 6, 6}, {0.9f, 0.1f, 0.1f, 1}});
         },
         true},
        {"the floor turns another colour",
         [&] {
             find("floor").color = {0.5f, 0.1f, 0.3f, 1};
         },
         false},
    };
    int redrawnInParts = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Build(items);
        std::vector<PixelRect> regions;
        const bool redrew = DrawKept(background, regions);
        EXPECT_EQ(!damage.Whole(), step.redrawsPart);
        if (step.redrawsPart && !regions.empty()) redrawnInParts += redrew ? 1 : 0;
        if (step.what == "nothing moves" ||
            (kept->IsSoftware() && step.what == "the veil creeps and stretches by a tenth of a pixel")) {
            EXPECT_TRUE(regions.empty());
        } else if (step.redrawsPart) {
            EXPECT_FALSE(regions.empty());
        }
        const auto got = Shown(*kept);
        const auto want = DrawnWhole(*whole, background);
        const auto sdlWant = DrawnWhole(*sdl, background);
        ASSERT_TRUE(got && want && sdlWant);
        EXPECT_EQ(test::FirstDifference(*got, *want), "");
        EXPECT_EQ(test::FirstDifference(*want, *sdlWant), "");
    }
    // Scaled pictures that a change touches grow its rectangle on the software renderer, which
    // may then draw the whole frame; most changes here still go by rectangles.
    EXPECT_GE(redrawnInParts, 6);
}

// A small picture breathes over still layers, as a dialog's button does; in between, the layers
// beneath it change. Each region must come out as the frame drawn whole, whatever was kept
// beneath the breathing picture from the frames before.
TEST_P(PartialRedrawTest, RedrawsFromWhatLiesBeneathTheChangeOnlyWhileItStaysAsItWas) {
    const Color background = Color::Grey(0.2f);
    std::vector<Item> items{
        {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
        {"far", {4, 4, 16, 20}, Color::White(), true},
        {"under", {104, 62, 30, 40}, Color::White(), true},
        {"veil", {0, 0, 240, 160}, {0.2f, 0.3f, 0.9f, 0.5f}},
        {"panel", {100, 60, 40, 44}, {1, 1, 1, 0.8f}, true},
        {"tile", {108, 66, 24, 30}, {0.9f, 0.8f, 0.1f, 0.7f}},
        {"button", {110, 68, 20, 26}, Color::White(), true},
    };
    auto at = [&items](const std::string& name) {
        return std::find_if(items.begin(), items.end(),
                            [&name](const Item& item) { return item.name == name; });
    };
    int breath = 0;
    auto breathe = [&] { Breathe(*at("button"), ++breath); };
    struct Step {
        std::string what;
        std::function<void()> change;
        // On the software renderer: the breathing picture's region starts from the pixels kept
        // beneath it, composited anew in this frame where a change beneath made them stale.
        bool fromBackdrop;
    };
    const std::vector<Step> steps{
        {"first frame", [] {}, false},
        {"the button breathes", [] {}, false},
        {"and breathes on", [] {}, true},
        {"and on", [] {}, true},
        {"the tile beneath changes colour",
         [&] {
             at("tile")->color = {0.1f, 0.8f, 0.9f, 0.7f};
         },
         true},
        {"the button breathes over it", [] {}, true},
        {"the tile beneath moves", [&] { at("tile")->rect.x += 2; }, true},
        {"the button breathes over the moved tile", [] {}, true},
        {"a picture appears beneath",
         [&] {
             items.insert(at("panel"), {"new", {112, 70, 12, 12}, Color::White(), true});
         },
         true},
        {"the button breathes over the new picture", [] {}, true},
        // It shares its batch with the picture far away, just above the floor: nothing to keep.
        {"the picture beneath the panel goes", [&] { items.erase(at("under")); }, false},
        {"the button breathes where it went", [] {}, true},
        {"two pictures beneath trade places", [&] { std::iter_swap(at("panel"), at("new")); }, true},
        {"the button breathes over them", [] {}, true},
        {"a picture far from the button goes from beneath it", [&] { items.erase(at("far")); }, false},
        {"the button breathes once more", [] {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        if (step.what != "first frame") breathe();
        Build(items);
        std::vector<PixelRect> regions;
        const bool redrew = DrawKept(background, regions);
        EXPECT_EQ(redrew, step.what != "first frame");
        const int backdrops = redrew ? kept->FrameStats().backdrops : 0;
        const auto got = Shown(*kept);
        const auto want = DrawnWhole(*whole, background);
        ASSERT_TRUE(got && want);
        EXPECT_EQ(test::FirstDifference(*got, *want), "");
        if (kept->IsSoftware()) {
            EXPECT_EQ(backdrops > 0, step.fromBackdrop);
        }
    }
    if (!kept->IsSoftware()) return;
    // The pixels kept go once no region uses them for a while, and with a frame drawn whole.
    EXPECT_GT(kept->BackdropBytes(), 0u);
    for (std::uint64_t frame = 0; frame <= Renderer::kIdleFrames; ++frame) {
        ASSERT_TRUE(kept->Redraw(list, {{0, 0, 8, 8}}, background));
        kept->Present();
    }
    EXPECT_EQ(kept->BackdropBytes(), 0u);
    std::vector<PixelRect> regions;
    for (int frame = 0; frame < 2; ++frame) {
        breathe();
        Build(items);
        DrawKept(background, regions);
    }
    EXPECT_GT(kept->BackdropBytes(), 0u);
    kept->BeginFrame(background);
    kept->Draw(list);
    EXPECT_EQ(kept->BackdropBytes(), 0u);
}

// A button breathes beneath a dialog's veil, its picture, icon and tinted label under it: the
// region, its layers drawn row by row from the pixels kept beneath, comes out as drawn whole,
// blit after blit, at every alpha the veil takes.
TEST_P(PartialRedrawTest, RedrawsABreathingButtonBeneathAVeilAsDrawnWhole) {
    const Color background = Color::Grey(0.2f);
    for (const float veil : {1 / 255.0f, 0.3f, 0.5f, 0.6f, 254 / 255.0f}) {
        SCOPED_TRACE(veil);
        std::vector<Item> items{
            {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
            {"under", {104, 62, 30, 40}, Color::White(), true},
            {"panel", {97, 57, 47, 51}, {0.3f, 0.5f, 0.9f, 0.8f}},
            {"button", {110, 68, 20, 26}, Color::White(), true},
            {"icon", {113, 71, 9, 14}, {0.9f, 0.2f, 0.6f, 0.55f}},  // reaching beneath the label
            {"label", {111, 83, 17, 9}, {0.95f, 0.8f, 0.3f, 0.9f}, true},
            {"veil", {0, 0, 240, 160}, {0.05f, 0.1f, 0.2f, veil}},
        };
        int backdrops = 0;
        for (int breath = 0; breath < 6; ++breath) {
            SCOPED_TRACE(breath);
            Breathe(items[3], breath);
            Build(items);
            std::vector<PixelRect> regions;
            const bool redrew = DrawKept(background, regions);
            EXPECT_EQ(redrew, breath > 0);  // a new veil changes every pixel
            backdrops += redrew ? kept->FrameStats().backdrops : 0;
            ExpectShownAsDrawnWhole(background);
        }
        if (kept->IsSoftware()) {
            EXPECT_GT(backdrops, 0);
        }
    }
}

// The same over an opaque lid: what changes beneath the lid never shows, until the lid lets it.
TEST_P(PartialRedrawTest, RedrawsFromWhatLiesBeneathTheChangeOverAnOpaqueLidUntilItOpens) {
    const Color background = Color::Grey(0.2f);
    std::vector<Item> items = UnderALid();
    items.insert(items.end(), {{"panel", {104, 64, 32, 38}, Color::White(), true},
                               {"button", {110, 68, 20, 26}, {0.9f, 0.8f, 0.1f, 0.7f}}});
    auto at = [&items](const std::string& name) {
        return std::find_if(items.begin(), items.end(),
                            [&name](const Item& item) { return item.name == name; });
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"first frame", [] {}},
        {"the button breathes", [] {}},
        {"and breathes on", [] {}},
        {"the picture beneath the lid moves", [&] { at("hidden")->rect.x += 3; }},
        {"it turns red beneath the lid",
         [&] {
             at("hidden")->color = {1, 0, 0, 1};
         }},
        {"the lid narrows and shows it",
         [&] {
             at("lid")->rect = {90, 50, 24, 60};
         }},
        {"the picture moves where it shows", [&] { at("hidden")->rect.x -= 2; }},
        {"the button breathes over it", [] {}},
    };
    int breath = 0, fromBackdrop = 0;
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change();
        Breathe(*at("button"), ++breath);
        Build(items);
        std::vector<PixelRect> regions;
        if (DrawKept(background, regions)) fromBackdrop += kept->FrameStats().backdrops > 0;
        const auto got = Shown(*kept);
        const auto want = DrawnWhole(*whole, background);
        ASSERT_TRUE(got && want);
        EXPECT_EQ(test::FirstDifference(*got, *want), "");
    }
    if (kept->IsSoftware()) {
        EXPECT_GE(fromBackdrop, 4);
    }
}

// What covers a region is found once for a batch's content and kept while the batch keeps it.
TEST_P(PartialRedrawTest, FindsWhatCoversARegionAgainOnceItsBatchChanges) {
    const Color background = Color::Grey(0.2f);
    const Rect content{0, 0, kWidth, kHeight};
    std::vector<Item> items = UnderALid();
    items.insert(items.end(),
                 {{"button", {110, 68, 20, 26}, {0.9f, 0.8f, 0.1f, 0.7f}},
                  // Stretched and cut by its clip: a region that reaches it grows to hold it as shown.
                  {"stretched", {126, 40, 61, 70}, Color::White(), true, 0, 0, Rect{126, 20, 40, 110}}});
    auto at = [&items](const std::string& name) { return Named(items, name); };
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"first frame", [] {}},
        {"the button breathes over the lid", [] {}},
        {"and breathes on", [] {}},
        {"the stretched picture moves within its clip", [&] { at("stretched")->rect.y -= 9; }},
        {"the button breathes beside it", [] {}},
        {"and again", [] {}},
        {"the lid narrows",
         [&] {
             at("lid")->rect = {90, 50, 24, 60};
         }},
        {"the button breathes over what it shows", [] {}},
        {"a picture beneath moves every batch up",
         [&] {
             items.insert(at("hidden"), {"corner", {2, 2, 8, 8}, Color::White(), true});
             items.insert(at("hidden"), {"strip", {0, 150, 240, 4}, {0, 0, 0, 1}, false, 0, 0, content});
         }},
        {"the lid widens again",
         [&] {
             at("lid")->rect = {90, 50, 60, 60};
         }},
        {"the lid goes", [&] { items.erase(at("lid")); }},
        {"the button breathes over the floor", [] {}},
    };
    int breath = 0;
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change();
        Breathe(*at("button"), ++breath);
        DrawMarked(items, background, what != "first frame");
    }
}

// What a frame keeps of a batch that stays (its bounds, covers, rectangles, texture, stretched
// copies and items) goes with each change to the batch or to those beneath it.
TEST_P(PartialRedrawTest, FindsWhatItKeptOfEachBatchAgainOnceTheBatchOrThoseBeneathChange) {
    const Color background = Color::Grey(0.2f);
    std::vector<Item> items{
        {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
        {"card", {60, 30, 61, 84}, Color::White(), true},
        {"veil", {0, 0, 240, 160}, {0, 0, 0, 0.4f}},
        {"button", {100, 60, 20, 26}, {0.9f, 0.8f, 0.1f, 0.7f}},
    };
    auto at = [&items](const std::string& name) { return Named(items, name); };
    int width = kWidth;
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"first frame", [] {}},
        {"the button breathes over the card", [] {}},
        {"and again", [] {}},
        {"the card is tinted",
         [&] {
             at("card")->color = {1, 0.5f, 0.5f, 1};
         }},
        {"the card moves", [&] { at("card")->rect.x += 7; }},
        {"the card grows",
         [&] {
             at("card")->rect = {64, 26, 70, 95};
         }},
        {"the card shows another picture at the same size", [&] { at("card")->name = "other card"; }},
        {"the button breathes on", [] {}},
        {"the pictures are made anew", [&] { kept->ForgetTextures(); }},
        {"a picture is put beneath the card",
         [&] {
             items.insert(at("other card"), {"corner", {96, 50, 30, 40}, Color::White(), true});
         }},
        {"the two pictures swap", [&] { std::iter_swap(at("corner"), at("other card")); }},
        {"the picture beneath goes", [&] { items.erase(at("other card")); }},
        {"the picture shrinks to its own size",
         [&] {
             at("corner")->rect = {96, 50, 50, 70};
         }},
        {"the button breathes over it", [] {}},
        {"the window narrows",
         [&] {
             width = 200;
             at("floor")->rect.width = at("veil")->rect.width = 200;
             kept->SetContentRect(PixelRect{0, 0, width, kHeight});
             whole->SetContentRect(PixelRect{0, 0, width, kHeight});
         }},
        {"the button breathes in the narrow window", [] {}},
        {"and again, the picture moved", [&] { at("corner")->rect.x -= 5; }},
    };
    int breath = 0;
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change();
        Breathe(*at("button"), ++breath);
        DrawMarked(items, background, what != "first frame" && what != "the window narrows", width);
    }
}

// A card drawn as a grid of four cells, each with a clear rounded corner of the card: a change
// beneath the card's opaque middle, where the cells meet, never shows.
TEST_P(PartialRedrawTest, LeavesOutAChangeThatTheOpaquePartsOfAPictureHide) {
    const Color background = Color::Grey(0.2f);
    std::vector<Item> items{
        {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
        {"button", {110, 68, 20, 24}, {0.9f, 0.8f, 0.1f, 1}},
        {"card", {70, 20, 100, 120}, Color::White(), true},
        {"dot", {116, 76, 6, 6}, {0.1f, 0.2f, 0.9f, 0.6f}},
    };
    auto at = [&items](const std::string& name) { return Named(items, name); };
    const struct {
        std::string what;
        std::function<void()> change;
        bool shows;  // on the software renderer: a region is left to draw
    } steps[] = {
        {"first frame", [] {}, true},
        {"the button grows beneath the card's middle",
         [&] {
             at("button")->rect = {106, 64, 28, 32};
         },
         false},
        {"and turns red there",
         [&] {
             at("button")->color = {1, 0, 0, 1};
         },
         false},
        {"the dot above moves over the cells' meeting", [&] { at("dot")->rect.x += 3; }, true},
        {"the button grows to the card's clear corner",
         [&] {
             at("button")->rect = {66, 16, 60, 60};
         },
         true},
        {"the card moves off the button", [&] { at("card")->rect.x += 50; }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Build(items);
        std::vector<PixelRect> regions = damage.Changed(list);
        const bool first = damage.Whole();
        if (!first) kept->LeaveOutHidden(list, regions, damage);
        if (kept->IsSoftware()) {
            EXPECT_EQ(first || !regions.empty(), step.shows);
        }
        if (first || !kept->Redraw(list, regions, background, &damage)) {
            kept->BeginFrame(background);
            kept->Draw(list);
        }
        damage.Accept();
        ExpectShownAsDrawnWhole(background);
    }
}

// A breathing button's regions come back frame after frame: what covers each is found again
// where a batch above it or its cover took another content, and anew once the list is walked
// anew or the window takes another size.
TEST_P(PartialRedrawTest, FindsTheCoverOfARegionAskedAgainOnceABatchAboveItOrItsCoverChanges) {
    const Color background = Color::Grey(0.2f);
    const Rect content{0, 0, kWidth, kHeight};
    std::vector<Item> items = UnderALid();
    // Wide enough to cover the areas kept around the button's regions too.
    Named(items, "lid")->rect = {60, 30, 120, 110};
    // A veil of its own clip between the lid and the button, as it was in every frame.
    items.insert(items.end(),
                 {{"shade", {60, 40, 120, 80}, {0, 0, 0, 0.3f}, false, 0, 0, Rect{1, 1, 238, 158}},
                  {"button", {110, 68, 20, 26}, {0.9f, 0.8f, 0.1f, 0.7f}},
                  {"cap", {180, 110, 40, 40}, {0.8f, 0.3f, 0.1f, 1}, false, 0, 0, content}});
    auto at = [&items](const std::string& name) { return Named(items, name); };
    const Rect overButton{100, 58, 40, 46};
    int width = kWidth;
    float deeper = 0;
    const struct {
        std::string what;
        std::function<void()> change;
        bool hidden = false;  // the button breathes beneath an opaque cover: nothing is redrawn
    } steps[] = {
        {"first frame", [] {}},
        {"the button breathes over the lid", [] {}},
        {"and again", [] {}},
        {"and comes back to its first breath", [] {}},
        {"the lid turns translucent", [&] { at("lid")->color.a = 0.5f; }},
        {"the button breathes deeper over it", [&] { deeper = 1; }},
        {"and again", [] {}},
        {"and again", [] {}},
        {"the lid is opaque again", [&] { at("lid")->color.a = 1; }},
        {"the button breathes over it", [] {}},
        {"and again", [] {}},
        {"the cap moves over the button", [&] { at("cap")->rect = overButton; }},
        {"the button breathes beneath the cap", [] {}, true},
        {"and again", [] {}, true},
        {"and again", [] {}, true},
        {"the cap moves away",
         [&] {
             at("cap")->rect = {180, 110, 40, 40};
         }},
        {"the button breathes where the cap was", [] {}},
        {"and again", [] {}},
        {"the lid turns translucent once more", [&] { at("lid")->color.a = 0.5f; }},
        {"the button breathes deeper still, within where the cap was", [&] { deeper = 2; }},
        {"and again", [] {}},
        {"the lid is opaque again", [&] { at("lid")->color.a = 1; }},
        {"the picture beneath goes and a badge comes on top, every batch between moving down",
         [&] {
             items.erase(at("hidden"));
             items.push_back(
                 {"badge", {10, 10, 12, 12}, {0.2f, 0.9f, 0.9f, 1}, false, 0, 0, Rect{0, 0, 200, 150}});
         }},
        {"the button breathes over the floor", [] {}},
        {"and again", [] {}},
        {"the window narrows",
         [&] {
             width = 200;
             at("floor")->rect.width = 200;
             kept->SetContentRect(PixelRect{0, 0, width, kHeight});
             whole->SetContentRect(PixelRect{0, 0, width, kHeight});
         }},
        {"the button breathes in the narrow window", [] {}},
        {"and again", [] {}},
    };
    int breath = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Breathe(*at("button"), ++breath);
        at("button")->rect.y -= deeper;
        at("button")->rect.height += 2 * deeper;
        Build(items, width);
        MarkContent();
        // As the presenter draws a frame: what stays hidden is left out first.
        std::vector<PixelRect> regions = damage.Changed(list);
        const bool drawnWhole = damage.Whole();
        if (!drawnWhole) kept->LeaveOutHidden(list, regions, damage);
        EXPECT_EQ(!drawnWhole && regions.empty(), step.hidden);
        if (drawnWhole || (!regions.empty() && !kept->Redraw(list, regions, background, &damage))) {
            kept->BeginFrame(background);
            kept->Draw(list);
        }
        damage.Accept();
        ExpectShownAsDrawnWhole(background);
    }
}

// A picture on show that no redrawn region reaches keeps its texture, however long a dot beside it
// moves, and is drawn from it rather than uploaded again once a region reaches it.
TEST_P(PartialRedrawTest, KeepsTheTextureOfAPictureOnShowThatNoRegionRedraws) {
    const Color background = Color::Grey(0.2f);
    auto plain = std::make_shared<Bitmap>(20, 20);
    std::uint8_t* pixels = plain->Pixels();
    for (int i = 0; i < 20 * 20; ++i) std::memcpy(pixels + i * 4, "\x30\x60\x90\xff", 4);
    std::vector<Item> items{
        {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
        {"picture", {160, 100, 20, 20}, Color::White()},
        {"dot", {20, 20, 6, 6}, {0.9f, 0.8f, 0.1f, 1}},
    };
    items[1].picture = plain;
    Build(items);
    MarkContent();
    std::vector<PixelRect> regions;
    DrawKept(background, regions);
    kept->Present();
    const PixelRect shownAt{159, 99, 22, 22};
    for (std::uint64_t frame = 0; frame <= 3 * Renderer::kIdleFrames; ++frame) {
        items[2].rect.x = 20.0f + static_cast<float>(frame % 5);
        Build(items);
        MarkContent();
        ASSERT_TRUE(DrawKept(background, regions));
        for (const PixelRect& region : regions) ASSERT_TRUE(Intersect(region, shownAt).Empty());
        kept->Present();
    }
    EXPECT_EQ(kept->TextureCount(), 1u);
    items[1].rect.x += 2;
    Build(items);
    MarkContent();
    ASSERT_TRUE(DrawKept(background, regions));
    EXPECT_EQ(kept->FrameStats().uploads, 0);
    ExpectShownAsDrawnWhole(background);
}

// An opaque picture but for one clear pixel: what changes beneath shows through that pixel alone,
// wherever its row falls among the rows asked.
TEST_P(PartialRedrawTest, ShowsAChangeBeneathThroughTheOneClearPixelOfAnOpaquePicture) {
    const Color background = Color::Grey(0.2f);
    for (const int clearRow : {32, 37, 47, 48}) {
        SCOPED_TRACE(clearRow);
        auto holed = std::make_shared<Bitmap>(64, 64);
        std::uint8_t* pixels = holed->Pixels();
        for (int i = 0; i < 64 * 64; ++i) std::memcpy(pixels + i * 4, "\x30\x60\x90\xff", 4);
        std::memset(pixels + (clearRow * 64 + 20) * 4, 0, 4);
        std::vector<Item> items{
            {"floor", {0, 0, 240, 160}, {0.1f, 0.4f, 0.2f, 1}},
            {"button", {50, 54, 30, 40}, {0.9f, 0.8f, 0.1f, 1}},
            {"picture", {40, 40, 64, 64}, Color::White()},
        };
        items[2].picture = holed;
        damage = FrameDamage();
        damage.SetWholePixels(kept->IsSoftware());
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE(step);
            items[1].color = step % 2 ? Color{0.9f, 0.1f, 0.1f, 1} : Color{0.1f, 0.1f, 0.9f, 1};
            Build(items);
            MarkContent();
            std::vector<PixelRect> regions = damage.Changed(list);
            const bool drawnWhole = damage.Whole();
            if (!drawnWhole) kept->LeaveOutHidden(list, regions, damage);
            EXPECT_TRUE(drawnWhole || !regions.empty());  // the clear pixel shows the change
            if (drawnWhole || !kept->Redraw(list, regions, background, &damage)) {
                kept->BeginFrame(background);
                kept->Draw(list);
            }
            damage.Accept();
            ExpectShownAsDrawnWhole(background);
        }
    }
}

TEST_P(PartialRedrawTest, AnotherContentSizeIsDrawnWhole) {
    std::vector<Item> items{{"red", {0, 0, 100, 100}, {1, 0, 0, 1}}};
    Build(items);
    damage.Changed(list);
    EXPECT_TRUE(damage.Whole());
    kept->BeginFrame(Color::Black());
    kept->Draw(list);
    damage.Accept();
    kept->Present();
    builder.Begin(list, 200, 160);
    damage.Changed(list);
    EXPECT_TRUE(damage.Whole());
    // Nor does the renderer redraw parts of a kept picture of another size.
    EXPECT_FALSE(kept->Redraw(list, {{0, 0, 10, 10}}, Color::Black()));
    kept->SetContentRect(PixelRect{0, 0, 200, 160});
    EXPECT_FALSE(kept->Redraw(list, {{0, 0, 10, 10}}, Color::Black()));
}

INSTANTIATE_TEST_SUITE_P(Backends, PartialRedrawTest,
                         testing::Values(Renderer::Backend::Accelerated, Renderer::Backend::Software),
                         [](const testing::TestParamInfo<Renderer::Backend>& backend) {
                             return backend.param == Renderer::Backend::Software ? "Software" : "Accelerated";
                         });

TEST(FrameDamage, MarksWhatAnItemCoveredBeforeAndAfterAndJoinsNearRectangles) {
    DrawList list;
    DrawListBuilder builder;
    FrameDamage damage;
    MeshBuilder a, b;
    a.AddGridQuad({0, 0, 10, 10}, {0, 0, 1, 1}, Color::White(), 1, 1);
    b.AddGridQuad({0, 0, 20, 20}, {0, 0, 1, 1}, {1, 0, 0, 1}, 1, 1);
    auto frame = [&](float ax, float bx) {
        builder.Begin(list, 400, 300);
        builder.Add({.mesh = &a, .localToWorld = glm::translate(Mat4(1), Vec3(ax, 10, 0))},
                    Projection::Overlay({400, 300}));
        builder.Add({.mesh = &b, .localToWorld = glm::translate(Mat4(1), Vec3(bx, 100, 0))},
                    Projection::Overlay({400, 300}));
        const auto rects = damage.Changed(list);
        damage.Accept();
        return rects;
    };
    frame(10, 200);
    EXPECT_TRUE(damage.Whole());
    EXPECT_TRUE(frame(10, 200).empty());
    EXPECT_FALSE(damage.Whole());
    // The small quad moves 5 pixels: where it was and where it is, one rectangle with a pixel's margin.
    auto rects = frame(15, 200);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (PixelRect{9, 279, 17, 12}));
    // Both move far: each where it was and where it is, joined along its row, where that adds
    // fewer pixels than a region of its own costs; the two rows stay apart.
    rects = frame(300, 50);
    std::sort(rects.begin(), rects.end(), [](const PixelRect& l, const PixelRect& r) { return l.y < r.y; });
    EXPECT_EQ(rects, (std::vector<PixelRect>{{49, 178, 172, 23}, {13, 279, 298, 12}}));
}

// Every pixel of `rects` lies in one of `merged`; with `apart`, no two of those touch.
void ExpectMergedOver(const std::vector<PixelRect>& rects, const std::vector<PixelRect>& merged, bool apart) {
    for (const PixelRect& r : rects)
        EXPECT_TRUE(std::any_of(merged.begin(), merged.end(),
                                [&r](const PixelRect& m) { return Intersect(m, r) == r; }))
            << r.x << "," << r.y << " " << r.width << "x" << r.height << " left out";
    for (std::size_t i = 0; apart && i < merged.size(); ++i)
        for (std::size_t j = i + 1; j < merged.size(); ++j) {
            const PixelRect& a = merged[i];
            const PixelRect& b = merged[j];
            EXPECT_FALSE(a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
                         b.y <= a.y + a.height)
                << "touching at " << a.x << "," << a.y << " and " << b.x << "," << b.y;
        }
}

double AreaOf(const std::vector<PixelRect>& rects) {
    double area = 0;
    for (const PixelRect& r : rects) area += static_cast<double>(r.width) * r.height;
    return area;
}

TEST(FrameDamage, JoinsRectanglesWhereThatCostsFewerPixelsThanItSaves) {
    constexpr int kW = 1920, kH = 1080;
    // Confetti: pieces of 20 x 20 pixels where they were and a few pixels lower, 96 pixels apart
    // across the whole picture.
    std::vector<PixelRect> confetti;
    for (int y = 20; y + 30 < kH; y += 96)
        for (int x = 10 + y % 40; x + 30 < kW; x += 96) {
            confetti.push_back({x, y, 20, 20});
            confetti.push_back({x + 1, y + 3, 20, 20});
        }
    ASSERT_GT(confetti.size() / 2, 200u);
    const double pieces = AreaOf(confetti) / 2;
    const struct {
        const char* what;
        std::vector<PixelRect> rects;
        std::size_t maxRects;
        std::size_t fewest, most;  // rectangles merged
        double largest;            // their area at most; 0: not counted
        bool within;               // within the share
    } cases[] = {
        {"one piece where it was and where it is",
         {{10, 10, 20, 20}, {14, 12, 20, 20}},
         8,
         1,
         1,
         24 * 22,
         true},
        {"two pieces a few pixels apart", {{10, 10, 20, 20}, {34, 14, 20, 20}}, 8, 1, 1, 44 * 24, true},
        {"two pieces far apart", {{10, 10, 20, 20}, {500, 400, 20, 20}}, 8, 2, 2, 800, true},
        {"a long bar and a piece beside it", {{0, 100, 1900, 4}, {300, 140, 20, 20}}, 8, 2, 2, 8000, true},
        {"the confetti, as many rectangles as its pieces ask for", confetti, 1024, 9, 1024, 6 * pieces, true},
        {"the confetti, joined down to a few", confetti, 8, 1, 8, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PixelRect> merged = c.rects;
        EXPECT_EQ(FrameDamage::Merge(merged, kW, kH, FrameDamage::kMaxShare, c.maxRects), c.within);
        EXPECT_GE(merged.size(), c.fewest);
        EXPECT_LE(merged.size(), c.most);
        if (c.largest > 0) {
            EXPECT_LE(AreaOf(merged), c.largest);
        }
        ExpectMergedOver(c.rects, merged, c.maxRects > merged.size());
    }
}

TEST(FrameDamage, ComparesRectanglesAsBlittedAtWholePixelsWhenAsked) {
    DrawList list;
    DrawListBuilder builder;
    MeshBuilder bar, turned;
    bar.AddGridQuad({0, 0, 100, 8}, {0, 0, 1, 1}, {0.2f, 0.8f, 0.3f, 1}, 1, 1);
    turned.AddGridQuad({0, 0, 10, 10}, {0, 0, 1, 1}, Color::White(), 1, 1);
    // A bar that shrinks by `shrink` pixels and a small turned quad beside it.
    auto build = [&](float shrink, float turn) {
        builder.Begin(list, 400, 300);
        builder.Add({.mesh = &bar,
                     .localToWorld = glm::scale(glm::translate(Mat4(1), Vec3(20.2f, 40, 0)),
                                                Vec3((100 - shrink) / 100, 1, 1))},
                    Projection::Overlay({400, 300}));
        builder.Add(
            {.mesh = &turned,
             .localToWorld = glm::rotate(glm::translate(Mat4(1), Vec3(200, 200, 0)), turn, Vec3(0, 0, 1))},
            Projection::Overlay({400, 300}));
    };
    const struct {
        const char* what;
        float shrink, turn;
        bool wholePixels;
        std::size_t rects;
    } cases[] = {
        {"a shrink below half a pixel, as blitted", 0.3f, 0.5f, true, 0},
        {"a shrink below half a pixel, as drawn", 0.3f, 0.5f, false, 1},
        {"a shrink past half a pixel, as blitted", 0.7f, 0.5f, true, 1},
        // A turned quad is drawn as triangles, whose every change shows.
        {"a turn by a thousandth, as blitted", 0, 0.501f, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage damage;
        damage.SetWholePixels(c.wholePixels);
        build(0, 0.5f);
        damage.Changed(list);
        damage.Accept();
        build(c.shrink, c.turn);
        const auto rects = damage.Changed(list);
        EXPECT_FALSE(damage.Whole());
        EXPECT_EQ(rects.size(), c.rects);
    }
}

// Forty overlapping quads, each a batch of its own (the clips of neighbours differ), marked as the builder
// marks the batches it kept; a reference compares the same lists item by item, with no batch marked.
// The items of a batch kept in the list before the one on show are found where that list left them,
// while they stand at the same place among the items and were made for the same size.
TEST(FrameDamage, MatchesBatchesKeptAsTheyWereAsBlocksAndFindsTheSameChanges) {
    constexpr int kBatches = 40;
    DrawListBuilder builder;
    MeshBuilder quad, twoQuads;
    quad.AddGridQuad({0, 0, 30, 30}, {0, 0, 1, 1}, {0.4f, 0.6f, 0.9f, 1}, 1, 1);
    twoQuads = quad;
    twoQuads.AddGridQuad({0, 40, 30, 30}, {0, 0, 1, 1}, {0.9f, 0.6f, 0.4f, 1}, 1, 1);
    struct Batch {
        float x, y;
        std::uint64_t content;
        bool twice = false;  // a second quad beneath the first: two items
    };
    std::vector<Batch> batches;
    for (int b = 0; b < kBatches; ++b)
        batches.push_back({10.f * b, 40.f + 5 * (b % 3), static_cast<std::uint64_t>(b + 1)});
    FrameDamage blocks, reference;
    blocks.SetWholePixels(true);
    reference.SetWholePixels(true);
    std::uint64_t nextContent = 1000;
    int width = 480;
    auto frame = [&] {
        DrawList list;
        builder.Begin(list, width, 160);
        for (int b = 0; b < kBatches; ++b)
            builder.Add({.mesh = batches[b].twice ? &twoQuads : &quad,
                         .localToWorld = glm::translate(Mat4(1), Vec3(batches[b].x, batches[b].y, 0)),
                         .clip = Rect{0, 0, 480.f - b % 2, 160}},
                        Projection::Overlay({480, 160}));
        for (int b = 0; b < kBatches; ++b) list.SetContent(b, batches[b].content);
        DrawList unmarked = list;
        for (int b = 0; b < kBatches; ++b) unmarked.SetContent(b, 0);
        auto rects = blocks.Changed(list);
        auto expected = reference.Changed(unmarked);
        blocks.Accept();
        reference.Accept();
        const auto order = [](const PixelRect& a, const PixelRect& b) {
            return std::tie(a.x, a.y, a.width, a.height) < std::tie(b.x, b.y, b.width, b.height);
        };
        std::sort(rects.begin(), rects.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(blocks.Whole(), reference.Whole());
        EXPECT_EQ(rects, expected);
        return rects.size();
    };
    frame();
    const auto change = [&](int b, float dx) {
        batches[b].x += dx;
        batches[b].content = ++nextContent;
    };
    const struct {
        const char* what;
        std::function<void()> step;
        std::size_t rects, oneByOne;
    } cases[] = {
        {"nothing changes", [] {}, 0, 0},
        {"the second and the second to last move", [&] { change(1, 3), change(38, -2); }, 2, 4},
        {"one moves and its neighbour changes without moving", [&] { change(20, 160), change(21, 0); }, 2, 2},
        {"the sixth and the thirty-second trade places beneath the kept ones between",
         [&] {
             std::swap(batches[5], batches[31]);
             change(5, 0), change(31, 0);
         },
         1, 4},
        {"nothing changes after them", [] {}, 0, 0},
        {"the fourth takes a second quad: the items above it move up one",
         [&] {
             batches[3].twice = true;
             change(3, 0);
         },
         1, 1},
        {"nothing changes after it", [] {}, 0, 0},
        {"the fourth gives its second quad back",
         [&] {
             batches[3].twice = false;
             change(3, 0);
         },
         1, 1},
        {"the last moves, the one before the last as it was two lists ago", [&] { change(39, 4); }, 1, 2},
        {"the last moves again", [&] { change(39, 4); }, 1, 2},
        {"the list narrows", [&] { width = 400; }, 0, 0},
        {"nothing changes in the narrow list", [] {}, 0, 0},
        {"the last moves at the narrow list's edge", [&] { change(39, -6); }, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(frame(), c.rects);
        EXPECT_EQ(blocks.MatchedOneByOne(), c.oneByOne);
    }
}

}  // namespace
}  // namespace pk
