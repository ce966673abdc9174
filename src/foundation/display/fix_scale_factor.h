#pragma once

#include "platform/core/event.h"
#include "platform/widgets/view.h"

namespace Norvik {

/// Makes the canvas of its object measure in the app's points.
class FixScaleFactor final : public Component {
public:
    Canvas& canvasScaler() const { return *GetObject().Get<Canvas>(); }
    void UpdateScaleFactor();

    Event<float> OnScaleFactorChanged;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The outermost canvas of every screen of the app.
template <class... Parts>
View ScaledCanvas(int sortingOrder, Parts&&... children) {
    return CanvasView(sortingOrder, std::forward<Parts>(children)...).template Add<FixScaleFactor>();
}

}  // namespace Norvik
