/*
 * Runs callbacks after a delay, driven by OnFrame. Schedule fills an idle record of runList_ or
 * adds one, Advance counts its time and makes the call, and Free makes the record idle for reuse.
 * A reference returned by Schedule therefore belongs to that call only until the record is freed.
 */
#include "foundation/DelayManager.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

// A watched owner counts as gone when its flag has expired or reads false.
bool Gone(const std::weak_ptr<const bool>& watch) {
    auto alive = watch.lock();
    return !alive || !*alive;
}

}  // namespace

DelayManager& DelayManager::Instance() {
    if (DelayManager* current = instance_.Get()) return *current;
    // The newest scene that unloads like any other; not the scene of nodes kept across scenes.
    World& world = World::Instance();
    Scene* scene = nullptr;
    for (std::size_t i = world.SceneCount(); i-- > 0 && !scene;)
        if (&world.SceneAt(i) != &world.KeptScene()) scene = &world.SceneAt(i);
    if (!scene) scene = &world.CreateScene("Main");
    DelayManager& made = scene->AddRoot("DelayManager").AddComponent<DelayManager>();
    instance_.Reset(&made);
    return made;
}

void DelayManager::OnCreate() {
    instance_.Reset(this);
}

DelayManager::DelayFun& DelayManager::Schedule(float delay, Callback callBack, bool ignoreTimeScale,
                                               std::vector<std::weak_ptr<const bool>> dependence) {
    auto idle = std::find_if(runList_.begin(), runList_.end(), [](const DelayFun& r) { return !r.isRun; });
    DelayFun& record = idle != runList_.end() ? *idle : runList_.emplace_back();
    record.callBack = std::move(callBack);
    record.delay = delay;
    // With no owner given, the call depends on the manager's own lifetime.
    record.dependence = dependence.empty() ? std::vector{GetLifetime().Watch()} : std::move(dependence);
    record.ignoreTimeScale = ignoreTimeScale;
    record.loop = 1;
    record.timer = 0;
    record.lastFrameTime = 0;
    record.isRun = true;
    return record;
}

void DelayManager::OnFrame() {
    const float dt = Time::DeltaTime();
    // Goes by index and reads the size anew each turn, because a callback may schedule more and
    // lengthen the list.
    for (std::size_t i = 0; i < runList_.size(); ++i) {
        try {
            Advance(runList_[i], dt);
        } catch (const std::exception& e) {
            log::Error("[DelayManager] a delayed call failed: {}", e.what());
            return;
        }
    }
}

void DelayManager::Advance(DelayFun& record, float dt) {
    if (!record.isRun) return;
    // Tested before this frame's time is added, and strictly: with a delay of 1 and frames of 0.5
    // the timer reads 1.5 after the third frame, and the call comes in the fourth.
    if (record.timer > record.delay) {
        record.timer = 0;
        // Owners are checked only when the call is due; one that is gone cancels it.
        if (std::any_of(record.dependence.begin(), record.dependence.end(), Gone)) {
            Free(record);
            return;
        }
        // Taken out before the call, so that a call that throws is not made again.
        Callback call = record.callBack;
        // Schedule sets loop to 1, so the first call is the last. A higher count repeats, with the
        // timer starting again from 0.
        const bool last = --record.loop == 0;
        if (last) Free(record);
        if (call) call();
        if (last) return;  // a call scheduled by `call` may have taken the record; it starts next frame
    }
    float step = dt;
    if (record.ignoreTimeScale) {
        const float now = static_cast<float>(Time::RealTime());
        // Zero marks a record not yet advanced: its first step is 0, so real time counts from its
        // first frame.
        if (record.lastFrameTime == 0) record.lastFrameTime = now;
        step = now - record.lastFrameTime;
        record.lastFrameTime = now;
    }
    record.timer += step;
}

void DelayManager::Free(DelayFun& record) {
    record.isRun = false;
    record.dependence.clear();
    record.callBack = nullptr;
    record.delay = 0;
    record.loop = 0;
}

}  // namespace pk
