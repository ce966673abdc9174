#pragma once

#include <span>
#include <string>

namespace Bake {

struct Effect {
    const char* alias;
    std::string (*synthesize)();  ///< Answers a WAV file.
};

/// The sounds of the table and of the controls.
std::span<const Effect> Effects();

std::string Jingle();
std::string Silence();

}  // namespace Bake
