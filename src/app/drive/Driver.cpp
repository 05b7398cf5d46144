/*
 * Drives a headless game from text commands and answers in JSON. `Execute` passes a line to `Run`,
 * which tries the built-in commands and then the registered ones; those that need game time go
 * through `RunFrames`, the loop that advances the app in fixed steps and notices when it quits.
 * Coordinates in commands and answers count from the top-left, while the input system counts from
 * the bottom, so y is flipped at that border. `Start` or `Restart` must have succeeded before a
 * command can run, and the command and probe tables are shared by the whole process.
 */
#include "app/drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/GameApp.h"
#include "app/drive/DriverProtocol.h"
#include "foundation/EventBusEx.h"
#include "foundation/input/InputHelpers.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Routines.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace pk {
namespace {

using nlohmann::json;

std::map<std::string, Driver::Command>& Commands() {
    // A function-local static is built at its first use, so registration works even from another
    // file's static initialiser.
    static std::map<std::string, Driver::Command> commands;
    return commands;
}

// Borrowed, not owned: a watcher must be withdrawn with `Watch(nullptr)` before it is destroyed.
Driver::FrameWatch* frameWatch = nullptr;

std::map<std::string, Driver::ScreenProbe>& ScreenProbes() {
    static std::map<std::string, Driver::ScreenProbe> probes;
    return probes;
}

// Null means that the node has no canvas above it, or that the root canvas has no projecting
// camera; `WorldToScreenPoint` is then called with null.
const Camera* CameraOf(const Node& node) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    Canvas* root = const_cast<Canvas*>(canvas)->RootCanvas();
    return root ? root->ProjectingCamera() : nullptr;
}

// The node's rectangle on screen: pixels from the top-left, as a screenshot shows it.
json ScreenRect(const Node& node) {
    const Camera* camera = CameraOf(node);
    // The bounds start inside out, so the first corner replaces all four. The result is the
    // upright box around the corners, also for a rotated node.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec3& corner : node.WorldCorners()) {
        const Vec2 p = RectUtility::WorldToScreenPoint(camera, corner);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The highest y becomes the top edge: on a screen 1080 high, a box reaching up to y = 1000
    // starts 80 pixels from the top.
    const float top = static_cast<float>(Screen::Height()) - y1;
    return json::array({std::lround(x0), std::lround(top), std::lround(x1 - x0), std::lround(y1 - y0)});
}

// A node counts as shown when it is active, not being destroyed, not faded out by its canvas
// groups, and has a centre on screen. `Tap` relies on that last condition.
bool Shown(const Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return false;
    if (CanvasGroup::AlphaAt(node) < 0.01f) return false;
    return EventSystem::Instance().ScreenCenter(node).has_value();
}

bool IsControl(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        // A disabled handler is passed over, so a switched-off button is not listed as a control.
        if (!c.Enabled()) continue;
        if (dynamic_cast<PointerClickHandler*>(&c) || dynamic_cast<PointerDownHandler*>(&c)) return true;
    }
    return false;
}

// Visits active nodes parent first, with siblings in their own order. The stack is last in, first
// out, so roots and children are pushed in reverse: for children A and B, B goes in first and A
// comes out first. An inactive node is dropped together with everything below it.
template <class Visit>
void ForEachNode(Visit&& visit) {
    World& world = World::Instance();
    std::vector<const Node*> stack;
    for (std::size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene& scene = world.SceneAt(s);
        for (std::size_t r = scene.RootCount(); r-- > 0;) stack.push_back(&scene.Root(r));
    }
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        visit(*node);
        for (std::size_t c = node->ChildCount(); c-- > 0;) stack.push_back(&node->Child(c));
    }
}

// "2026-01-05T10:00:00" into the clock's ticks; false when unreadable.
bool ParseSeconds(const std::string& text, double& seconds) {
    return drive::ParseFloat(text, seconds);
}

// A field of /proc/self/smaps_rollup ("Rss", "Pss") in KiB; -1 where the system has none.
long long MemoryKiB(const std::string& field) {
    std::ifstream in("/proc/self/smaps_rollup");
    // The colon keeps "Pss" from matching longer names such as "Pss_Anon". `atoll` then skips the
    // blanks and stops at the unit.
    const std::string prefix = field + ":";
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atoll(line.c_str() + prefix.size());
    return -1;
}

}  // namespace

void Driver::Register(const std::string& name, Command command) {
    // A later registration under the same name replaces the earlier one. A built-in name gains
    // nothing here, because `Run` tests its own commands first.
    Commands()[name] = std::move(command);
}
void Driver::RegisterScreenProbe(const std::string& field, ScreenProbe probe) {
    ScreenProbes()[field] = std::move(probe);
}

void Driver::Watch(FrameWatch* watch) {
    frameWatch = watch;
}

std::unique_ptr<Driver> Driver::Start(const LaunchOptions& options, std::string& error) {
    LaunchOptions headless = options;
    // Forced on whatever the caller asked for, and kept in `options_`, so a restart is headless
    // too.
    headless.headless = true;
    std::unique_ptr<Driver> driver(new Driver);
    driver->options_ = headless;
    if (!driver->Boot(error)) return nullptr;
    return driver;
}

bool Driver::Boot(std::string& error) {
    // A run before this one in the same process may have ended with game time paused.
    Time::SetTimeScale(1);
    Time::SetHeld(false);
    paused_ = false;
    finished_ = false;
    exitCode_ = 0;
    app_ = GameApp::Start(options_, error);
    if (!app_) {
        // With no app, the run counts as finished, which lets `Restart` try again and makes
        // `Execute` refuse commands.
        finished_ = true;
        return false;
    }
    RunFrames(1);
    return true;
}

// Letting go of the old game cannot be left to the assignment in `Boot`: that would start the new
// game first and destroy the old one afterwards, with both holding the data folder for a while.
bool Driver::Restart(std::string& error) {
    if (!finished_) {
        error = "the game is still running";
        return false;
    }
    // The clock goes on from where the closed game left it, as it would for a player.
    options_.now = Clock::FormatIso(Clock::NowTicks());
    // The closed game lets go of its data folder before the next one opens it.
    app_.reset();
    return Boot(error);
}

Driver::~Driver() = default;

void Driver::RunFrames(int count) {
    // Stops early once the game has finished, so a caller cannot take it that `count` frames were
    // run.
    for (int i = 0; i < count && !finished_; ++i) {
        // Reads asked for in one frame complete at the next, however long they take.
        AssetCatalogue::Main().WaitForReads();
        // A running frame moves the wall clock with the game's real time; a minimised game's
        // frames do not, and the wall clock goes on without them.
        if (paused_) Clock::Advance(kFrame);
        if (frameWatch) frameWatch->BeforeFrame();
        // A paused game still gets its frames, but with no time passing in them.
        app_->Frame(paused_ ? 0.0 : kFrame);
        if (frameWatch) frameWatch->AfterFrame();
        ++framesRun_;
        // Tested after the watcher's `AfterFrame`, so the quitting frame is watched and counted as
        // well. A failure reason gives exit code 1, an ordinary quit 0.
        if (app_->QuitRequested()) {
            finished_ = true;
            exitCode_ = app_->FailureReason().empty() ? 0 : 1;
        }
    }
}

void Driver::RunSeconds(double seconds) {
    // Rounds up to whole frames. The tiny subtraction absorbs floating-point error: with frames of
    // a sixtieth, 0.5 s could come out a hair above 30 and be rounded to 31.
    RunFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

// The first match in visiting order wins. A tail must begin at a path separator: "Menu/Play" finds
// "Root/Menu/Play" but not "Root/SideMenu/Play". The walk cannot be cut short, so later nodes are
// merely ignored.
Node* Driver::FindShown(const std::string& tail) const {
    Node* found = nullptr;
    ForEachNode([&](const Node& node) {
        if (found || !Shown(node)) return;
        const std::string path = node.Path();
        if (path == tail ||
            (path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
             path[path.size() - tail.size() - 1] == '/'))
            found = const_cast<Node*>(&node);
    });
    return found;
}

void Driver::TapAt(float x, float y) {
    // In `Screen::Height` the name before `::` is looked up among types and namespaces, so it
    // means the platform's screen and not this class's `Screen` method.
    const Vec2 at{x, static_cast<float>(Screen::Height()) - y};
    EventSystem& input = EventSystem::Instance();
    // Press and release fall in separate frames, so the game runs a frame with the finger down and
    // another to react to the release.
    input.PointerDown(at);
    RunFrames(1);
    input.PointerUp(at);
    RunFrames(1);
}

json Driver::Execute(const std::string& line) {
    if (!app_) return drive::Fail("the game is not running");
    json answer = Run(line);
    // A game that failed during the command overrides the command's own answer. After `quit` or
    // `kill` the app object remains until a restart, so commands are still accepted, but
    // `RunFrames` runs nothing.
    if (!app_->FailureReason().empty()) return drive::Fail("the game ended: " + app_->FailureReason());
    return answer;
}

json Driver::Run(const std::string& line) {
    std::vector<std::string> words = drive::SplitWords(line);
    if (words.empty()) return drive::Fail("empty command");
    const std::string& name = words[0];
    try {
        if (name == "wait") return Wait(words);
        if (name == "until") return Until(words);
        if (name == "tap") return Tap(words);
        if (name == "drag") return Drag(words);
        if (name == "back") {
            EventSystem::Instance().Back();
            RunFrames(1);
            return drive::Ok();
        }
        // The line is split again with a limit, because `Type` expects exactly two words and the
        // text, blanks included, has to stay whole as the second. `set` does the same with its
        // fourth word.
        if (name == "type") return Type(drive::SplitWords(line, 1));
        if (name == "screen") return Screen();
        if (name == "get") return Get(words);
        if (name == "set") return Set(drive::SplitWords(line, 3));
        if (name == "shot") return Shot(words);
        if (name == "clock") return Clock(words);
        if (name == "pause" || name == "resume") {
            paused_ = name == "pause";
            Audio::SetPaused(paused_);
            World::Instance().SendAppFocus(!paused_);
            World::Instance().SendAppPause(paused_);
            // A single frame of zero length lets the game react to the change of focus at once. It
            // bypasses `RunFrames`, so it is not counted and the clock does not move.
            app_->Frame(0);
            return drive::Ok();
        }
        if (name == "resize") return Resize(words);
        if (name == "counts") return Counts();
        if (name == "quit") {
            app_->Quit();
            finished_ = true;
            return drive::Ok();
        }
        if (name == "kill") {
            // The game is abandoned instead of asked to quit, and the exit code is set by hand;
            // `quit` leaves the exit code as it was.
            app_->Abandon();
            finished_ = true;
            exitCode_ = 137;
            return drive::Ok();
        }
        auto command = Commands().find(name);
        if (command != Commands().end()) return command->second(*this, words);
        return drive::Fail("unknown command: " + name);
    } catch (const std::exception& e) {
        return drive::Fail(std::string("the command failed: ") + e.what());
    }
}

json Driver::Wait(const std::vector<std::string>& words) {
    double seconds = 0;
    if (words.size() != 2 || !ParseSeconds(words[1], seconds) || seconds < 0)
        return drive::Fail("usage: wait S");
    RunSeconds(seconds);
    return drive::Ok();
}

json Driver::Until(const std::vector<std::string>& words) {
    double limit = 60;
    if (words.size() < 2 || (words.size() == 3 && !ParseSeconds(words[2], limit)) || words.size() > 3)
        return drive::Fail("usage: until NAME [S]");
    const int frames = static_cast<int>(std::ceil(limit / kFrame));
    // The node is looked for before any frame runs, so one already shown answers with 0 waited.
    // With frames of a sixtieth and a limit of 1 s, it is looked for 61 times, from frame 0 to
    // frame 60.
    for (int i = 0; i <= frames; ++i) {
        if (Node* node = FindShown(words[1]))
            return drive::Ok({{"waited", i * kFrame}, {"rect", ScreenRect(*node)}});
        RunFrames(1);
    }
    return drive::Fail("not shown within " + (words.size() == 3 ? words[2] + " s" : std::string("60 s")));
}

json Driver::Tap(const std::vector<std::string>& words) {
    if (words.size() == 3) {
        double x = 0, y = 0;
        if (!drive::ParseFloat(words[1], x) || !drive::ParseFloat(words[2], y))
            return drive::Fail("usage: tap X Y");
        TapAt(static_cast<float>(x), static_cast<float>(y));
        return drive::Ok();
    }
    if (words.size() != 2) return drive::Fail("usage: tap NAME or tap X Y");
    Node* node = FindShown(words[1]);
    if (!node) return drive::Fail("no shown node named " + words[1]);
    EventSystem& input = EventSystem::Instance();
    // A shown node may still lie under another one; tapping its centre would then hit the cover,
    // so the command fails instead.
    if (!input.Reachable(*node)) return drive::Fail("a finger cannot reach " + node->Path());
    // Can be dereferenced because `FindShown` accepts only nodes with a screen centre and no frame
    // has run since.
    const Vec2 at = *input.ScreenCenter(*node);
    // The tap may close what it hit: its node can be gone once the frames have run.
    const std::string path = node->Path();
    // `TapAt` expects y from the top and flips it, so the centre is flipped beforehand and the two
    // cancel out.
    TapAt(at.x, static_cast<float>(Screen::Height()) - at.y);
    return drive::Ok({{"node", path}});
}

json Driver::Drag(const std::vector<std::string>& words) {
    double v[4];
    if (words.size() != 5) return drive::Fail("usage: drag X1 Y1 X2 Y2");
    for (int i = 0; i < 4; ++i)
        if (!drive::ParseFloat(words[i + 1], v[i])) return drive::Fail("usage: drag X1 Y1 X2 Y2");
    const float height = static_cast<float>(Screen::Height());
    const Vec2 from{static_cast<float>(v[0]), height - static_cast<float>(v[1])};
    const Vec2 to{static_cast<float>(v[2]), height - static_cast<float>(v[3])};
    EventSystem& input = EventSystem::Instance();
    input.PointerDown(from);
    RunFrames(1);
    constexpr int kSteps = 12;  // a fifth of a second, as a quick finger moves
    for (int i = 1; i <= kSteps; ++i) {
        // Equal steps along a straight line: dragging x from 0 to 120 passes 10, 20 and so on, and
        // the twelfth step lands on the target, where the finger is lifted.
        input.PointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
        RunFrames(1);
    }
    input.PointerUp(to);
    RunFrames(1);
    return drive::Ok();
}

json Driver::Type(const std::vector<std::string>& words) {
    if (words.size() != 2) return drive::Fail("usage: type TEXT");
    EventSystem::Instance().TextInput(words[1]);
    RunFrames(1);
    return drive::Ok();
}

json Driver::Screen() const {
    // The two lists follow different rules: a control must be reachable by a finger, while a text
    // is listed whenever it is shown, even under a cover.
    json controls = json::array(), texts = json::array();
    EventSystem& input = EventSystem::Instance();
    bool covered = false;  // the game's touch block: a clear cover over everything
    ForEachNode([&](const Node& node) {
        if (!Shown(node)) return;
        if (const EatRaycasterView* block = node.GetComponent<EatRaycasterView>(); block && block->Covering())
            covered = true;
        if (IsControl(node) && input.Reachable(node))
            controls.push_back({{"name", node.Path()}, {"rect", ScreenRect(node)}});
        if (const Label* label = node.GetComponent<Label>();
            label && label->Enabled() && !label->Text().empty())
            texts.push_back({{"name", node.Path()},
                             {"text", label->Text()},
                             {"rect", ScreenRect(node)},
                             {"clipped", label->Clipped()}});
    });
    json answer = {{"controls", controls},
                   {"texts", texts},
                   {"blocked", input.Blocked() || covered},
                   {"paused", paused_ || Time::TimeScale() == 0 || Time::Held()}};
    // Starts as an empty list so that the field exists without a probe; a probe registered as
    // "dialogs" overwrites it, as probes run afterwards.
    answer["dialogs"] = json::array();
    for (auto& [field, probe] : ScreenProbes()) answer[field] = probe();
    return drive::Ok(answer);
}

json Driver::Get(const std::vector<std::string>& words) const {
    if (words.size() != 2) return drive::Fail("usage: get KEY");
    KeyValueStore& store = KeyValueStore::Main();
    // The integer is tried first, then the text. A key with neither answers null and still counts
    // as success.
    if (auto number = store.GetInt(words[1])) return drive::Ok({{"value", *number}});
    if (auto text = store.GetText(words[1])) return drive::Ok({{"value", *text}});
    return drive::Ok({{"value", nullptr}});
}

json Driver::Set(const std::vector<std::string>& words) {
    if (words.size() != 4 || (words[2] != "int" && words[2] != "text"))
        return drive::Fail("usage: set KEY int|text VALUE");
    KeyValueStore& store = KeyValueStore::Main();
    if (words[2] == "int") {
        long long value = 0;
        // Checked while still a 64-bit number, because the narrowing below would silently change a
        // larger one: 2147483648 is refused, 2147483647 stored.
        if (!drive::ParseInt(words[3], value) || value < INT32_MIN || value > INT32_MAX)
            return drive::Fail("not a 32-bit whole number: " + words[3]);
        store.SetInt(words[1], static_cast<int>(value));
    } else {
        store.SetText(words[1], words[3]);
    }
    return drive::Ok();
}

json Driver::Shot(const std::vector<std::string>& words) {
    if (words.size() != 2) return drive::Fail("usage: shot FILE.png");
    std::string error;
    if (!app_->Screenshot(words[1], error)) return drive::Fail(error);
    return drive::Ok({{"file", words[1]}});
}

json Driver::Clock(const std::vector<std::string>& words) {
    double seconds = 0;
    if (words.size() != 2 || !ParseSeconds(words[1], seconds)) return drive::Fail("usage: clock S");
    // Moves the wall clock only. No frame runs, so the game sees the new time at its next frame.
    Clock::Advance(seconds);
    return drive::Ok();
}

json Driver::Resize(const std::vector<std::string>& words) {
    long long w = 0, h = 0;
    // The limits themselves are allowed. The frame that follows lets the layout take up the new
    // size before the answer is given.
    if (words.size() != 3 || !drive::ParseInt(words[1], w) || !drive::ParseInt(words[2], h) || w < 320 ||
        h < 180 || w > 7680 || h > 4320)
        return drive::Fail("usage: resize W H (320x180 to 7680x4320)");
    app_->SetOutputSize(static_cast<int>(w), static_cast<int>(h));
    RunFrames(1);
    return drive::Ok();
}

// What a leak would make grow: the scene's nodes, running tweens and routines, listeners on the
// event bus, and the process's memory.
json Driver::Counts() const {
    return drive::Ok({{"nodes", World::Instance().NodeCount()},
                      {"tweens", Tweens::ActiveCount()},
                      {"routines", Routines::Count()},
                      {"listeners", EventBusEx::Instance().TotalListenerCount()},
                      {"rssKiB", MemoryKiB("Rss")},
                      {"pssKiB", MemoryKiB("Pss")}});
}

}  // namespace pk
