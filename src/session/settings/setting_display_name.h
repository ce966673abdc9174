#pragma once

#include "platform/widgets/controls/text_input.h"
#include "session/settings/general_setting.h"

namespace Norvik {

/// Edits the name that the player goes by on the leaderboards.
class SettingDisplayName final : public IGeneralSetting {
public:
    void Init() override;
    /// False only when the name is taken and the player wants to try another.
    Task<bool> Save() override;

    Ref<TextInput> inputField;

private:
    void CheckIfModified();
};

}  // namespace Norvik
