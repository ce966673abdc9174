#pragma once

#include "platform/widgets/pointer.h"

namespace Norvik {

/// On a label: a tap on one of its links opens that link's id as an address.
class OpenHyperlinks final : public Component, public IClickHandler {
    void OnCreated() override;
    void OnClick(const PointerEvent& event) override;
};

}  // namespace Norvik
