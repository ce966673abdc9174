#pragma once

#include <functional>

#include "foundation/options/game_option.h"
#include "platform/widgets/layout.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void Save() = 0;
};

using OptionNameCallback = std::function<void(const std::string& optionName)>;

/// A row of the settings that edits one option. Every change is written into the option at once, and reported.
template <class T>
class NV_OptionGO : public Component, public ISaveable {
public:
    using ValueCallback = std::function<void(T)>;

    /// The option must outlast the row. Either callback may be empty.
    void Init(IGameOption<T>& option, OptionNameCallback onModified, ValueCallback onValueChanged = {});
    /// A row that was ever changed reports its option each time.
    void Save() final;

    Ref<LocalizedText> txtTitle;
    Ref<LayoutElement> layoutElement;
    float layoutHeight = 0;

protected:
    /// From the control to the option.
    virtual void SaveValue() = 0;
    /// From the option to the control, which must not count as a change.
    virtual void LoadCurrentValue() = 0;

    void OnValueChanged();
    void SetHeight(float height) const;

    IGameOption<T>* gameOption = nullptr;

private:
    void OnEnabled() final;
    void OnDisabled() final;
    void Refresh();
    void OptionModified();

    OptionNameCallback OnOptionModified;
    ValueCallback OnOptionValueChanged;
    bool optionChanged = false;
};

extern template class NV_OptionGO<bool>;
extern template class NV_OptionGO<int>;
extern template class NV_OptionGO<std::string>;

}  // namespace Norvik
