#pragma once

#include <string>

#include "platform/core/static.h"

namespace Norvik {

/// A game key for a game that has no enumeration of them. Each takes the next number.
class RCGameKeysV2 {
public:
    explicit RCGameKeysV2(std::string name) : Name(std::move(name)), id((*globalID)++) {}

    const std::string& ToString() const { return Name; }

    std::string Name;
    int id;

private:
    static inline Static<int> globalID;
};

}  // namespace Norvik
