#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

class NV_BottomSheetGameOptions;

/// Holds a game-settings sheet for as long as the tabbed window is shown.
class GameSettingsTab final : public OverlayTab {
public:
    void OnSheetStart() override;
    void OnShow() override;
    void OnHidden() override;

    /// The tab only creates it: it appears once it is prompted.
    Ref<NV_BottomSheetGameOptions> gameSettingsInstance;

private:
    View (*gameSettingsTemplate)(NV_BottomSheetGameOptions&) = nullptr;
};

View GameSettingsTabView(GameSettingsTab& tab);

}  // namespace Norvik
