#pragma once

#include <functional>

#include "platform/widgets/view.h"

namespace Norvik {

/// A bar of no known end: a window slides over a highlight that stands still, and starts again.
class NV_LoadingBar final : public Component {
public:
    Ref<Object> mask;
    /// The highlight, inside the mask.
    Ref<Object> image;
    /// One passage takes 2 / `speed` seconds.
    float speed = 1;

private:
    void OnFrame() override;

    float piv = 0;
};

/// A bar whose fill follows a value that it asks for every frame.
class NV_ProgressBar final : public Component {
public:
    /// Either may be empty.
    void SetDataProvider(std::function<float()> fraction, std::function<std::string()> info = {});

    Ref<Image> progress;

private:
    void OnFrame() override;

    std::function<float()> progressProvider;
    std::function<std::string()> progressInfoProvider;
};

/// Give either a width: `Template(LoadingBarView, track, highlight).Width(200)`.
View LoadingBarView(NV_LoadingBar& bar, Color track, Color highlight);
View ProgressBarView(NV_ProgressBar& bar, Color track, Color fill);

}  // namespace Norvik
