#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// What a tween can be tagged with: a scene object (by identity, never dereferenced), a number
/// or a text. An object id also lets Kill find tweens whose target is that object or one of
/// its components.
class TweenId {
public:
    enum class Kind : unsigned char { None, Object, Int, String };

    TweenId() = default;
    /// A null or already destroyed object gives the empty id.
    TweenId(const Object* obj);
    TweenId(int value) : _kind(Kind::Int), _number(value) {}
    TweenId(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
    TweenId(const char* text) : TweenId(std::string(text ? text : "")) {}

    Kind kind() const { return _kind; }
    bool IsNone() const { return _kind == Kind::None; }
    /// The object's handle for an object id, else the null handle.
    Handle object() const { return _object; }

    friend bool operator==(const TweenId& a, const TweenId& b);

private:
    Kind _kind = Kind::None;
    Handle _object;
    int _number = 0;
    std::string _text;
};

}  // namespace engine
