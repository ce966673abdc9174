#pragma once

#include "platform/widgets/controls/toggle.h"
#include "ui/localization/localized_text.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

/// One reason for a bad rating.
class NV_FeedbackCheckbox final : public Component {
public:
    void Setup(std::string key);

    Ref<Toggle> toggle;
    Ref<LocalizedText> txtTitle;
    std::string titleKey;
};

/// The sheet that asks for the reasons of a bad rating.
class NV_UserFeedback final : public Component {
public:
    using Callback = std::function<void(const std::vector<std::string>& reasons)>;

    /// Calls back once if the sheet is submitted, and not at all if it is closed.
    void Prompt(Callback callback);
    void OnSubmitClicked();

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    std::vector<std::string> reasons;
    Ref<Object> reasonsParent;
    Ref<Button> btnSubmit;

private:
    std::vector<Ref<NV_FeedbackCheckbox>> reasonGos;
    Callback onClosed;
};

View UserFeedbackView(NV_UserFeedback& feedback);
View FeedbackCheckboxView(NV_FeedbackCheckbox& row);

}  // namespace Norvik
