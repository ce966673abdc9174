#pragma once

#include "platform/scene/object.h"

namespace Norvik {

/// The base of a component that works on another component of its own object.
template <class T>
class SiblingComponentReference : public Component {
public:
    /// Empty while the object has no `T`.
    Ref<T> referenceComponent() const {
        if (!sibling) sibling = GetObject().template Get<T>();
        return sibling;
    }

private:
    mutable Ref<T> sibling;
};

}  // namespace Norvik
