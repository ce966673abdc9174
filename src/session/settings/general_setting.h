#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Norvik {

/// A row of the settings tab.
class IGeneralSetting : public Component {
public:
    /// Whether the row shows something other than what is stored.
    bool modified() const { return isModified; }
    void SetModified(bool value) {
        if (std::exchange(isModified, value) != value) OnSettingModifiedStateChanged.Raise(value);
    }

    /// Each time the tab is shown.
    virtual void Init() = 0;
    /// Yields whether the page may close.
    virtual Task<bool> Save() = 0;

    Event<bool> OnSettingModifiedStateChanged;

private:
    bool isModified = false;
};

}  // namespace Norvik
