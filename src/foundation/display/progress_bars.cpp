#include "foundation/display/progress_bars.h"

#include "ui/views/surfaces.h"

namespace Norvik {
namespace {

/// The highlight's share of the track's width.
constexpr float HighlightWidth = 0.8895F;
constexpr float Thickness = 6;
constexpr float Roundness = Thickness / 2;

}  // namespace

void NV_LoadingBar::OnFrame() {
    piv = std::fmod(piv + speed * Time::Delta(), 2.0F);
    const float phase = piv - 1;
    const Vec2 size{HighlightWidth * GetObject().Width(), mask->SizeDelta().y};

    mask->SetSizeDelta(size);
    mask->SetPivot({0.5 - phase, 0.5});
    image->SetSizeDelta(size);
    image->SetPivot({0.5 + phase, 0.5});
}

void NV_ProgressBar::SetDataProvider(std::function<float()> fraction, std::function<std::string()> info) {
    progressProvider = std::move(fraction);
    progressInfoProvider = std::move(info);
}

void NV_ProgressBar::OnFrame() {
    if (progressProvider && progress) progress->SetFillAmount(progressProvider());
}

View LoadingBarView(NV_LoadingBar& bar, Color track, Color highlight) {
    return Box(track, Roundness)
        .Height(Thickness)
        .Children(Group(Box(highlight, Roundness).Bind(bar.image)).Height(Thickness).Clip().Bind(bar.mask));
}

View ProgressBarView(NV_ProgressBar& bar, Color track, Color fill) {
    return ProgressTrack(bar.progress, fill, track);
}

}  // namespace Norvik
