#pragma once
// A loaded asset of the catalogue. The content stays in memory while a handle holds it; Release
// (or the last handle's end) lets it go, and the next load reads it again.

#include <memory>
#include <string>
#include <typeindex>

namespace pk {

// The content of a text asset: UTF-8, without a byte-order mark.
struct TextAsset {
    std::string text;
};

class AssetHandle {
  public:
    AssetHandle() = default;
    AssetHandle(std::string key, std::shared_ptr<const void> content, std::type_index type)
        : key_(std::move(key)), content_(std::move(content)), type_(type) {}

    const std::string& Key() const { return key_; }
    bool Valid() const { return content_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    void Release() { content_.reset(); }

    // The content as T; nullptr when it is empty or of another type.
    template <class T>
    const T* As() const {
        return content_ && type_ == std::type_index(typeid(T)) ? static_cast<const T*>(content_.get())
                                                               : nullptr;
    }
    // The text of a text asset; empty otherwise.
    const std::string& Text() const {
        static const std::string none;
        const TextAsset* asset = As<TextAsset>();
        return asset ? asset->text : none;
    }

  private:
    std::string key_;
    std::shared_ptr<const void> content_;
    std::type_index type_ = typeid(void);
};

}  // namespace pk
