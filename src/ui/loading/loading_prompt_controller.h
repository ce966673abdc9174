#pragma once

#include "platform/widgets/view.h"

namespace Norvik::inline UI {

/// The spinner for a pending back-end call. A silent one blocks nothing, and is seen only in debug mode.
class LoadingPromptController final : public Component {
public:
    void RaiseLoadingPrompt(bool silent);
    void CloseLoadingPrompt();

    bool loadingPromptVisible = false;

    Ref<Object> spinner;
    Ref<Object> spinnerSilent;
    Ref<Object> backImage;

private:
    void OnFrame() override;
};

View LoadingPromptView(LoadingPromptController& prompt);

}  // namespace Norvik::inline UI
