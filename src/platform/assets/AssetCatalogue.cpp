/*
 * Loads assets by key on a worker thread and builds scenes from them on the main thread. A load is
 * answered from content still in use, joins a read already under way, or starts a new one; its
 * result is posted back to the main thread, where the callbacks run. The maps of entries, held
 * content and waiting callbacks are not touched by the worker, which works on copies, so they
 * carry no lock. A scene load gathers its assets through the same path, builds one frame later and
 * reports through its SceneLoad.
 */
#include "platform/assets/AssetCatalogue.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/TaskThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// What a read hands to the main thread: content on success, otherwise an error text.
struct Loaded {
    std::shared_ptr<const void> content;
    std::string error;
};

std::shared_ptr<TextAsset> ReadTextAsset(const fs::path& path) {
    auto text = Files::ReadText(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

// The key list of catalogue.json; a missing file is an empty list.
std::map<std::string, std::string> ReadKeyList(const fs::path& root) {
    std::map<std::string, std::string> texts;
    auto contents = Files::ReadText(root / "catalogue.json");
    if (!contents) return texts;
    // Malformed JSON or a missing "texts" object throws; Initialize catches it on the worker and
    // reports failure.
    const auto json = nlohmann::json::parse(*contents);
    for (const auto& [key, path] : json.at("texts").items()) texts[key] = path.get<std::string>();
    return texts;
}

bool BuildScene(const std::string& name, const AssetCatalogue::SceneBuild& build,
                const std::vector<AssetHandle>& assets) {
    Scene& scene = World::Instance().CreateScene(name);
    try {
        if (build) build(scene, assets);
        return true;
    } catch (const std::exception& e) {
        log::Error("[Assets] building the scene \"{}\" failed: {}", name, e.what());
        // A build that throws midway leaves a partly filled scene, which is taken out of the world
        // again.
        World::Instance().UnloadScene(scene);
        return false;
    }
}

}  // namespace

// Held by a shared pointer so that queued jobs can keep a weak one and find out whether the
// catalogue still exists.
struct AssetCatalogue::Impl : std::enable_shared_from_this<AssetCatalogue::Impl> {
    struct Entry {
        std::type_index type = typeid(void);
        AnyLoader load;
    };
    struct SceneEntry {
        std::vector<std::string> assets;
        SceneBuild build;
    };

    fs::path root;
    bool initialized = false;
    std::map<std::string, Entry> entries;
    std::map<std::string, SceneEntry> scenes;
    // Weak, so the catalogue does not keep content alive: once the last outside owner lets go, the
    // next load reads it again.
    std::map<std::string, std::weak_ptr<const void>> held;
    // The callbacks of each key whose read has not been delivered yet.
    std::map<std::string, std::vector<LoadDone>> waiting;
    // Declared last and therefore destroyed first, while the other members still exist.
    TaskThread worker{"Assets"};

    // Runs `job` on the main thread unless the catalogue is gone by then. The worker only ever
    // holds the weak pointer: were it to hold the last strong one, the catalogue would end on the
    // worker thread, which would then wait for itself.
    template <class Job>
    static void OnMain(std::weak_ptr<Impl> weak, Job job, bool nextFrame = false) {
        auto run = [weak = std::move(weak), job = std::move(job)]() mutable {
            // The locked pointer keeps the Impl alive until the job returns, even if a callback
            // drops the catalogue.
            if (auto self = weak.lock()) job(*self);
        };
        if (nextFrame)
            MainThread::PostNextFrame(std::move(run));
        else
            MainThread::Post(std::move(run));
    }
    template <class Job>
    void OnMain(Job job) {
        OnMain(weak_from_this(), std::move(job));
    }

    void Deliver(const std::string& key, const Entry& entry, const Loaded& loaded) {
        if (!loaded.error.empty()) log::Error("[Assets] cannot load \"{}\": {}", key, loaded.error);
        if (loaded.content) held[key] = loaded.content;
        // The callbacks are moved out and the key erased before any of them runs. A callback may
        // then ask for the same key again without changing the list being walked.
        auto callbacks = std::move(waiting[key]);
        waiting.erase(key);
        for (auto& done : callbacks) done(AssetHandle(key, loaded.content, entry.type));
    }

    void StartRead(const std::string& key, const Entry& entry) {
        // Key, entry and folder are copied into the job, because the Impl may be gone or its maps
        // changed while the loader runs.
        worker.Run([weak = weak_from_this(), key, entry, folder = root] {
            Loaded loaded;
            try {
                loaded.content = entry.load(folder);
                // A loader that returns null without throwing is treated as a failure too.
                if (!loaded.content) loaded.error = "its loader gave nothing";
            } catch (const std::exception& e) {
                loaded.error = e.what();
            }
            OnMain(weak, [key, entry, loaded](Impl& impl) { impl.Deliver(key, entry, loaded); });
        });
    }

    void Load(const std::string& key, LoadDone done) {
        auto found = entries.find(key);
        if (found == entries.end()) {
            // The answer to an unknown key is posted like that of a read, and the callback gets an
            // empty handle.
            OnMain([key, done = std::move(done)](Impl&) {
                log::Error("[Assets] no asset has the key \"{}\"", key);
                done(AssetHandle());
            });
            return;
        }
        if (auto content = held[key].lock()) {
            // The lambda holds the content strongly, so it cannot expire between this check and
            // the callback.
            OnMain([key, content, type = found->second.type, done = std::move(done)](Impl&) {
                done(AssetHandle(key, content, type));
            });
            return;
        }
        auto& callbacks = waiting[key];
        callbacks.push_back(std::move(done));
        // The first waiter starts the read and later ones just join: three requests for one key
        // before delivery make one read and three callbacks.
        if (callbacks.size() == 1) StartRead(key, found->second);
    }
};

AssetCatalogue::AssetCatalogue(fs::path root) : impl_(std::make_shared<Impl>()) {
    impl_->root = std::move(root);
}

AssetCatalogue::~AssetCatalogue() = default;

namespace {
std::unique_ptr<AssetCatalogue>& MainSlot() {
    static std::unique_ptr<AssetCatalogue> catalogue;
    return catalogue;
}
}  // namespace

AssetCatalogue& AssetCatalogue::Main() {
    auto& catalogue = MainSlot();
    if (!catalogue) catalogue = std::make_unique<AssetCatalogue>(AssetFolder::Root().value_or(fs::path(".")));
    return *catalogue;
}

// The previous catalogue is destroyed here, so references obtained from Main end with it. After a
// null pointer, the next Main call creates a new one.
void AssetCatalogue::SetMain(std::unique_ptr<AssetCatalogue> catalogue) {
    MainSlot() = std::move(catalogue);
}

const fs::path& AssetCatalogue::Root() const {
    return impl_->root;
}

// The file is read on the worker, but the entries are filled in on the main thread. A missing file
// counts as success with no texts. If the catalogue is gone by then, `done` is not called.
void AssetCatalogue::Initialize(std::function<void(bool)> done) {
    impl_->worker.Run(
        [weak = impl_->weak_from_this(), folder = impl_->root, done = std::move(done)]() mutable {
            std::map<std::string, std::string> texts;
            std::string error;
            try {
                texts = ReadKeyList(folder);
            } catch (const std::exception& e) {
                error = e.what();
            }
            Impl::OnMain(weak, [texts = std::move(texts), error, done = std::move(done)](Impl& impl) {
                if (!error.empty()) log::Error("[Assets] cannot read catalogue.json: {}", error);
                for (const auto& [key, path] : texts)
                    impl.entries[key] = {typeid(TextAsset),
                                         [path](const fs::path& r) { return ReadTextAsset(r / path); }};
                impl.initialized = error.empty();
                if (done) done(error.empty());
            });
        });
}

bool AssetCatalogue::Initialized() const {
    return impl_->initialized;
}

void AssetCatalogue::RegisterText(const std::string& key, const std::string& relativePath) {
    Register<TextAsset>(key,
                        [relativePath](const fs::path& root) { return ReadTextAsset(root / relativePath); });
}

void AssetCatalogue::RegisterLoader(const std::string& key, std::type_index type, AnyLoader load) {
    impl_->entries[key] = {type, std::move(load)};
    // Forgetting the held content makes the next load use the new loader; handles already given
    // out keep the old content.
    impl_->held.erase(key);
}

bool AssetCatalogue::Has(const std::string& key) const {
    return impl_->entries.count(key) > 0;
}

void AssetCatalogue::LoadAsync(const std::string& key, LoadDone done) {
    impl_->Load(key, std::move(done));
}

// Waits for the worker alone. The callbacks still need the main thread to run its posted jobs, so
// loads can be in flight after this returns.
void AssetCatalogue::WaitForReads() {
    impl_->worker.WaitIdle();
}

std::size_t AssetCatalogue::LoadsInFlight() const {
    // Counts keys, not requests: two callers waiting for one key count as 1.
    return impl_->waiting.size();
}

void AssetCatalogue::RegisterScene(const std::string& name, std::vector<std::string> assets,
                                   SceneBuild build) {
    impl_->scenes[name] = {std::move(assets), std::move(build)};
}

std::shared_ptr<SceneLoad> AssetCatalogue::LoadSceneAdditive(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(name);
    auto found = impl_->scenes.find(name);
    if (found == impl_->scenes.end()) {
        // An unknown name also ends through Finish, so the caller gets a load object and sees the
        // failure in OnDone.
        impl_->OnMain([load](Impl&) {
            log::Error("[Assets] no scene is named \"{}\"", load->Name());
            load->Finish(true);
        });
        return load;
    }
    const Impl::SceneEntry& scene = found->second;
    struct Gathered {
        std::vector<AssetHandle> assets;
        std::size_t count = 0;
        bool failed = false;
    };
    auto gathered = std::make_shared<Gathered>();
    // One slot per asset, filled by index, so the build receives them in registered order whatever
    // order they arrive in.
    gathered->assets.resize(scene.assets.size());
    // The build waits for the frame after the last asset arrived, so that a scene completes on a
    // later frame than the one that asked for it or reported its assets loaded.
    auto build = [load, gathered, buildScene = scene.build](Impl& impl) {
        Impl::OnMain(
            impl.weak_from_this(),
            [load, gathered, buildScene](Impl&) {
                // One missing asset is enough to skip the build, yet the load still finishes and
                // its callbacks run.
                if (!gathered->failed)
                    gathered->failed = !BuildScene(load->Name(), buildScene, gathered->assets);
                load->Advance(1);
                load->Finish(gathered->failed);
            },
            true);
    };
    // Without assets no callback would ever start the build.
    if (scene.assets.empty()) build(*impl_);
    for (std::size_t i = 0; i < scene.assets.size(); ++i) {
        // The plain pointer is valid because the callback runs inside a job that has locked the
        // Impl. A strong one stored in `waiting` would make the Impl own itself.
        impl_->Load(scene.assets[i], [impl = impl_.get(), load, gathered, build, i](AssetHandle handle) {
            gathered->failed |= !handle;
            gathered->assets[i] = std::move(handle);
            ++gathered->count;
            // Assets make up the first 0.9 of the progress: 2 of 4 give 0.45. The rest comes once
            // the build step has run.
            load->Advance(0.9f * static_cast<float>(gathered->count) /
                          static_cast<float>(gathered->assets.size()));
            if (gathered->count == gathered->assets.size()) build(*impl);
        });
    }
    return load;
}

Scene* SceneLoad::LoadedScene() const {
    // The scene is looked up by name on each call, and the result is null before the end and after
    // a failure.
    return done_ && !failed_ ? World::Instance().FindScene(name_) : nullptr;
}

void SceneLoad::OnDone(std::function<void(SceneLoad&)> callback) {
    // A callback added after the end runs at once, since Finish has already gone through its list.
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void SceneLoad::Finish(bool failed) {
    failed_ = failed;
    // Set before the callbacks run, so one that calls OnDone again is answered directly; the list
    // was moved out and is not changed under the loop.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace pk
