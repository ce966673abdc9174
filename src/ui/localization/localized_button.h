#pragma once

#include "ui/bundles/selectable_ab.h"
#include "ui/localization/localized_text.h"

namespace Norvik::inline UI {

/// A button that knows its label and its themed sprites.
class LocalizedButton : public Button {
public:
    Ref<SelectableAB> buttonAB() const { return GetObject().Get<SelectableAB>(); }

    Ref<LocalizedText> txt;
};

}  // namespace Norvik::inline UI
