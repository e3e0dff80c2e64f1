#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

/// Scenes are C++ builders registered by name. A load switches at the end of the frame:
/// every object of the old scene is destroyed except those kept with DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using Listener = std::function<void(Scene*)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    /// Every registered scene, in name order.
    static std::vector<std::string> Names();
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    /// The scene that holds objects kept across loads.
    static Scene* PersistentScene();
    /// Loaded scenes in search order: the active one, then the persistent one.
    static std::vector<Scene*> LoadedScenes();
    /// Called whenever a scene becomes active (after its builder ran).
    static void AddSceneLoadedListener(Listener l);

    /// Runs at the scene-switch point of the frame.
    static void ProcessPending();
    /// Forgets every scene and listener; registered builders stay.
    static void Reset();

private:
    static void Activate(const std::string& name);
    static inline std::map<std::string, Builder> _builders;
    static inline std::unique_ptr<Scene> _active;
    static inline std::unique_ptr<Scene> _persistent;
    static inline std::string _pending;
    static inline std::shared_ptr<AsyncOperation> _pendingOp;
    static inline std::vector<Listener> _listeners;
};

}  // namespace engine
