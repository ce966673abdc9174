#include "session/settings/option_row.h"

#include "ui/localization/localization_controller.h"

namespace Norvik {

template <class T>
void NV_OptionGO<T>::Init(IGameOption<T>& option, OptionNameCallback onModified, ValueCallback onValueChanged) {
    gameOption = &option;
    OnOptionModified = std::move(onModified);
    OnOptionValueChanged = std::move(onValueChanged);
    Refresh();
}

template <class T>
void NV_OptionGO<T>::Save() {
    SaveValue();
    if (optionChanged) OptionModified();
}

template <class T>
void NV_OptionGO<T>::OnValueChanged() {
    optionChanged = true;
    Save();
}

template <class T>
void NV_OptionGO<T>::SetHeight(float height) const {
    layoutElement->SetMinHeight(height);
    layoutElement->SetPreferredHeight(height);
}

template <class T>
void NV_OptionGO<T>::OnEnabled() {
    NV_LocalizationController::OnActiveLocalizationChanged->Add(*this, &NV_OptionGO::Refresh);
}

template <class T>
void NV_OptionGO<T>::OnDisabled() {
    NV_LocalizationController::OnActiveLocalizationChanged->Remove(*this);
}

template <class T>
void NV_OptionGO<T>::Refresh() {
    if (!gameOption) return;
    txtTitle->Set("GM_GameOption_" + gameOption->GetName() + "_Title");
    SetHeight(layoutHeight);
    LoadCurrentValue();
}

template <class T>
void NV_OptionGO<T>::OptionModified() {
    if (OnOptionModified) OnOptionModified(gameOption->GetName());
    if (OnOptionValueChanged) OnOptionValueChanged(gameOption->LoadValue());
}

template class NV_OptionGO<bool>;
template class NV_OptionGO<int>;
template class NV_OptionGO<std::string>;

}  // namespace Norvik
