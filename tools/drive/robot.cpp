/*
 * Turns names into touches and checks. Aim looks again frame by frame until an object offers a
 * reachable point that has come to rest; taps, drags and scrolls then press, move and release from
 * there. Time passes only through Step, and each change of the pointer is followed by at least
 * one, so that the app can respond to it. Expect and Absent judge the present frame without
 * waiting, so a script that needs time calls Until or Wait first.
 */
#include "drive/robot.h"

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/keyboard.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stage.h"

namespace {

/// How long the finger waits for a transition to end.
constexpr double PatienceSeconds = 5;
/// What still moves after this long, such as a pulsing button, is tapped on the move.
constexpr double SettleSeconds = 1;
constexpr int MostSlideFrames = 12;
/// Enough for the very first move to count as a drag, so that none of the way is lost.
constexpr float ShortestMoveInInches = 0.06F;
/// A finger that has rested this long before it lifts throws nothing.
constexpr double RestSeconds = 0.25;
constexpr double SpringBackSeconds = 0.5;

int FramesIn(double seconds) {
    // The upper limit keeps the product within an int: 1e7 seconds are 6e8 frames. A negative time
    // gives no frames, and 0.25 seconds give 15.
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 1e7) / Robot::FrameSeconds));
}

DriveError NotOnScreen(std::string_view name) {
    return DriveError(fmt::format("{} is not on the screen (scene {})", name, Scenes::ActiveName()));
}

/// Where to let go of something that is dragged to that object, which may well be empty and so unseen.
Vec2 DropPoint(std::string_view name) {
    if (const auto found = Sight::Find(name); !found.empty()) {
        // A covered target still serves as a place to let go, so its visible centre is used when
        // no point can be reached.
        return Sight::ReachOf(found.front()).point.value_or(found.front().area.Center());
    }
    const Ref<Object> unseen = Object::FindInScene(name);
    if (!unseen || !unseen->IsActive()) throw NotOnScreen(name);
    return unseen->WorldRect().Center();
}

/// The way the finger moves to scroll onwards at a point: up, unless only a sideways drag is wanted there.
Vec2 ScrollDirection(Vec2 point) {
    // Something must be hit here. Scroll passes a point from Aim, and Sight::ReachOf does not
    // accept a point without hits.
    const Ref<Object> hit = Pointer::HitTest(point).front().object;
    for (const Vec2 direction : {Vec2{0, 1}, Vec2{-1, 0}}) {
        const Vec2 nudge = direction * Screen::Dpi() / 10;
        for (const Object* object = hit.Get(); object; object = object->Parent()) {
            const Ref<IDragHandler> handler = object->Get<IDragHandler>();
            // An object that takes drags but no wheel, such as one that is itself dragged about,
            // does not count as scrolling. Upwards is tried on the whole chain of parents before
            // sideways.
            const bool scrolls = handler && object->Get<IWheelHandler>();
            if (scrolls && handler->WantsDrag({point + nudge, nudge, point})) return direction;
        }
    }
    return {0, 1};
}

// The padding makes a plain search match whole words: " 1 " is not found in " 10 ".
std::string BetweenBlanks(std::string_view text) {
    return " " + ReplaceAll(text, "\n", " ") + " ";
}

}  // namespace

void Robot::Wait(double seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

bool Robot::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so 0 seconds means
    // one check and no step.
    for (int frame = FramesIn(seconds); !condition(); --frame) {
        if (frame == 0) return false;
        Step();
    }
    return true;
}

void Robot::Until(std::string_view name, double seconds) {
    if (!WaitFor([&] { return Scenes::ActiveName() == name || !Sight::Find(name).empty(); }, seconds)) {
        throw DriveError(fmt::format("{} did not appear in {} s (scene {})", name, seconds, Scenes::ActiveName()));
    }
}

void Robot::Tap(std::string_view name) {
    TapAt(Aim(name));
}

void Robot::Tap(Object& object) {
    TapAt(Aim(object));
}

void Robot::Drag(std::string_view from, std::string_view to) {
    const Vec2 start = Aim(from);
    // Looked up after Aim has done its waiting, so both ends of the drag belong to the same frame.
    DragBetween(start, DropPoint(to));
}

void Robot::Drag(Object& from, Vec2 to) {
    DragBetween(Aim(from), to);
}

void Robot::Scroll(std::string_view name, float points) {
    const Vec2 start = Aim(name);
    // The distance is in points and the pointer works in pixels: 200 points at a scale of 2 move
    // the finger 400 pixels.
    const float scale = Canvas::SurfaceOf(*Pointer::HitTest(start).front().object)->pixelsPerPoint;
    DragBetween(start, start + ScrollDirection(start) * points * scale);
    Wait(SpringBackSeconds);
}

void Robot::TapAt(Vec2 point) {
    Pointer::Press(point);
    Step();
    Pointer::Release(point);
    Step();
}

void Robot::DragBetween(Vec2 from, Vec2 to) {
    Pointer::Press(from);
    Step();
    const float inches = (to - from).Length() / Screen::Dpi();
    // Half an inch gives 0.5 / 0.06, so 8 frames. From about 0.72 inches on the limit of 12 holds
    // and the single moves grow longer; a very short way is covered in one.
    const int frames = std::clamp(static_cast<int>(inches / ShortestMoveInInches), 1, MostSlideFrames);
    for (int frame = 1; frame <= frames; ++frame) {
        Pointer::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Wait(RestSeconds);
    Pointer::Release(to);
    Step();
}

void Robot::Type(std::string_view text) {
    if (!Keyboard::Focused()) throw DriveError("no text field has the keyboard");
    while (!text.empty()) {
        // A missing mark gives npos, the largest value, so the minimum is the nearer mark that
        // exists. If both are missing, the whole remainder is typed and the loop ends. For "a\nb"
        // in a script this types a, presses Enter and types b.
        const std::size_t key = std::min(text.find("\\n"), text.find("\\b"));
        if (key != 0) Keyboard::Type(text.substr(0, key));
        if (key == text.npos) break;
        Keyboard::Press(text[key + 1] == 'n' ? Key::Enter : Key::Backspace);
        text.remove_prefix(key + 2);
    }
    Step();
}

void Robot::Expect(std::string_view name, std::string_view text) {
    const std::vector<Sighting> found = Sight::Find(name);
    if (found.empty()) throw NotOnScreen(name);

    const std::vector<std::string> shown = Sight::TextsIn(*found.front().object);
    // Line breaks become blanks on both sides, so a wrapped text can be matched without knowing
    // where it breaks.
    const std::string wanted = BetweenBlanks(ReplaceAll(text, "\\n", " "));
    if (std::ranges::any_of(shown, [&](const std::string& one) { return Contains(BetweenBlanks(one), wanted); }))
        return;
    if (shown.empty() && text.empty()) return;
    throw DriveError(fmt::format("{} shows \"{}\"", found.front().object->Path(), Join(shown, "\", \"")));
}

void Robot::Absent(std::string_view name) {
    if (Scenes::ActiveName() == name) throw DriveError(fmt::format("the scene is {}", name));
    if (const auto found = Sight::Find(name); !found.empty()) {
        throw DriveError(found.front().object->Path() + " is on the screen");
    }
}

Bitmap Robot::Picture() {
    Stage::Invalidate();
    return renderer.Draw(*Stage::Draw(), Screen::Size());
}

void Robot::Shot(const std::filesystem::path& file) {
    SavePng(Picture(), file);
}

Vec2 Robot::Aim(std::string_view name) {
    return Aim(name, [name] { return Sight::Find(name); });
}

Vec2 Robot::Aim(Object& object) {
    // Frames pass while aiming, and the object may be destroyed in one of them. The reference then
    // turns empty, which counts as not being seen.
    return Aim(object.Path(), [ref = Ref(object)] { return ref ? Sight::Find(*ref) : std::vector<Sighting>(); });
}

Vec2 Robot::Aim(std::string_view name, const std::function<std::vector<Sighting>()>& look) {
    std::optional<Vec2> previous;
    int framesOnTheMove = 0;
    for (int framesLeft = FramesIn(PatienceSeconds);; --framesLeft) {
        const std::vector<Sighting> found = look();
        std::optional<Vec2> point;
        for (auto sighting = found.begin(); !point && sighting != found.end(); ++sighting) {
            point = Sight::ReachOf(*sighting).point;
        }
        // Two equal points in a row mean rest, so even a still object costs one frame. Otherwise
        // each frame with a new point counts, and after more than 60 of them the latest is taken.
        // The count is not reset if the object vanishes in between.
        if (point && (point == previous || ++framesOnTheMove > FramesIn(SettleSeconds))) return *point;

        // Patience ends only while there is no point to touch. A moving object that can be reached
        // is left to the count above.
        if (!point && framesLeft <= 0) {
            if (found.empty()) throw NotOnScreen(name);
            throw DriveError(fmt::format("cannot touch {}: {}", found.front().object->Path(),
                                         Sight::ReachOf(found.front()).obstacle));
        }
        // Empty while nothing can be reached, so an object that reappears must again hold still
        // for two frames.
        previous = point;
        Step();
    }
}
