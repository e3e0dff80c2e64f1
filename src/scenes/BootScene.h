#pragma once

/// Builds the start-up scene "Boot": the persistent services (scene loader, sound manager, advert
/// wrapper, cloud uploader with the first analytics service) and the version gate with its
/// update panel. The gate moves on to "MainMenu" by itself.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    static void Register();
    static void Build();
    /// Creates the persistent services; a run that starts in another scene calls it there, so
    /// analytics gets its user id and the loader its screen whatever the first scene.
    static void StartServices();
};
