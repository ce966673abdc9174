#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// The player's ids, the versions, and the measures of the screen.
class DebugGeneralInfoTab final : public OverlayTab {
public:
    void UpdateIdsTxt();
    /// This platform has no advertising id to ask permission for.
    static void OnIDFAStatusClicked() {}
    /// Copies and shares the installation's identifier, and never a token of it.
    Task<> OnShareFirebaseInstanceIDClicked();

    void OnActivate() override;

    Ref<Text> txtMetrics;
    Ref<Text> txtVersions;
    Ref<Text> txtEngineMetrics;
    Ref<Text> txtIds;
    Ref<Button> btnIDFAStatus;
    Ref<Button> btnShareFirebaseInstanceID;
    Ref<Button> btnDebugCanvas;

private:
    void OnCreated() override;
};

/// `txtInfo` is bound to the label for the debug manager's summary of the player.
View DebugGeneralInfoTabView(DebugGeneralInfoTab& tab, Ref<Text>& txtInfo);

}  // namespace Norvik
