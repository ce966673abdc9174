#include "devtools/easter_egg.h"

#include "foundation/logging/debug_manager.h"
#include "platform/core/waits.h"

namespace Norvik {

void EasterEgg::OnCreated() {
    parent->SetActive(false);
    tapTarget->onTap.Add(*this, &EasterEgg::OnClick);
    TakeTapsOnceInDebugMode();
}

Task<> EasterEgg::TakeTapsOnceInDebugMode() {
    tapTarget->SetTakesTaps(false);
    co_await Until(DebugManager::IsDebugActive);
    tapTarget->SetTakesTaps(true);
}

void EasterEgg::OnClick() {
    pendingReset.Stop();
    if (++noOfSimClicks >= targetSimClicks) ShowEasterEgg();
    pendingReset = ResetCounter();
}

void EasterEgg::ShowEasterEgg() {
    noOfSimClicks = 0;
    OnEasterEggClicked.Raise();
    parent->SetActive(DebugManager::IsDebugActive());
}

Task<> EasterEgg::ResetCounter() {
    co_await Seconds(resetTimeoutDuration);
    noOfSimClicks = 0;
}

}  // namespace Norvik
