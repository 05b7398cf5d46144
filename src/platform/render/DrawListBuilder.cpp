#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Camera.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

constexpr float kMinW = 1e-4f;

// Contents are numbered as they are made, across builders: a batch's new content is above every
// content kept.
std::uint64_t NextContent() {
    static std::atomic<std::uint64_t> lastContent{0};
    return ++lastContent;
}

// Rounds half up, as lround does for values from 0 to 255, without its call per colour channel.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

}  // namespace

Projection Projection::Overlay(Vec2 targetSize) {
    return {glm::ortho(0.f, targetSize.x, 0.f, targetSize.y, -1e5f, 1e5f), targetSize};
}

Projection Projection::Perspective(const Mat4& projection, const Mat4& view, Vec2 targetSize) {
    return {projection * view, targetSize};
}

void DrawListBuilder::Build(DrawList& list, const DrawOrder& order) {
    const int width = Screen::Width(), height = Screen::Height();
    const Vec2 size{width, height};
    height_ = height;
    wishes_.clear();
    awaitingRasters_ = 0;
    // A mesh goes stale only with a change that stamps its node, or in an order walked anew. In
    // the same order the items of the nodes stamped since are known without looking at each.
    const bool sameOrder = builtStructure_ != 0 && order.WalkedStructure() == builtStructure_;
    const bool known = sameOrder && order.ItemsChangedSince(builtRevision_, changed_);
    if (known) {
        for (const std::size_t i : changed_)
            if (const DrawItem& item = order.AllItems()[i]; item.visible)
                item.graphic->WishRaster(item.meshContext, wishes_);
    } else {
        for (const DrawItem& item : order.AllItems())
            if (item.visible && (!sameOrder || item.node->ChangedAt() > builtRevision_))
                item.graphic->WishRaster(item.meshContext, wishes_);
    }
    Sprite::RasteriseAhead(wishes_);
    // Read before any mesh is built: a change made while building is projected next time.
    const std::uint64_t revision = World::Instance().Revision();
    const bool sameSize = builtStructure_ != 0 && width == builtWidth_ && height == builtHeight_;
    const bool walkedAnew = sameSize && !sameOrder;
    if (walkedAnew) Rematch(order);
    const bool keep = sameSize && pieces_.size() == order.AllItems().size() &&
                      (walkedAnew || views_.size() == order.Canvases().size());
    pieces_.resize(order.AllItems().size());
    views_.resize(order.Canvases().size());
    bool sameViews = keep && !walkedAnew;
    projections_.clear();
    for (std::size_t c = 0; c < order.Canvases().size(); ++c) {
        const DrawCanvas& canvas = order.Canvases()[c];
        projections_.push_back(canvas.camera ? Projection::Perspective(canvas.camera->ProjectionMatrix(),
                                                                       canvas.camera->ViewMatrix(), size)
                                             : Projection::Overlay(size));
        sameViews = sameViews && views_[c] == projections_.back().viewProjection;
    }
    // Nothing stamped since the order was read: the items it knows changed are all that did.
    if (known && sameViews && revision == order.BuiltRevision())
        BuildChanged(order);
    else
        BuildAll(order, keep, walkedAnew);
    builtRevision_ = revision;
    builtStructure_ = order.WalkedStructure();
    builtWidth_ = width;
    builtHeight_ = height;
    if (keep && !walkedAnew && FitsInPlace(list))
        AssembleInPlace(list);
    else
        Assemble(list, keep ? KeptBatches(list) : 0);
}

void DrawListBuilder::BuildAll(const DrawOrder& order, bool keep, bool walkedAnew) {
    std::size_t index = 0;
    fresh_.clear();
    awaiting_.clear();
    for (std::size_t c = 0; c < order.Canvases().size(); ++c) {
        const Projection& projection = projections_[c];
        const bool sameView = keep && !walkedAnew && views_[c] == projection.viewProjection;
        views_[c] = projection.viewProjection;
        for (const DrawItem& item : order.Items(order.Canvases()[c])) {
            Piece& piece = pieces_[index++];
            // In the same order a piece stands for the same item, made from the same but for its
            // node's changes; in an order walked anew what it was made from is compared.
            const bool same = keep && !piece.awaits && item.node->ChangedAt() <= builtRevision_ &&
                              (walkedAnew ? MadeFrom(piece, item, projection) &&
                                                item.graphic->MeshBuiltFor(item.meshContext)
                                          : sameView);
            piece.fresh = !same || piece.moved;
            piece.moved = false;
            if (piece.fresh) fresh_.push_back(index - 1);
            if (!same) Reproject(piece, item, projection);
            if (piece.awaits) awaiting_.push_back(index - 1);
        }
    }
}

// The items of the nodes stamped since the last Build, and those that waited for a raster, are
// projected again; every other piece stands as it was.
void DrawListBuilder::BuildChanged(const DrawOrder& order) {
    for (const std::size_t i : fresh_) pieces_[i].fresh = false;
    fresh_.clear();
    std::set_union(changed_.begin(), changed_.end(), awaiting_.begin(), awaiting_.end(),
                   std::back_inserter(fresh_));
    awaiting_.clear();
    std::size_t c = 0;
    for (const std::size_t i : fresh_) {
        while (i >= order.Canvases()[c].first + order.Canvases()[c].count) ++c;
        Piece& piece = pieces_[i];
        piece.fresh = true;
        Reproject(piece, order.AllItems()[i], projections_[c]);
        if (piece.awaits) awaiting_.push_back(i);
    }
}

void DrawListBuilder::Reproject(Piece& piece, const DrawItem& item, const Projection& projection) {
    Remember(piece, item, projection);
    piece.vertices.clear();
    piece.indices.clear();
    piece.bitmap.reset();
    piece.awaits = false;
    if (!item.visible) return;
    const MeshBuilder& mesh = item.graphic->Mesh(item.meshContext);
    piece.awaits = item.graphic->AwaitsRaster();
    if (piece.awaits) ++awaitingRasters_;
    MeshDraw draw{&mesh, *item.world, item.color, item.graphic->cullBackFace, std::nullopt};
    if (item.clipped) draw.clip = item.clip;
    Project(draw, projection, piece);
}

// An order walked anew (a node shown or hidden, a group's alpha changed) holds mostly the items it
// held: each takes the piece of its graphic, copied where it is made from the same as before. A
// piece that moved to another place starts its batch anew.
void DrawListBuilder::Rematch(const DrawOrder& order) {
    byGraphic_.clear();
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].graphic) byGraphic_.emplace(pieces_[i].graphic, i);
    previous_.swap(pieces_);
    pieces_.clear();
    pieces_.resize(order.AllItems().size());
    const auto items = order.AllItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto found = byGraphic_.find(items[i].graphic);
        if (found == byGraphic_.end()) continue;
        pieces_[i] = std::move(previous_[found->second]);
        pieces_[i].moved = found->second != i;
    }
    previous_.clear();
}

bool DrawListBuilder::MadeFrom(const Piece& piece, const DrawItem& item, const Projection& projection) {
    return piece.graphic == item.graphic && piece.world == item.world &&
           piece.view == projection.viewProjection && piece.color == item.color &&
           piece.visible == item.visible && piece.clipped == item.clipped &&
           (!item.clipped || piece.screenClip == item.clip) &&
           piece.pixelsPerUnit == item.meshContext.pixelsPerUnit &&
           piece.cullBackFace == item.graphic->cullBackFace;
}

void DrawListBuilder::Remember(Piece& piece, const DrawItem& item, const Projection& projection) {
    piece.graphic = item.graphic;
    piece.world = item.world;
    piece.view = projection.viewProjection;
    piece.color = item.color;
    piece.visible = item.visible;
    piece.clipped = item.clipped;
    piece.screenClip = item.clip;
    piece.pixelsPerUnit = item.meshContext.pixelsPerUnit;
    piece.cullBackFace = item.graphic->cullBackFace;
}

// The batches of the list last assembled that the list can keep as they are: those below the
// first piece projected anew whose next batch lies below it too, since a piece changed just
// above a batch may join it.
std::size_t DrawListBuilder::KeptBatches(const DrawList& list) const {
    if (!AsAssembled(list)) return 0;
    std::size_t firstFresh = 0;
    while (firstFresh < pieces_.size() && !pieces_[firstFresh].fresh) ++firstFresh;
    std::size_t kept = 0;
    while (kept + 1 < spans_.size() && spans_[kept + 1].last < firstFresh) ++kept;
    return kept;
}

// Whether the list is the one this builder assembled last, as it left it.
bool DrawListBuilder::AsAssembled(const DrawList& list) const {
    return &list == assembled_.list && list.Width() == builtWidth_ && list.Height() == builtHeight_ &&
           list.Vertices().size() == assembled_.vertices && list.Indices().size() == assembled_.indices &&
           list.Batches().size() == spans_.size();
}

// Whether each piece projected anew can take the place of its triangles in the list: as many
// vertices and indices, the picture and clip of its batch, so that every batch stays as it was
// made. A piece that appears, goes or takes another picture may join or split batches.
bool DrawListBuilder::FitsInPlace(const DrawList& list) const {
    if (!AsAssembled(list)) return false;
    for (const std::size_t i : fresh_) {
        const Piece& piece = pieces_[i];
        if (piece.placed == piece.indices.empty()) return false;
        if (!piece.placed) continue;
        const DrawBatch& batch = list.Batches()[piece.batch];
        if (piece.vertices.size() != piece.vertexCount || piece.indices.size() != piece.indexCount ||
            piece.bitmap != batch.bitmap || piece.clip != batch.clip)
            return false;
    }
    return true;
}

// Writes the pieces projected anew over their triangles; only their batches take a new content.
void DrawListBuilder::AssembleInPlace(DrawList& list) {
    leftAsTheyWere_ = spans_.size();
    std::size_t renewed = spans_.size();
    for (const std::size_t i : fresh_) {
        const Piece& piece = pieces_[i];
        if (!piece.placed) continue;
        list.ReplaceMesh(piece.batch, piece.firstVertex, piece.firstIndex, piece.vertices, piece.indices);
        if (piece.batch == renewed) continue;
        renewed = piece.batch;
        leftAsTheyWere_ = std::min(leftAsTheyWere_, renewed);
        spans_[renewed].content = NextContent();
        list.SetContent(renewed, spans_[renewed].content);
    }
}

void DrawListBuilder::Assemble(DrawList& list, std::size_t keptBatches) {
    freshBefore_.assign(pieces_.size() + 1, 0);
    for (std::size_t i = 0; i < pieces_.size(); ++i) freshBefore_[i + 1] = freshBefore_[i] + pieces_[i].fresh;
    nextSpans_.assign(spans_.begin(), spans_.begin() + static_cast<std::ptrdiff_t>(keptBatches));
    const std::size_t from = keptBatches > 0 ? spans_[keptBatches].first : 0;
    if (keptBatches > 0)
        list.KeepBatches(keptBatches);
    else
        list.Clear(builtWidth_, builtHeight_);
    leftAsTheyWere_ = keptBatches;
    for (std::size_t i = from; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        piece.placed = !piece.indices.empty();
        if (!piece.placed) continue;
        const std::size_t batches = list.Batches().size();
        list.Open(piece.bitmap, piece.clip);
        if (list.Batches().size() != batches) nextSpans_.push_back({i, i, 0});
        nextSpans_.back().last = i;
        piece.batch = static_cast<std::uint32_t>(list.Batches().size() - 1);
        piece.firstVertex = static_cast<std::uint32_t>(list.Vertices().size());
        piece.firstIndex = static_cast<std::uint32_t>(list.Indices().size());
        piece.vertexCount = static_cast<std::uint32_t>(piece.vertices.size());
        piece.indexCount = static_cast<std::uint32_t>(piece.indices.size());
        list.AddMesh(piece.vertices, piece.indices);
    }
    // A batch of the same pieces, none projected anew, is the batch of the last list.
    for (std::size_t b = 0; b < nextSpans_.size(); ++b) {
        Span& span = nextSpans_[b];
        const bool fresh = freshBefore_[span.last + 1] > freshBefore_[span.first];
        const bool same =
            !fresh && b < spans_.size() && spans_[b].first == span.first && spans_[b].last == span.last;
        span.content = same ? spans_[b].content : NextContent();
        list.SetContent(b, span.content);
    }
    spans_.swap(nextSpans_);
    assembled_ = {&list, list.Vertices().size(), list.Indices().size()};
}

void DrawListBuilder::Begin(DrawList& list, int width, int height) {
    if (&list == assembled_.list) assembled_ = {};
    list_ = &list;
    height_ = height;
    list.Clear(width, height);
}

PixelRect DrawListBuilder::ToPixels(const Rect& clip) const {
    const int x0 = static_cast<int>(std::floor(clip.x));
    const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
    const int top = static_cast<int>(std::floor(static_cast<float>(height_) - (clip.y + clip.height)));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip.y));
    return {x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
}

bool DrawListBuilder::Keep(const Projected& a, const Projected& b, const Projected& c,
                           bool cullBackFace) const {
    if (!a.valid || !b.valid || !c.valid) return false;
    // Front faces wind clockwise on screen, which is a positive area with y down.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cullBackFace && area <= 0) return false;
    if (!clip_) return true;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    return maxX > static_cast<float>(clip_->x) && minX < static_cast<float>(clip_->x + clip_->width) &&
           maxY > static_cast<float>(clip_->y) && minY < static_cast<float>(clip_->y + clip_->height);
}

void DrawListBuilder::Add(const MeshDraw& draw, const Projection& projection) {
    scratch_.vertices.clear();
    scratch_.indices.clear();
    Project(draw, projection, scratch_);
    if (!scratch_.indices.empty()) {
        list_->Open(scratch_.bitmap, scratch_.clip);
        list_->AddMesh(scratch_.vertices, scratch_.indices);
    }
    scratch_.bitmap.reset();  // the list holds it while it draws it
}

void DrawListBuilder::Project(const MeshDraw& draw, const Projection& projection, Piece& piece) {
    const MeshBuilder& mesh = *draw.mesh;
    if (mesh.indices.empty() || draw.color.a <= 0) return;
    clip_.reset();
    if (draw.clip) {
        clip_ = ToPixels(*draw.clip);
        if (clip_->width == 0 || clip_->height == 0) return;
    }

    const Mat4 toClip = projection.viewProjection * draw.localToWorld;
    const Vec2 size = projection.targetSize;
    projected_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec4 clip = toClip * Vec4(mesh.vertices[i].position, 1);
        const bool valid = clip.w > kMinW;
        const float w = valid ? clip.w : 1;
        projected_[i] = {(clip.x / w * 0.5f + 0.5f) * size.x, (0.5f - clip.y / w * 0.5f) * size.y, valid};
    }
    AddKept(draw, piece);
}

namespace {

// The vertex's colour times the draw's, as bytes; meshes mostly share one colour, so the last
// one is kept.
class ColourBytes {
  public:
    explicit ColourBytes(Color tint) : tint_(tint) {}
    const std::uint8_t* For(const Color& vertex) {
        if (!(vertex == last_)) {
            last_ = vertex;
            const Color c = vertex * tint_;
            bytes_[0] = ToByte(c.r);
            bytes_[1] = ToByte(c.g);
            bytes_[2] = ToByte(c.b);
            bytes_[3] = ToByte(c.a);
        }
        return bytes_;
    }

  private:
    Color tint_;
    Color last_{-1, -1, -1, -1};
    std::uint8_t bytes_[4] = {};
};

}  // namespace

void DrawListBuilder::AddKept(const MeshDraw& draw, Piece& piece) {
    const MeshBuilder& mesh = *draw.mesh;
    remap_.assign(mesh.vertices.size(), -1);
    ColourBytes colour(draw.color);
    piece.bitmap = mesh.bitmap;
    piece.clip = clip_;
    auto emit = [&](std::uint32_t index) {
        if (remap_[index] < 0) {
            const Vertex& v = mesh.vertices[index];
            const std::uint8_t* rgba = colour.For(v.color);
            remap_[index] = static_cast<int>(piece.vertices.size());
            piece.vertices.push_back({projected_[index].x, projected_[index].y, rgba[0], rgba[1], rgba[2],
                                      rgba[3], v.uv.x, 1 - v.uv.y});
        }
        return remap_[index];
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (std::max({a, b, c}) >= mesh.vertices.size()) continue;
        if (!Keep(projected_[a], projected_[b], projected_[c], draw.cullBackFace)) continue;
        const int ia = emit(a), ib = emit(b), ic = emit(c);
        piece.indices.push_back(ia);
        piece.indices.push_back(ib);
        piece.indices.push_back(ic);
    }
}

}  // namespace pk
