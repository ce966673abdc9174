#pragma once

#include "monetization/customization/customization_controller.h"
#include "platform/widgets/view.h"

namespace Norvik {

inline namespace UI {
class NV_LoadingIndicator;
class NV_ModalWindowBottomSheet;
}  // namespace UI

class ACustomizationStoreCategory;

/// The sheet in which the player picks a variant of each category. Only Save changes anything.
class NV_CustomizationStore final : public Component {
public:
    void Prompt();

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Object> CategoriesParent;
    /// In place of the panels, when the configuration offers nothing.
    Ref<Object> emptyNote;
    Ref<NV_LoadingIndicator> initializeingLoadingIndicator;
    Ref<Object> savingOverlay;
    Ref<NV_LoadingIndicator> savingLoadingIndicator;
    Ref<Button> btnSave;
    Ref<Button> btnClose;

private:
    void OnBeforeShow();
    void OnShown();
    void OnPreloadComplete();

    void Init();
    void AddPanels(const CustomizationConfig& config);
    template <class Panel>
    void AddPanel(const CustomizationCategoryPtr& category);

    Task<> OnSaveClicked();
    void OnCloseClicked();
    CustomizationChoices Changes() const;
    void ShowLoadingAnimation();

    std::vector<Ref<ACustomizationStoreCategory>> Categories;
};

View CustomizationStoreView(NV_CustomizationStore& store);

}  // namespace Norvik
