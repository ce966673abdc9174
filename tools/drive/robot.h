#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "drive/script_line.h"
#include "drive/sight.h"
#include "platform/host/screenshot.h"

/// Uses the running stage as a player would: by what is on the screen, with one finger, in virtual time. A name is an
/// object's name or the end of its path, such as "GemStore/Close". Whatever cannot be done throws `DriveError`.
class Robot {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// Twice the reference density, at which pictures are judged.
    static constexpr int Dpi = 320;
    static constexpr double UntilSeconds = 30;

    /// `step` lets one frame pass.
    explicit Robot(std::function<void()> step) : step(std::move(step)) {}

    void Step() { step(); }
    void Wait(double seconds);
    /// Answers whether the condition came true in time.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Waits for an object or a scene of that name.
    void Until(std::string_view name, double seconds = UntilSeconds);

    /// These wait a little for the object to appear, come to rest and be uncovered.
    void Tap(std::string_view name);
    void Tap(Object& object);
    void Drag(std::string_view from, std::string_view to);
    void Drag(Object& from, Vec2 to);
    /// A positive distance brings what is below, or to the right, into view.
    void Scroll(std::string_view name, float points);

    /// Where such a touch would land, in screen pixels.
    Vec2 Aim(std::string_view name);
    Vec2 Aim(Object& object);
    void TapAt(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to);

    /// Into the field that has the keyboard. A backslash before n is the return key, and before b backspace.
    void Type(std::string_view text);

    /// Fails unless the object, or one inside it, shows that text: as all it says, or as whole words of it.
    void Expect(std::string_view name, std::string_view text);
    void Absent(std::string_view name);

    Bitmap Picture();
    void Shot(const std::filesystem::path& file);

private:
    /// A point at which the finger reaches the first of the objects that it can reach at all.
    Vec2 Aim(std::string_view name, const std::function<std::vector<Sighting>()>& look);

    std::function<void()> step;
    OffscreenRenderer renderer;
};
