/*
 * Each typed read goes through Take, which notes the key and finds its value; Fail gathers
 * messages, so one pass can report several mistakes. Unread compares the object's keys with those
 * notes, so it has to come after the task's reads.
 */
#include "platform/behavior_tree/FieldReader.h"

#include <fmt/format.h>

namespace pk::bt {
namespace {
constexpr std::string_view kStructural[] = {"task", "children", "child", "comment", "subtree", "name"};
}

// Keeps a reference to the object, which must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {}

const nlohmann::json* FieldReader::Take(const char* name) {
    // Noted before the lookup, so a field of the wrong kind is reported once, not again as unread.
    read_.insert(name);
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
}

void FieldReader::Fail(const char* name, const char* what) {
    errors_.push_back(fmt::format("{}: field '{}' holds {}", where_, name, what));
}

void FieldReader::Int(const char* name, int& field) {
    const nlohmann::json* value = Take(name);
    if (!value) return;
    // 3.0 is stored as a float and fails here.
    if (value->is_number_integer())
        field = value->get<int>();
    else
        Fail(name, "no whole number");
}

void FieldReader::Bool(const char* name, bool& field) {
    const nlohmann::json* value = Take(name);
    if (!value) return;
    if (value->is_boolean())
        field = value->get<bool>();
    else
        Fail(name, "no true or false");
}

void FieldReader::Text(const char* name, std::string& field) {
    const nlohmann::json* value = Take(name);
    if (!value) return;
    if (value->is_string())
        field = value->get<std::string>();
    else
        Fail(name, "no text");
}

void FieldReader::TextList(const char* name, std::vector<std::string>& field) {
    const nlohmann::json* value = Take(name);
    if (!value) return;
    std::vector<std::string> list;
    if (value->is_array())
        for (auto& item : *value)
            if (item.is_string()) list.push_back(item.get<std::string>());
    // Items that are not text were left out, so ["a", 3] gives 1 against 2 and fails with the
    // field untouched; an empty array passes and clears it.
    if (!value->is_array() || list.size() != value->size()) return Fail(name, "no list of texts");
    field = std::move(list);
}

std::vector<std::string> FieldReader::Unread() const {
    std::vector<std::string> unread;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        bool structural = false;
        for (auto s : kStructural) structural = structural || it.key() == s;
        if (!structural && !read_.contains(it.key())) unread.push_back(it.key());
    }
    return unread;
}

}  // namespace pk::bt
