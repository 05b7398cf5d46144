#pragma once
// The asset catalogue: assets loaded by key off the main thread, and scenes loaded beside the ones
// already there, with progress. File reads and decoding run on one worker thread; every completion
// runs on the main thread, from the MainThread queue, never inside the call that asked for it.
//
// Keys come from `catalogue.json` in the asset folder ({"texts": {"Level": "config/level.json"}}),
// read by Initialize, or are registered in code with a loader of their own.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"

namespace pk {

class Scene;
class SceneLoad;

class AssetCatalogue {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& root)>;
    using LoadDone = std::function<void(AssetHandle)>;
    // Fills the new scene on the main thread from its loaded assets (in the order named).
    using SceneBuild = std::function<void(Scene& scene, const std::vector<AssetHandle>& assets)>;

    explicit AssetCatalogue(std::filesystem::path root);
    ~AssetCatalogue();
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    static AssetCatalogue& Main();
    static void SetMain(std::unique_ptr<AssetCatalogue> catalogue);

    const std::filesystem::path& Root() const;

    // Reads the key list; `done(true)` once it is in, `done(false)` when it is unreadable.
    void Initialize(std::function<void(bool ok)> done);
    bool Initialized() const;

    // A text file under the root, read as UTF-8.
    void RegisterText(const std::string& key, const std::string& relativePath);
    template <class T>
    void Register(const std::string& key, Loader<T> load) {
        RegisterLoader(key, typeid(T), [load = std::move(load)](const std::filesystem::path& root) {
            return std::shared_ptr<const void>(load(root));
        });
    }
    bool Has(const std::string& key) const;

    // Calls `done` with the asset, or with an empty handle (after an error line) when it fails.
    // An asset still held elsewhere is handed out again without a new read.
    void LoadAsync(const std::string& key, LoadDone done);
    std::size_t LoadsInFlight() const;
    // Blocks until every read asked for so far has finished; its completion is then queued for the
    // main thread. The driver calls it before each frame, so that its runs replay exactly.
    void WaitForReads();

    // A scene that first loads `assets`, then is built by `build`.
    void RegisterScene(const std::string& name, std::vector<std::string> assets, SceneBuild build);
    // Starts loading the scene beside the loaded ones; watch its progress on the result. The scene
    // joins the world only once it is built; one whose build fails is unloaded again.
    std::shared_ptr<SceneLoad> LoadSceneAdditive(const std::string& name);

  private:
    using AnyLoader = std::function<std::shared_ptr<const void>(const std::filesystem::path& root)>;
    void RegisterLoader(const std::string& key, std::type_index type, AnyLoader load);

    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// Progress of one scene load: 0 to 0.9 while its assets load, 1 once the scene is built.
class SceneLoad {
  public:
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    // The built scene while the world holds it.
    Scene* LoadedScene() const;
    // Runs on the main thread when the scene is built (at once when it already is).
    void OnDone(std::function<void(SceneLoad&)> callback);

  private:
    friend class AssetCatalogue;
    void Advance(float progress) { progress_ = progress; }
    void Finish(bool failed);

    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<void(SceneLoad&)>> callbacks_;
};

}  // namespace pk
