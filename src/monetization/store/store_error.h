#pragma once

#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik::inline Stores {

/// The popup that tells of a failure in a store.
inline NV_ConfirmationPopup& ShowStoreError(const LocalizationKeyGroup& title, const LocalizationKeyGroup& message) {
    return DialogCanvasController::RequestConfirmationPrompt(title, message, ConfirmationOption::OK, "ERROR");
}

}  // namespace Norvik::inline Stores
