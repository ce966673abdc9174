#pragma once

#include "platform/widgets/view.h"

namespace Norvik {

/// The hidden gesture: a run of quick taps on its object, which lets every touch through outside debug mode.
class EasterEgg final : public Component {
public:
    static constexpr int targetSimClicks = 9;
    /// The longest pause between two taps, in seconds.
    static constexpr double resetTimeoutDuration = 0.35;

    void OnClick();

    Event<> OnEasterEggClicked;

    /// Shows that the gesture was made, in debug mode only.
    Ref<Object> parent;
    Ref<TapTarget> tapTarget;

private:
    void OnCreated() override;
    Task<> TakeTapsOnceInDebugMode();
    void ShowEasterEgg();
    Task<> ResetCounter();

    int noOfSimClicks = 0;
    Task<> pendingReset;
};

/// The tap area, at the top bar's title.
View EasterEggView(EasterEgg& egg);

}  // namespace Norvik
