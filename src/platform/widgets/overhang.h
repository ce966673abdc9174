#pragma once

#include "platform/scene/component.h"

inline namespace Platform {

/// Marks an object that reaches beyond the box it lies on by design, as a badge over a button's corner does. A check
/// of the screen takes any other child that leaves its box for a fault of the layout.
class Overhang final : public Component {};

}  // namespace Platform
