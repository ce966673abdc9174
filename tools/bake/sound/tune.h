#pragma once

#include <string>
#include <vector>

namespace Bake {

/// A piece of background music, as assets/music/README.md describes it.
struct Tune {
    double tempo = 0;
    std::string lead;
    std::string accompaniment;
    std::vector<std::string> bars;
};

/// Answers a WAV file. Throws `std::invalid_argument` for a score that cannot be read.
std::string Perform(const Tune& tune);

}  // namespace Bake
