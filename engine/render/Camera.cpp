/*
 * Converts points between world, camera and screen space, and places the camera so that a set of
 * points fills a chosen part of the screen. Enabling a camera adds it to a shared list and
 * disabling removes it; main and allCameras search that list. Projection works through camera
 * space, then divides by half the view's size at the point's depth, and ScreenToWorldPoint runs
 * the same steps backwards. FrameBoard only builds corner points and hands them to FramePoints,
 * which overwrites the transform and, for an orthographic camera, its size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The list in order of enabling, built on first use. It holds Refs rather than plain pointers, so
// readers must test each entry for null before using it.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cams;
    return cams;
}
}  // namespace

// The upper limit keeps the half angle below 90 degrees, where the tangent used by every
// perspective formula here would blow up; the lower one keeps it above zero.
void Camera::SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1e-3f, 179.f); }

// A stored 0 means "follow the screen", so the ratio changes with the screen until a positive one
// is set.
float Camera::aspect() const {
    if (_aspect > 0.f) return _aspect;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

void Camera::OnEnable() { Enabled().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
    auto& cams = Enabled();
    // Entries whose camera is gone are swept out along with this one.
    std::erase_if(cams, [&](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    for (auto& c : Enabled())
        if (Camera* cam = c.Get(); cam && cam->_isMain && cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& c : Enabled())
        if (Camera* cam = c.Get(); cam && cam->isActiveAndEnabled()) out.push_back(cam);
    return out;
}

float Camera::TanHalfFov() const { return std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad); }

// Only position and rotation count; the transform's scale has no effect on the view.
Vector3 Camera::WorldToCameraSpace(const Vector3& world) const {
    return glm::inverse(transform()->rotation()) * (world - transform()->position());
}

// Everything is copied here, so a Projection must be rebuilt after the camera moves, its lens
// changes or the screen is resized.
Camera::Projection::Projection(const Camera& camera)
    : _inverse(glm::inverse(camera.transform()->rotation())),
      _position(camera.transform()->position()),
      _orthographic(camera._orthographic),
      _orthographicSize(camera._orthographicSize),
      _tanHalfFov(camera.TanHalfFov()),
      _aspect(camera.aspect()),
      _width(static_cast<float>(camera.pixelWidth())),
      _height(static_cast<float>(camera.pixelHeight())) {}

Vector3 Camera::Projection::ToScreen(const Vector3& world) const {
    Vector3 c = ToCameraSpace(world);
    // Half the view's height at the point's depth. With a tangent of 0.5, a point 10 units ahead
    // sees a half height of 5, so y = 2.5 gives ny = 0.5 and lands at three quarters of the
    // screen's height. Behind a perspective camera this is negative and x and y come out mirrored,
    // so callers must check the returned z.
    float halfH = _orthographic ? _orthographicSize : c.z * _tanHalfFov;
    float halfW = halfH * _aspect;
    // A point in the camera's own plane has no projection; keep it finite and far off screen.
    if (std::fabs(halfH) < 1e-7f) halfH = halfW = 1e-7f;
    float nx = c.x / halfW, ny = c.y / halfH;
    return {(nx + 1.f) * 0.5f * _width, (ny + 1.f) * 0.5f * _height, c.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return Projection(*this).ToScreen(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    float nx = s.x / static_cast<float>(pixelWidth()) * 2.f - 1.f;
    float ny = s.y / static_cast<float>(pixelHeight()) * 2.f - 1.f;
    // In perspective the depth sets how far the point spreads from the axis: at depth 0 every
    // pixel maps to the camera's own position.
    float halfH = _orthographic ? _orthographicSize : s.z * TanHalfFov();
    float halfW = halfH * aspect();
    Vector3 local(nx * halfW, ny * halfH, s.z);
    return transform()->position() + transform()->rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    Vector3 onNear = ScreenToWorldPoint({s.x, s.y, _near});
    // Orthographic rays are all parallel to forward. Perspective rays leave the camera's position
    // through the near point, which needs a near distance other than 0 to give a direction.
    if (_orthographic) return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

float Camera::PixelsPerUnitAt(float depth) const {
    float halfH = _orthographic ? _orthographicSize : depth * TanHalfFov();
    // At or behind a perspective camera there is no meaningful scale, so the answer is 0 and
    // callers must not divide by it.
    if (halfH <= 1e-7f) return 0.f;
    return static_cast<float>(pixelHeight()) * 0.5f / halfH;
}

void Camera::FramePoints(const std::vector<Vector3>& points, float pitchDegrees, float margin, const Rect& area) {
    if (points.empty()) return;
    // The cap leaves at least 55% of the area to fill, so the divisions by `half` below stay
    // finite for an area that has a size.
    margin = Mathf::Clamp(margin, 0.f, 0.45f);
    Quaternion rot = Mathf::Euler({pitchDegrees, 0.f, 0.f});
    // The rotation is fixed first because all later measuring is done in the turned camera's axes.
    // Any earlier yaw or roll is lost.
    transform()->SetRotation(rot);
    Quaternion inv = glm::inverse(rot);
    Vector3 lo = points[0], hi = points[0];
    for (auto& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vector3 target = (lo + hi) * 0.5f;
    // The part of the screen to fill, in normalised device units (-1..1), less the margin.
    Vector2 c(area.center().x * 2.f - 1.f, area.center().y * 2.f - 1.f);
    // The screen is 2 units wide in these coordinates, so half the area's extent equals its 0..1
    // width. An area of height 0.88 from the bottom with margin 0.04 has its centre at y = -0.12
    // and a half height of 0.8448.
    Vector2 half(area.width * (1.f - margin), area.height * (1.f - margin));
    Vector2 shift(0.f);
    float dist = 1.f;
    if (_orthographic) {
        Vector3 cmin(1e9f), cmax(-1e9f);
        for (auto& p : points) {
            Vector3 l = inv * (p - target);
            cmin = glm::min(cmin, l);
            cmax = glm::max(cmax, l);
        }
        // The size each axis needs on its own; the larger one wins so that both fit.
        float size = std::max((cmax.y - cmin.y) * 0.5f / half.y, (cmax.x - cmin.x) * 0.5f / (half.x * aspect()));
        _orthographicSize = std::max(size, 1e-3f);
        // Moves the view so the middle of the extent lands on c rather than on the screen's
        // centre.
        shift = {(cmin.x + cmax.x) * 0.5f - c.x * _orthographicSize * aspect(), (cmin.y + cmax.y) * 0.5f - c.y * _orthographicSize};
        // Distance does not change an orthographic picture, so it only has to put the nearest
        // point 1 unit beyond the near plane.
        dist = _near - cmin.z + 1.f;
    } else {
        const float T[2] = {TanHalfFov() * aspect(), TanHalfFov()};
        // Each point must project inside c +- half on both axes; both bounds are linear in the
        // distance. Solve the distance, then shift the view so the extent sits centred in the
        // area, and repeat until both settle.
        auto solve = [&] {
            float d = _near;
            for (auto& p : points) {
                Vector3 l = inv * (p - target);
                for (int ax = 0; ax < 2; ++ax) {
                    float a = l[ax] - shift[ax];
                    float up = (half[ax] + c[ax]) * T[ax], down = (half[ax] - c[ax]) * T[ax];
                    // From a / (l.z + d) <= up follows d >= a / up - l.z. With a = 2, up = 0.5 and
                    // l.z = 1, d must be at least 3: the depth is then 4 and 2 / 4 meets the bound
                    // exactly. The largest demand over all points and sides wins.
                    if (up > 0.f) d = std::max(d, a / up - l.z);
                    if (down > 0.f) d = std::max(d, -a / down - l.z);
                }
            }
            return d;
        };
        for (int round = 0; round < 8; ++round) {
            dist = solve();
            Vector2 mn(1e9f), mx(-1e9f);
            for (auto& p : points) {
                Vector3 l = inv * (p - target);
                float depth = l.z + dist;
                for (int ax = 0; ax < 2; ++ax) {
                    float v = (l[ax] - shift[ax]) / (depth * T[ax]);
                    mn[ax] = std::min(mn[ax], v);
                    mx[ax] = std::max(mx[ax], v);
                }
            }
            // Turns the centring error back into world units at the target's depth. Points nearer
            // or farther move by a different amount on screen, so one correction is not exact and
            // the rounds repeat.
            for (int ax = 0; ax < 2; ++ax) shift[ax] += ((mn[ax] + mx[ax]) * 0.5f - c[ax]) * dist * T[ax];
        }
        // The last round changed the shift after its distance was solved, so the distance is
        // solved once more to keep every point inside.
        dist = solve();
    }
    // The shift is in camera axes and must be rotated into the world before the camera backs off
    // along its forward.
    Vector3 centre = target + rot * Vector3(shift.x, shift.y, 0.f);
    transform()->SetPosition(centre - rot * Vector3(0.f, 0.f, dist));
}

// With the defaults h is 4, the bench's front edge lies at z = -5.5 and the crystal reaches out to
// x = -6.1, so the framed extent is not symmetric about the board.
void Camera::FrameBoard(int cells, float edge, float benchZ, Vector3 crystal, float pitchDegrees, const Rect& area) {
    float h = edge * static_cast<float>(cells) * 0.5f;
    const float tokenTop = 1.6f;  // a token with its bars above it
    std::vector<Vector3> pts;
    // Each outline is added at ground level and at token height, since the raised points can be
    // the ones that touch the area's edge.
    for (float y : {0.f, tokenTop}) {
        pts.push_back({-h, y, -h});
        pts.push_back({h, y, -h});
        pts.push_back({-h, y, h});
        pts.push_back({h, y, h});
        pts.push_back({-h, y, benchZ - edge * 0.5f});
        pts.push_back({h, y, benchZ - edge * 0.5f});
        pts.push_back(crystal + Vector3(-edge * 0.6f, y, -edge * 0.6f));
        pts.push_back(crystal + Vector3(edge * 0.6f, y, edge * 0.6f));
    }
    FramePoints(pts, pitchDegrees, 0.04f, area);
}

}  // namespace engine
