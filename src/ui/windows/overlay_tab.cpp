#include "ui/windows/overlay_tab.h"

#include "ui/windows/overlay_tabbed_sheet_template.h"

namespace Norvik::inline UI {

void OverlayTab::OnAwake(OverlayTabbedSheetTemplate& sheet, int index) {
    overlayTabbedSheet = sheet;
    indexOnParent = index;
}

void OverlayTab::Activate() {
    overlayTabbedSheet->ActivateTab(indexOnParent);
}

}  // namespace Norvik::inline UI
