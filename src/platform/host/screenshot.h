#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/draw_list.h"

inline namespace Platform {

/// Draws frames with no display. It starts the graphics driver, which takes a while, only for its first picture.
class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();

    Bitmap Draw(const DrawList& list, Vec2 screenSize);

private:
    struct Target;
    std::unique_ptr<Target> target;
};

/// Writes an opaque bitmap, creating the file's folders. Throws when it cannot.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace Platform
