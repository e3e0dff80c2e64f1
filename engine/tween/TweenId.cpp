/*
 * Builds ids from objects and compares them by kind first, then by the one field that kind uses.
 */
#include "engine/tween/TweenId.h"

namespace engine {

TweenId::TweenId(const Object* obj) {
    // Returning early leaves the kind at None, which Matches never accepts.
    if (!obj || !obj->IsAlive()) return;
    _kind = Kind::Object;
    _object = obj->GetHandle();
}

bool operator==(const TweenId& a, const TweenId& b) {
    if (a._kind != b._kind) return false;
    switch (a._kind) {
        case TweenId::Kind::None: return true;
        case TweenId::Kind::Object: return a._object == b._object;
        case TweenId::Kind::Int: return a._number == b._number;
        case TweenId::Kind::String: return a._text == b._text;
    }
    return false;
}

}  // namespace engine
