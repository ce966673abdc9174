#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Norvik::inline UI {

class OverlayTabbedSheetTemplate;

/// One page of a tabbed sheet.
class OverlayTab : public Component {
public:
    void OnAwake(OverlayTabbedSheetTemplate& sheet, int index);
    /// Asks the sheet to make this the active tab.
    void Activate();

    /// Once for every tab, in the sheet's set-up.
    virtual void OnSheetStart() {}
    /// For every shown tab, at the start of each show.
    virtual void OnShow() {}
    /// May come twice in a row.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Whether the sheet may close now.
    virtual Task<bool> CanHide() { co_return true; }
    virtual void OnHidden() {}

    std::string titleKey;

protected:
    Ref<OverlayTabbedSheetTemplate> overlayTabbedSheet;
    int indexOnParent = 0;
};

}  // namespace Norvik::inline UI
