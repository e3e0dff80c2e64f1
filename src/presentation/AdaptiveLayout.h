#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

/// A screen, or a piece of one, with a compact layout beside its normal one. While the canvas it
/// is drawn on has fewer units than the room the normal layout needs, as under a large interface
/// scale, the pieces given a compact place move there; they go back when the room returns. The
/// check runs after every frame's updates, so a scale chosen in a frame is laid out before it is
/// drawn; a template's pieces carry their own, so copies made later are laid out as well.
class AdaptiveLayout : public engine::Behaviour {
public:
    /// The room the normal layout needs; a side smaller than this turns the layout compact.
    void SetNormalRoom(engine::Vector2 room) { _normalRoom = room; }
    /// `piece` keeps its present place in the normal layout and takes this one in the compact.
    void Add(engine::GameObject* piece, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 position,
             engine::Vector2 size);
    void Add(engine::GameObject* piece, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
        Add(piece, anchor, anchor, position, size);
    }
    /// Called with the layout in force and the room whenever either changes, first when laid out.
    void OnChange(std::function<void(bool compact, engine::Vector2 room)> f) { _onChange.push_back(std::move(f)); }
    bool compact() const { return _compact; }
    /// Lays the pieces out for the present room (nothing moves while it is the same).
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    struct Spot {
        engine::Vector2 anchorMin, anchorMax, position, size;
    };
    struct Piece {
        engine::Ref<engine::RectTransform> rect;
        Spot normal, compact;
    };
    static void Put(engine::RectTransform& rect, const Spot& spot);

    engine::Vector2 _normalRoom{0.f, 0.f};
    std::vector<Piece> _pieces;
    std::vector<std::function<void(bool, engine::Vector2)>> _onChange;
    bool _compact = false;
    engine::Vector2 _room{-1.f, -1.f};
};
