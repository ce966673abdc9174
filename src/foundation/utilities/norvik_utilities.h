#pragma once

#include <functional>

namespace Norvik {

class NorvikUtilities {
public:
    /// True that many times in a hundred. Each draw is logged.
    static bool CheckProbability(float probabilityPercentile);

    /// Runs `act` at the start of the next frame. Any thread may call it.
    static void ExecuteOnMainThread(std::function<void()> act);
};

}  // namespace Norvik
