#pragma once

#include <functional>
#include <string>

#include "platform/widgets/view.h"
#include "ui/dialogs/confirmation_option.h"

namespace Norvik::inline UI {

class LocalizedText;
enum class ButtonStyle;

/// One answer of a question dialog. Its object is named "btn" and the answer: "btnYes".
class ConfirmationButton final : public Component {
public:
    void Init(ConfirmationOption option, std::function<void(ConfirmationOption)> callback);
    void Init(const std::string& text, std::function<void(const std::string&)> callback);
    void SetStyle(ButtonStyle style) const;

    Ref<Button> btn;
    Ref<LocalizedText> localizedText;
    ConfirmationOption confOption = ConfirmationOption::None;
    bool highlighted = false;
};

View ConfirmationButtonView(ConfirmationButton& button);

}  // namespace Norvik::inline UI
