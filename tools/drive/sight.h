#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

/// An object of which something is on the screen: a picture, a text or a place to tap, its own or a descendant's.
/// It may lie under other things.
struct Sighting {
    Ref<Object> object;
    Rect area;  ///< Around all of it that shows, in screen pixels.
};

/// What a player sees of the running stage.
namespace Sight {

/// Whether the object has that name. In "A/B", it is a B somewhere below an A.
bool Matches(const Object& object, std::string_view name);

/// The top-most first.
std::vector<Sighting> Find(std::string_view name);
/// That object, or nothing.
std::vector<Sighting> Find(const Object& object);

/// Whatever answers a touch, covered or not; the top-most first.
std::vector<Sighting> Controls();

/// The texts that show in an object, without their tags.
std::vector<std::string> TextsIn(const Object& object);

/// A point at which a finger reaches the object, or else what keeps it off.
struct Reach {
    std::optional<Vec2> point;
    std::string obstacle;
};
Reach ReachOf(const Sighting& sighting);

/// A line for each named object on the screen: its path, its rectangle in points from the upper left corner, its
/// text, and "tap" if a finger can use it.
std::vector<std::string> Tree();

}  // namespace Sight
