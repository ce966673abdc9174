/*
 * Makes a label take taps and opens the link at the tapped position.
 */
#include "foundation/utilities/open_hyperlinks.h"

#include "platform/host/device.h"
#include "platform/widgets/text.h"

namespace Norvik {

void OpenHyperlinks::OnCreated() {
    GetObject().Get<Text>()->SetTakesTaps(true);
}

void OpenHyperlinks::OnClick(const PointerEvent& event) {
    // A tap that hits no link does nothing.
    if (const auto link = GetObject().Get<Text>()->LinkAt(event.position)) Device::OpenUrl(*link);
}

}  // namespace Norvik
