#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik::inline Stores {

/// What gems are for and how to get them, as one card for each item of the game settings.
class NV_MoreAboutGemsBottomSheet final : public Component {
public:
    void Prompt();

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Object> moreAboutGemsCardsParent;
};

View MoreAboutGemsView(NV_MoreAboutGemsBottomSheet& about);

}  // namespace Norvik::inline Stores
