#include "foundation/display/fix_scale_factor.h"

#include "foundation/display/scale_factor_manager.h"
#include "session/norvik_adapter.h"

namespace Norvik {

void FixScaleFactor::UpdateScaleFactor() {
    const float factor = ScaleFactorManager::scaleFactor();
    if (canvasScaler().ScaleFactor() == factor) return;
    canvasScaler().SetScaleFactor(factor);
    OnScaleFactorChanged.Raise(factor);
}

void FixScaleFactor::OnEnabled() {
    // At once, so that the canvas's children measure themselves against its final size.
    UpdateScaleFactor();
    NorvikAdapter::OnDpiChangedEvent->Add(*this, &FixScaleFactor::UpdateScaleFactor);
}

void FixScaleFactor::OnDisabled() {
    NorvikAdapter::OnDpiChangedEvent->Remove(*this);
}

}  // namespace Norvik
