/*
 * Converts points between world, viewport and screen pixels, and keeps the list of enabled
 * cameras. World points pass through ViewMatrix and ProjectionMatrix to a viewport position, which
 * PixelRect then scales to pixels; the way back rebuilds the view-space point from the field of
 * view or orthographic size instead of inverting the projection. PixelRect and Aspect are worked
 * out from TargetSize on each call, so a new screen size counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/detail/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

namespace {
// Shared by the cameras without a target; this default holds until SetScreenSize is called.
glm::ivec2 screenSize{1280, 720};
} // namespace

void Camera::SetScreenSize(int width, int height) {
    screenSize = {width, height};
}
glm::ivec2 Camera::ScreenSize() {
    return screenSize;
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : AllCameras()) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
        // Strictly less, so of two cameras with equal depth the one earlier in the list wins.
        if (best == nullptr || camera->depth < best->depth) {
            best = camera;
        }
    }
    return best;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return detail::RenderRegistry::Get().cameras;
}

void Camera::OnEnabled() {
    detail::RenderRegistry::Add(detail::RenderRegistry::Get().cameras, this);
}
void Camera::OnDisabled() {
    detail::RenderRegistry::Remove(detail::RenderRegistry::Get().cameras, this);
}
Camera::~Camera() {
    Camera::OnDisabled();
}

glm::ivec2 Camera::TargetSize() const {
    return targetTexture != nullptr ? glm::ivec2(targetTexture->Width(), targetTexture->Height())
                                    : screenSize;
}

glm::vec4 Camera::PixelRect() const {
    glm::vec2 size = TargetSize();
    return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

float Camera::Aspect() const {
    glm::vec4 pixels = PixelRect();
    // A rect without height gives 1 instead of a division by zero.
    return pixels.w > 0 ? pixels.z / pixels.w : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Scale on the camera's object must not squash the view, so only position and rotation count.
    glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic) {
        // Half the height; at size 5 and 16:9 the view spans about 8.89 to each side.
        float h = orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = ProjectionMatrix() * view;
    // Behind the camera w is negative; dividing by its size keeps x and y on the mirrored side, as
    // callers expect when they test z < 0.
    float w = std::abs(clip.w) > 1e-6f ? std::abs(clip.w) : 1e-6f;
    // Clip y points up and viewport y down, hence the minus: the top edge, y/w = 1, gives 0. The z
    // is the view-space distance, not the clip depth.
    return {clip.x / w * 0.5f + 0.5f, 0.5f - clip.y / w * 0.5f, view.z};
}

glm::vec2 Camera::ViewportToScreenPoint(glm::vec2 viewport) const {
    glm::vec4 pixels = PixelRect();
    // With rect (0.5, 0, 0.5, 1) on 1280x720, viewport (0.5, 0.5) lands on pixel (960, 360).
    return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w};
}

glm::vec2 Camera::ScreenToViewportPoint(glm::vec2 screen) const {
    glm::vec4 pixels = PixelRect();
    // The rect must have a width and height above zero.
    return {(screen.x - pixels.x) / pixels.z, (screen.y - pixels.y) / pixels.w};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec3 viewport = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(viewport), viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    glm::vec2 ndc{viewport.x * 2 - 1, 1 - viewport.y * 2};
    float aspect = Aspect();
    glm::vec3 view;
    if (orthographic) {
        view = {ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, viewport.z};
    } else {
        float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
        // At 60 degrees the half height is 0.577 per metre, so at z = 10 the top edge lies 5.77 m
        // above the axis.
        view = glm::vec3(ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1) * viewport.z;
    }
    // Leaves out the object's scale, as ViewMatrix does, so the two directions agree.
    return transform().Position() + transform().Rotation() * view;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(screen), screen.z});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    // Two depths of one viewport point give the direction for both projections: spreading rays in
    // perspective, parallel ones in orthographic. farClip must exceed nearClip, or the direction
    // flips or has no length.
    glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClip});
    glm::vec3 farPoint = ViewportToWorldPoint({viewport, farClip});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace engine
