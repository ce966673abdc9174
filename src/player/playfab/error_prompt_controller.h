#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/widgets/text.h"

namespace Norvik {

/// Shows its object with an error's text.
class ErrorPromptController final : public Component {
public:
    void RaiseErrorDialog(std::string txt) const {
        body->SetText(std::move(txt));
        SetActive(true);
    }

    void CloseErrorDialog() const { SetActive(false); }

    Ref<Text> body;
};

}  // namespace Norvik
