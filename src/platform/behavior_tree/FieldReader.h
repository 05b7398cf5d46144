#pragma once
// Reads a task's fields from its object in the tree file. A field the file leaves out keeps its
// default; a field of the wrong kind, an unknown enum name or a field no task reads is an error of
// the file, which the loader reports.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pk::bt {

class FieldReader {
  public:
    FieldReader(const nlohmann::json& object, std::string where);

    void Int(const char* name, int& field);
    void Bool(const char* name, bool& field);
    void Text(const char* name, std::string& field);
    void TextList(const char* name, std::vector<std::string>& field);
    // Enum fields are written by name (or number) in the file.
    template <class E>
    void Enum(const char* name, E& field, std::initializer_list<std::pair<const char*, E>> names) {
        const nlohmann::json* value = Take(name);
        if (!value) return;
        if (value->is_number_integer()) {
            field = static_cast<E>(value->get<int>());
            return;
        }
        if (value->is_string()) {
            const auto text = value->get<std::string>();
            for (auto& [n, e] : names)
                if (text == n) {
                    field = e;
                    return;
                }
        }
        Fail(name, "an unknown value");
    }

    // Keys of the object that no task read, other than the structural ones.
    std::vector<std::string> Unread() const;
    const std::vector<std::string>& Errors() const { return errors_; }

  private:
    const nlohmann::json* Take(const char* name);
    void Fail(const char* name, const char* what);

    const nlohmann::json& object_;
    std::string where_;
    std::set<std::string, std::less<>> read_;
    std::vector<std::string> errors_;
};

}  // namespace pk::bt
