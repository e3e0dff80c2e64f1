#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Identifies a live object: a slot in the object table and the generation it was given.
/// Index 0 is never used, so a default handle is the null handle.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend constexpr bool operator==(Handle a, Handle b) { return a.index == b.index && a.generation == b.generation; }
};

class GameObject;

/// Base of every scene object and component. Owns the object's handle; the object counts as
/// destroyed for the game's logic from the moment Destroy is called, although its memory is
/// reclaimed only at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }
    int GetInstanceID() const { return static_cast<int>(_handle.index); }
    /// Rises with every object made; instance ids are reused, this never is.
    uint64_t CreationOrder() const { return _creationOrder; }
    /// False once Destroy has run on this object (or its game object).
    bool IsAlive() const { return !_destroyed; }
    virtual const std::string& Name() const = 0;

    /// Logic-destroys a game object with its subtree, or a single component; memory goes at frame end.
    static void Destroy(Object* obj);
    /// Schedules Destroy after `delay` seconds of scaled game time.
    static void Destroy(Object* obj, float delay);
    /// Keeps the root of this object's hierarchy alive across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    /// True while the handle names a live object.
    static bool IsLive(Handle h);
    /// The live object a handle names, or nullptr.
    static Object* Resolve(Handle h);
    /// Number of live objects (for tests and leak checks).
    static size_t LiveCount();

protected:
    /// Runs the object's own part of a destruction; called once.
    virtual void OnLogicDestroy() = 0;
    /// Marks this object dead and frees its handle so every Ref to it reads empty.
    void Invalidate();

private:
    friend class World;
    Handle _handle;
    uint64_t _creationOrder;
    bool _destroyed = false;
};

}  // namespace engine
