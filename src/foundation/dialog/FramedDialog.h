#pragma once
// The start of a framed dialog's template: a root over the whole window, named after the dialog's
// class, with the dialog, its scale-in and the frame of the given size at the middle.

#include <memory>
#include <typeinfo>

#include "foundation/ObjectHolders.h"
#include "foundation/dialog/ExtendAnima.h"
#include "foundation/kit/Kit.h"

namespace pk {

template <class T>
struct FramedDialog {
    std::unique_ptr<Node> root;
    T& dialog;
};

template <class T>
FramedDialog<T> MakeFramedDialog(Vec2 frame) {
    auto root = std::make_unique<Node>(ShortTypeName(typeid(T)));
    root->SetAnchors({0, 0}, {1, 1});
    root->SetOffsets({0, 0}, {0, 0});
    T& dialog = root->AddComponent<T>();
    root->AddComponent<ExtendAnima>();
    Kit::DialogFrame(*root, "frame", frame);
    return {std::move(root), dialog};
}

}  // namespace pk
