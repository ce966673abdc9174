#pragma once

#include "platform/scene/object.h"

/// Where and how a card lies.
struct CardPlace {
    /// On top of that object, and as large.
    static CardPlace Of(const Object& object) { return {object.Position(), object.WorldRotation(), object.Size()}; }

    Vec2 position;  ///< Of its centre, in the world.
    float rotation = 0;
    Vec2 size;  ///< In points.
};
