#pragma once

inline constexpr const char* FirstScene = "Preloader";

/// Tells the platform how each scene is put together from the subsystems' templates.
void RegisterScenes();
