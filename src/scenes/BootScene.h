#pragma once

/// Builds the start-up scene "Boot": the persistent services (scene loader, sound manager, advert
/// wrapper, cloud uploader with the first analytics service) and the version gate with its
/// update panel. The gate moves on to "MainMenu" by itself.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    static void Register();
    static void Build();
};
