/*
 * Draws logged random chances and hands work over to the main thread.
 */
#include "foundation/utilities/norvik_utilities.h"

#include "foundation/logging/debug.h"
#include "platform/core/dispatcher.h"
#include "platform/core/random.h"

namespace Norvik {

bool NorvikUtilities::CheckProbability(float probabilityPercentile) {
    const float draw = Random::Range(0.0F, 100.0F);
    // With 25, a draw of 25.0 passes and one of 25.1 fails. With 100 every draw passes, and a
    // negative value never does.
    const bool passed = probabilityPercentile >= draw;
    Debug::LogFormat("Checked probability,{0} = {1}<={2}", passed, draw, probabilityPercentile);
    return passed;
}

void NorvikUtilities::ExecuteOnMainThread(std::function<void()> act) {
    Dispatcher::Post(std::move(act));
}

}  // namespace Norvik
