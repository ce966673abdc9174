#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik::inline UI {

/// The game's rules, as one card for each item of the game settings.
class NV_RulesSheet final : public Component {
public:
    void Prompt();

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Object> ruleCardsParent;
};

View RulesSheetView(NV_RulesSheet& rules);

}  // namespace Norvik::inline UI
