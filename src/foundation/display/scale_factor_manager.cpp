#include "foundation/display/scale_factor_manager.h"

#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"

namespace Norvik {

float ScaleFactorManager::CalculateScaleFactor() {
    return DPIManager::DPI_Ratio() * (Common::GetDeviceType() == MobileDeviceType::Tablet ? TabletFactor : 1);
}

}  // namespace Norvik
