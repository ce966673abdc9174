/*
 * Derives device class, asset quality and banner sizes from the screen's pixels, its DPI and the
 * app's scale factor. Physical size decides between phone and tablet, while height in
 * density-independent units decides the banner class. Banner heights are chosen in those units
 * first and only then scaled to pixels. Changing the orientation also logs the device type.
 */
#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"
#include "foundation/display/scale_factor_manager.h"
#include "platform/core/console.h"
#include "platform/host/device.h"
#include "platform/scene/screen.h"
#include "platform/widgets/canvas.h"

namespace Norvik {
namespace {

int PixelsWide() {
    return static_cast<int>(Screen::Width());
}

int PixelsHigh() {
    return static_cast<int>(Screen::Height());
}

}  // namespace

AndroidDisplayMetrics Common::DisplayMetricsAndroid() {
    const float dpi = Screen::Dpi();
    const float density = dpi / DPIManager::REFERENCE_DPI;
    // The fields are filled by position, with height before width as the struct declares them.
    return {density, static_cast<int>(dpi), PixelsHigh(), PixelsWide(), density, dpi, dpi};
}

float Common::DeviceDiagonalSizeInInches() {
    // Each side is cut to whole inches before the diagonal is taken. 1080 by 2400 pixels at 400
    // DPI give 2 and 6, hence about 6.32 inches.
    const int inchesWide = PixelsWide() / DPIManager::dpi();
    const int inchesHigh = PixelsHigh() / DPIManager::dpi();
    return static_cast<float>(std::hypot(inchesWide, inchesHigh));
}

MobileDeviceType Common::GetDeviceType() {
    constexpr float LargestPhoneInches = 6.5F;
    // Long, narrow screens count as phones whatever their size: 2400 is not below 2 * 1080. 2048
    // by 1536 passes, and at 264 DPI its sides of 7 and 5 inches give 8.6, a tablet. Taking the
    // longer and shorter side makes this test independent of rotation.
    const bool isSquat = std::max(PixelsWide(), PixelsHigh()) < 2 * std::min(PixelsWide(), PixelsHigh());
    return isSquat && DeviceDiagonalSizeInInches() > LargestPhoneInches ? MobileDeviceType::Tablet
                                                                        : MobileDeviceType::Phone;
}

void Common::ModifyScreenOrientation(ScreenOrientationSimple orientation) {
    const bool landscape = orientation == ScreenOrientationSimple::Landscape;
    const AutoRotation allowed{landscape, landscape, !landscape, false};
    Device::SetAllowedRotation(allowed);
    Device::SetOrientation(landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
    Console::Log(Format("Orientation: Device type: {0}, {1},{2},{3},{4}", GetDeviceType(), allowed.landscapeLeft,
                        allowed.landscapeRight, allowed.portrait, allowed.portraitUpsideDown));
}

ScreenQualityVariant Common::GetScreenQualityVariant() {
    const float factor = ScaleFactorManager::scaleFactor();
    // A factor of exactly 3 is already hd, while exactly 1 is still sd.
    if (factor >= 3) return ScreenQualityVariant::hd;
    return factor > 1 ? ScreenQualityVariant::md : ScreenQualityVariant::sd;
}

ScreenQualityVariant Common::GetAppodealScreenVariant() {
    // The cast keeps the division in floating point, so the thresholds below see fractions.
    const float heightInDp = Screen::Height() * DPIManager::REFERENCE_DPI / static_cast<float>(DPIManager::dpi());
    // 720 itself counts as hd, but 400 itself still counts as sd.
    if (heightInDp >= 720) return ScreenQualityVariant::hd;
    return heightInDp > 400 ? ScreenQualityVariant::md : ScreenQualityVariant::sd;
}

float Common::GetBannerExpectedHeightInDp(bool /*smartBanners*/) {
    // The sd and md classes share the lower height.
    return GetAppodealScreenVariant() == ScreenQualityVariant::hd ? 90 : 50;
}

float Common::GetBannerExpectedHeightInPixels(bool smartBanners) {
    // With a scale factor of 3, a banner of 50 takes 150 pixels.
    return GetBannerExpectedHeightInDp(smartBanners) * ScaleFactorManager::scaleFactor();
}

float Common::GetParentCanvasScaleFactor(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    // A factor of 1 leaves sizes unchanged when multiplied or divided by it.
    return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace Norvik
