/*
 * Keeps a drawn component's mesh cached and rebuilds it lazily: setters only record the change and
 * touch the world, and Mesh does the work when it is next asked for. A tint change touches the
 * node but leaves the mesh valid, while hiding the graphic marks the mesh stale.
 */
#include "platform/scene/Graphic.h"

#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {

void Graphic::SetTint(Color color) {
    if (color == color_) return;
    color_ = color;
    World::Instance().TouchNodeOf(*this);
}

void Graphic::SetAlpha(float alpha) {
    SetTint(color_.WithAlpha(alpha));
}

void Graphic::SetMeshDirty() {
    meshDirty_ = true;
    World::Instance().TouchNodeOf(*this);
}

const MeshBuilder& Graphic::Mesh(const MeshContext& context) {
    if (!MeshStale(context)) return mesh_;
    mesh_.vertices.clear();
    mesh_.indices.clear();
    mesh_.bitmap.reset();
    BuildMesh(mesh_, context);
    const Node& node = GetNode();
    // Modifiers run in component order, each working on what the one before it left. Disabled or
    // dying ones are skipped.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* modifier = dynamic_cast<MeshModifier*>(&node.ComponentAt(i));
        if (modifier && modifier->IsActiveAndEnabled() && !modifier->IsDestroying())
            modifier->ModifyMesh(mesh_);
    }
    meshDirty_ = false;
    builtPixelsPerUnit_ = context.pixelsPerUnit;
    return mesh_;
}

bool Graphic::HitTest(Vec2 localPoint) const {
    return GetNode().LocalRect().Contains(localPoint);
}

void Graphic::OnActivate() {
    World::Instance().Touch();
}
void Graphic::OnDeactivate() {
    // A hidden graphic holds no raster, so that one no longer shown anywhere can go
    // (Sprite::ReleaseUnusedRasters); showing it again finds it cached or draws it anew.
    mesh_.bitmap.reset();
    // The mesh has just lost its bitmap, so it must count as stale; otherwise Mesh would hand it
    // out without one.
    meshDirty_ = true;
    LetRastersGo();
    World::Instance().Touch();
}

void MeshModifier::SetGraphicDirty() {
    if (auto* graphic = GetNode().GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace pk
