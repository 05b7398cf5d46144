/*
 * Converts between window pixels and world space, through a camera or, when none is given, through
 * a mapping where world units are pixels. Both directions work from the camera node's pose and the
 * current window size, so a ray cast at a projected point leads back through it. The rectangle
 * helpers chain these steps: screen point to ray, ray to the node's plane, hit to local
 * coordinates, with an empty result passed on from any step. Changing the main camera or the
 * window size touches the world.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {
namespace {

Weak<Camera> mainCamera;

// The overlay mapping looks down +z with world units equal to pixels.
constexpr float kOverlayRayStart = -1e6f;

float Aspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
}

Vec2 ScreenToNdc(Vec2 screen) {
    // Maps 0..width onto -1..1: at a width of 1920, x = 480 gives -0.5. Neither axis is flipped,
    // as both spaces count y upwards.
    return {screen.x / static_cast<float>(std::max(1, Screen::Width())) * 2 - 1,
            screen.y / static_cast<float>(std::max(1, Screen::Height())) * 2 - 1};
}

Ray RayFor(Vec2 screen, const Camera* camera) {
    if (camera) return camera->ScreenPointToRay(screen);
    // Starting far back on z keeps ordinary planes ahead of the origin, where Intersect would
    // otherwise reject them as behind.
    return {{screen.x, screen.y, kOverlayRayStart}, {0, 0, 1}};
}

// The normal of the node's plane from its matrix, so that a mirrored node still has a plane.
std::optional<Vec3> PlaneNormal(const Node& rect) {
    const Mat4& m = rect.LocalToWorld();
    const Vec3 n = glm::cross(Vec3(m[0]), Vec3(m[1]));
    const float length = glm::length(n);
    // A node scaled to zero along x or y spans no plane, and the division below would have no
    // meaningful result.
    if (length < 1e-12f) return std::nullopt;
    return n / length;
}

}  // namespace

std::optional<Vec3> Ray::Intersect(Vec3 point, Vec3 normal) const {
    const float denominator = glm::dot(direction, normal);
    if (std::abs(denominator) < 1e-9f) return std::nullopt;
    // The normal stands above and below the line, so its sign and length cancel out. From z = -10
    // along +z to a plane at z = 5, t is 15 for either facing.
    const float t = glm::dot(point - origin, normal) / denominator;
    if (t < 0) return std::nullopt;
    return origin + direction * t;
}

Mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    // The node's scale is left out, so scaling the node does not zoom the view.
    Mat4 pose = glm::translate(Mat4(1), node.WorldPosition()) * glm::mat4_cast(node.WorldRotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the view depth, zero in the camera's own plane. Negative values are
    // kept, so points behind come out mirrored in x and y, and only the returned z tells them
    // apart.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    const Vec2 ndc = Vec2(clip) / w;
    return {(ndc.x + 1) * 0.5f * static_cast<float>(Screen::Width()),
            (ndc.y + 1) * 0.5f * static_cast<float>(Screen::Height()), view.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Node& node = GetNode();
    const Quat rotation = node.WorldRotation();
    const Vec2 ndc = ScreenToNdc(screen);
    if (orthographic) {
        // Orthographic rays are parallel: the screen point shifts the origin, not the direction.
        const Vec3 offset(ndc.x * orthographicSize * Aspect(), ndc.y * orthographicSize, 0);
        return {node.WorldPosition() + rotation * offset, glm::normalize(rotation * Vec3(0, 0, 1))};
    }
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vec3 direction(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1);
    return {node.WorldPosition(), glm::normalize(rotation * direction)};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float depth) const {
    const Ray ray = ScreenPointToRay(screen);
    if (orthographic) return ray.origin + ray.direction * depth;
    const Vec3 forward = glm::normalize(GetNode().WorldRotation() * Vec3(0, 0, 1));
    // Depth counts along the camera's forward axis, while a slanted ray is longer: at 30 degrees
    // off axis, depth 10 needs about 11.55 along the ray.
    return ray.origin + ray.direction * (depth / glm::dot(ray.direction, forward));
}

Camera* Camera::Main() {
    return mainCamera.Get();
}
void Camera::SetMain(Camera* camera) {
    mainCamera.Reset(camera);
    World::Instance().Touch();
}

void Screen::Set(int width, int height, float density) {
    if (width == width_ && height == height_ && density == density_) return;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    density_ = density > 0 ? density : 1;
    World::Instance().Touch();
}

std::optional<Vec3> RectUtility::ScreenPointToWorldPoint(const Node& rect, Vec2 screen,
                                                         const Camera* camera) {
    const auto normal = PlaneNormal(rect);
    if (!normal) return std::nullopt;
    return RayFor(screen, camera).Intersect(rect.WorldPosition(), *normal);
}

std::optional<Vec2> RectUtility::ScreenPointToLocalPoint(const Node& rect, Vec2 screen,
                                                         const Camera* camera) {
    const auto world = ScreenPointToWorldPoint(rect, screen, camera);
    if (!world) return std::nullopt;
    return Vec2(rect.InverseTransformPoint(*world));
}

bool RectUtility::RectangleContainsScreenPoint(const Node& rect, Vec2 screen, const Camera* camera) {
    const auto local = ScreenPointToLocalPoint(rect, screen, camera);
    return local && rect.LocalRect().Contains(*local);
}

Vec2 RectUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (camera) return Vec2(camera->WorldToScreenPoint(world));
    return Vec2(world);
}

const Camera* RectUtility::CameraAbove(const Node& rect) {
    const auto* canvas = rect.GetComponentInParent<Canvas>();
    return canvas ? canvas->ProjectingCamera() : nullptr;
}

Rect RectUtility::ScreenRect(const Node& rect) {
    const Camera* camera = CameraAbove(rect);
    // Inverted limits let the first corner replace both.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec2 p = WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace pk
