#pragma once

#include "foundation/services/singleton_component.h"
#include "platform/widgets/view.h"

namespace Norvik {

/// A few lines over everything else, in debug mode only: the round statistics, the computer's level, the open windows.
class DebugCanvas final : public SingletonComponent<DebugCanvas> {
public:
    void Show() { SetShown(true); }
    void ToggleDebug() { SetShown(!parent->IsActive()); }
    void SetCurrentAIToPlay(int level) { txtAiToPlay->SetText(level); }

    Ref<Text> txtGameSpecific;
    Ref<Text> txtAiToPlay;
    Ref<Object> parent;
    Ref<Text> txtActiveWindows;

private:
    void OnRegistered() override { ShowOnceInDebugMode(); }
    void OnEnabled() override;
    void OnDisabled() override { listening.Reset(); }

    Task<> ShowOnceInDebugMode();
    void SetShown(bool shown);
    void OnRoundStarted();
    void OnActiveWindowsChanged();

    Scope listening;
};

/// The first scene spawns it once. It takes no taps.
View DebugCanvasView(DebugCanvas& canvas);

}  // namespace Norvik
