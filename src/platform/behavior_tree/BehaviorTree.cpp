/*
 * Builds a tree of tasks from a JSON asset and runs it from the root. Build declares the variables
 * first, then makes the tasks from the root down, each through the registry by its class name,
 * with sub-trees expanded where they are named. A failure anywhere unwinds the recursion and the
 * whole tree is dropped, so a caller gets a complete tree or none. Tick then executes the root and
 * keeps its status.
 */
#include "platform/behavior_tree/BehaviorTree.h"

#include <fmt/format.h>

#include "platform/behavior_tree/Composite.h"
#include "platform/behavior_tree/FieldReader.h"

namespace pk::bt {

struct BehaviorTree::Builder {
    BehaviorTree& tree;
    const nlohmann::json& file;
    const TaskRegistry& registry;
    std::vector<std::string> open;  // sub-trees being built, to catch a cycle
    std::string error;

    // Returns null exactly when an error has been recorded. `where` is the path shown in messages:
    // a root of class Sequence is "root/Sequence" and the place of its first child
    // "root/Sequence[0]".
    std::unique_ptr<Task> Node(const nlohmann::json& node, const std::string& where) {
        if (!node.is_object()) return Fail(where + ": a task must be an object");
        // Looked at first, so the other keys of a node that names a sub-tree are not read.
        if (node.contains("subtree")) return SubTree(node["subtree"], where);
        if (!node.contains("task") || !node["task"].is_string()) return Fail(where + ": no \"task\"");
        const auto className = node["task"].get<std::string>();
        auto task = registry.MakeTask(className);
        if (!task) return Fail(fmt::format("{}: unknown task '{}'", where, className));
        // Set before Fields, so the task already knows its tree when ReadFields runs.
        task->owner_ = &tree;
        task->className_ = className;
        // Tasks inside a sub-tree count once for each place that uses it.
        ++tree.taskCount_;
        const std::string here = fmt::format("{}/{}", where, className);
        if (!Fields(*task, node, here)) return nullptr;
        if (auto* parent = dynamic_cast<ParentTask*>(task.get())) {
            if (!Children(*parent, node, here)) return nullptr;
        } else if (node.contains("children") || node.contains("child")) {
            return Fail(here + ": a leaf task has no children");
        }
        return task;
    }

    bool Fields(Task& task, const nlohmann::json& node, const std::string& where) {
        FieldReader reader(node, where);
        task.ReadFields(reader);
        for (auto& e : reader.Errors()) error = e;
        // A key that the reader reports as unread refuses the tree, so a misspelt field does not
        // pass unnoticed.
        for (auto& key : reader.Unread()) error = fmt::format("{}: unknown field '{}'", where, key);
        return error.empty();
    }

    // Accepts one "child", a list of "children" or both, the single one going first. A parent
    // without children is refused, as is one with more than it can hold.
    bool Children(ParentTask& parent, const nlohmann::json& node, const std::string& where) {
        nlohmann::json list = nlohmann::json::array();
        if (node.contains("child")) list.push_back(node["child"]);
        if (node.contains("children")) {
            if (!node["children"].is_array()) return Refuse(where + ": \"children\" must be a list");
            for (auto& c : node["children"]) list.push_back(c);
        }
        if (list.size() > parent.MaxChildren() || list.empty())
            return Refuse(fmt::format("{}: {} children", where, list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto child = Node(list[i], fmt::format("{}[{}]", where, i));
            if (!child) return false;
            parent.AddChild(std::move(child));
        }
        return true;
    }

    std::unique_ptr<Task> SubTree(const nlohmann::json& nameJson, const std::string& where) {
        if (!nameJson.is_string()) return Fail(where + ": a sub-tree is named by text");
        const auto name = nameJson.get<std::string>();
        auto subtrees = file.find("subtrees");
        if (subtrees == file.end() || !subtrees->contains(name))
            return Fail(fmt::format("{}: no sub-tree '{}'", where, name));
        // If A uses B and B uses A, `open` holds A and B when A comes up again, and the build
        // stops instead of recursing for ever. Using a sub-tree twice side by side is allowed,
        // since its name is popped in between; each use gets its own tasks.
        for (auto& o : open)
            if (o == name) return Fail(fmt::format("{}: sub-tree '{}' contains itself", where, name));
        open.push_back(name);
        // The path starts afresh with the sub-tree's name, so messages point to its definition and
        // not to the place of use.
        auto task = Node((*subtrees)[name], name);
        open.pop_back();
        return task;
    }

    bool Variables() {
        auto vars = file.find("variables");
        if (vars == file.end()) return true;
        if (!vars->is_object()) return Refuse("\"variables\" must be an object");
        for (auto it = vars->begin(); it != vars->end(); ++it) {
            // The text beside each name is the variable's type, not its value. Anything but text
            // counts as an unknown type.
            auto variable =
                it.value().is_string() ? registry.MakeVariable(it.value().get<std::string>()) : nullptr;
            if (!variable) return Refuse(fmt::format("variable '{}': unknown type", it.key()));
            tree.variables_.emplace_back(it.key(), std::move(variable));
        }
        return true;
    }

    // Fail for the functions that answer with a bool.
    bool Refuse(std::string message) {
        Fail(std::move(message));
        return false;
    }

    // Keeps the first message. The null it returns converts to an empty task pointer, so callers
    // can fail and return in one statement.
    std::nullptr_t Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return nullptr;
    }
};

std::unique_ptr<BehaviorTree> BehaviorTree::Build(const TreeAsset& asset, const TaskRegistry& registry,
                                                  std::string* error) {
    std::unique_ptr<BehaviorTree> tree(new BehaviorTree);
    tree->assetName_ = asset.Name();
    Builder builder{*tree, asset.Json(), registry, {}, {}};
    if (builder.Variables()) tree->root_ = builder.Node(asset.Json()["root"], "root");
    if (!tree->root_ || !builder.error.empty()) {
        // Written only on failure, and only if the caller passed a place for it.
        if (error) *error = builder.error;
        return nullptr;
    }
    return tree;
}

Status BehaviorTree::Tick() {
    // The root is not null here, because Build hands out no tree without one.
    lastStatus_ = root_->Execute();
    return lastStatus_;
}

// The pointer is borrowed from the tree and is null for an unknown name.
SharedVariable* BehaviorTree::Variable(std::string_view name) const {
    for (auto& [n, v] : variables_)
        if (n == name) return v.get();
    return nullptr;
}

bool BehaviorTree::SetVariable(std::string_view name, const SharedVariable& value) {
    SharedVariable* variable = Variable(name);
    // False for an unknown name as well as for a value that the variable does not accept.
    return variable && variable->Assign(value);
}

std::vector<std::string> BehaviorTree::VariableNames() const {
    std::vector<std::string> names;
    for (auto& [n, v] : variables_) names.push_back(n);
    return names;
}

}  // namespace pk::bt
