#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

/// A camera looking along its transform's forward (+z) with its up (+y); screen x grows to its
/// right (+x). Screen points are pixels of the Screen with the origin at the lower-left corner;
/// their z is the depth along the camera's forward axis in world units.
/// Perspective by default (vertical field of view in degrees); orthographic when asked.
class Camera : public Behaviour {
public:
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float v) { _near = v; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float v) { _far = v; }
    /// Width over height: the screen's unless set explicitly.
    float aspect() const;
    void SetAspect(float a) { _aspect = a > 0.f ? a : 0.f; }
    void ResetAspect() { _aspect = 0.f; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool o) { _orthographic = o; }
    /// Half the view's height in world units, for orthographic cameras.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float s) { _orthographicSize = s; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }
    int pixelWidth() const;
    int pixelHeight() const;
    /// Whether main() may return this camera (true for a new camera).
    bool isMain() const { return _isMain; }
    void SetMain(bool m) { _isMain = m; }

    /// The first enabled camera marked main, in the order they were enabled; nullptr if none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    /// x, y in screen pixels; z the depth in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// The world point at screen (x, y) and depth z along the camera's forward axis.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The ray from the near plane through a screen point, pointing into the scene.
    Ray ScreenPointToRay(const Vector3& screen) const;
    /// Screen pixels covered by one world unit at a depth (perspective shrinks with depth).
    float PixelsPerUnitAt(float depth) const;
    /// The point in camera space: x right, y up, z forward.
    Vector3 WorldToCameraSpace(const Vector3& world) const;

    /// The camera's place and lens taken once, for projecting many points: a frame projects
    /// thousands, and asking the camera walks its transform and inverts its rotation each time.
    /// Gives exactly what WorldToScreenPoint and WorldToCameraSpace give while the camera stays.
    class Projection {
    public:
        explicit Projection(const Camera& camera);
        Vector3 ToCameraSpace(const Vector3& world) const { return _inverse * (world - _position); }
        Vector3 ToScreen(const Vector3& world) const;

    private:
        Quaternion _inverse;
        Vector3 _position;
        bool _orthographic;
        float _orthographicSize, _tanHalfFov, _aspect, _width, _height;
    };

    /// Places and turns the camera, looking toward +z tilted down by pitchDegrees, so every point
    /// shows inside `area` (a part of the screen in 0..1 of its width and height, lower-left
    /// origin) with `margin` (a share of that area) left at the tightest edge; the points'
    /// projected extent is centred in the area.
    void FramePoints(const std::vector<Vector3>& points, float pitchDegrees, float margin = 0.05f,
                     const Rect& area = Rect(0.f, 0.f, 1.f, 1.f));
    /// The player's view of the match: the square board (cells x cells, centred on the origin
    /// on the y = 0 plane, cells `edge` apart), a bench row along z = benchZ in front of it and
    /// the crystal at `crystal`, with room above them for tokens and their bars, inside `area`
    /// (as for FramePoints; by default all but a top strip kept for the heads-up bar).
    void FrameBoard(int cells = 8, float edge = 1.f, float benchZ = -5.f, Vector3 crystal = {-5.5f, 0.f, -5.f},
                    float pitchDegrees = 52.f, const Rect& area = Rect(0.f, 0.f, 1.f, 0.88f));

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float TanHalfFov() const;
    float _fieldOfView = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    float _aspect = 0.f;
    bool _orthographic = false;
    float _orthographicSize = 5.f;
    Color _background = Color::FromBytes(38, 44, 56);
    bool _isMain = true;
};

}  // namespace engine
