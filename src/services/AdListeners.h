#pragma once
// The ad client's listener interfaces and their events. The platform raises the events on threads
// of its own; a handler runs on that thread and must move any work on game state to the main
// thread itself. Attaching and detaching are safe from any thread: the handler list is replaced
// whole, and a raise calls the list as it was when it was read.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pk {

class AdEventArgs {
  public:
    virtual ~AdEventArgs() = default;
    // The one shared empty argument object.
    static const AdEventArgs& Empty();
};

class AdLoadedEventArgs : public AdEventArgs {
  public:
    const std::string& Source() const { return source_; }
    void SetSource(std::string v) { source_ = std::move(v); }
    const std::string& Id() const { return id_; }
    void SetId(std::string v) { id_ = std::move(v); }

  private:
    std::string source_, id_;
};

class AdErrorEventArgs : public AdEventArgs {
  public:
    const std::string& ErrorMsg() const { return errorMsg_; }
    void SetErrorMsg(std::string v) { errorMsg_ = std::move(v); }

  private:
    std::string errorMsg_;
};

class AdEvent {
  public:
    using Handler = std::function<void(const void* sender, const AdEventArgs& args)>;
    using Id = std::uint64_t;

    Id Add(Handler handler);
    void Remove(Id id);
    bool Empty() const;
    // Calls every handler attached when the list is read, in the order of attachment.
    void Raise(const void* sender, const AdEventArgs& args) const;

  private:
    struct Entry {
        Id id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> Read() const;

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
    Id lastId_ = 0;
};

class IBannerAdListener {
  public:
    virtual ~IBannerAdListener() = default;
    AdEvent OnSuccess, OnFailure, OnClick;
};

class IInterstitialAdListener {
  public:
    virtual ~IInterstitialAdListener() = default;
    AdEvent OnSuccess, OnFailure, OnShow, OnClick, OnDismiss;
};

class IRewardVideoAdListener {
  public:
    virtual ~IRewardVideoAdListener() = default;
    AdEvent OnSuccess, OnFailure, OnShow, OnFinishWithReward, OnClick, OnDismiss;
};

class IUniNativeAdListener {
  public:
    virtual ~IUniNativeAdListener() = default;
    AdEvent OnSuccess, OnFailure, OnClick, OnShow, OnMediaDownloaded;
};

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50,
    Banner_Height_90,
    Banner_320_50,
    Banner_768_90,
    Banner_Adaptive
};
enum class BannerPosition { Top = 1, Bottom = 2 };

}  // namespace pk
