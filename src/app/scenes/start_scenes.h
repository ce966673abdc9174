#pragma once

/// The first scene: the splash, and the managers that outlast every scene.
void BuildPreloaderScene();
/// The same splash, so the change from the first scene cannot be seen.
void BuildLoadingScreenScene();
