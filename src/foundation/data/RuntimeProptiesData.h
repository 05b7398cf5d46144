#pragma once
// Properties held in memory for the run only, by name, of any type.

#include <any>
#include <map>
#include <optional>
#include <string>

namespace pk {

class RuntimeProptiesData {
  public:
    RuntimeProptiesData() = default;

    template <class T>
    void Put(const std::string& key, T value) {
        values_[key] = std::move(value);
    }
    // The value when it is there and of that type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        return std::nullopt;
    }
    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    void Remove(const std::string& key) { values_.erase(key); }
    void RemoveAll() { values_.clear(); }

  private:
    std::map<std::string, std::any> values_;
};

}  // namespace pk
