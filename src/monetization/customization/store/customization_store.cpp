/*
 * Runs the customization sheet from opening to saving. Prompt starts the preload of the thumbnails
 * and shows the sheet; the panels are built only once the preload is complete and its indicator
 * has gone, because a panel makes tiles just for thumbnails that are downloaded. Taps are kept in
 * the panels until Save collects them and passes them to the controller, while Close drops the
 * queued downloads.
 */
#include "monetization/customization/store/customization_store.h"

#include "foundation/logging/debug.h"
#include "monetization/customization/downloads/remote_bundle_manager.h"
#include "monetization/customization/store/customization_store_category.h"
#include "ui/loading/loading_indicator.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {
namespace {

/// An indicator outstays the downloads, and should not fall back to 0 when they are over.
float DownloadProgress() {
    return RemoteBundleManager::IsDownloading() ? RemoteBundleManager::Progress() : 1;
}

bool IsCustomizationCategoryValid(const CustomizationCategoryPtr& category) {
    // A category with a single product leaves nothing to choose, so at least two are needed. Null
    // is refused before the products are read.
    return category && category->Products.size() > 1;
}

}  // namespace

void NV_CustomizationStore::Prompt() {
    btnSave->onClick.Add(*this, &NV_CustomizationStore::OnSaveClicked);
    btnClose->onClick.Add(*this, &NV_CustomizationStore::OnCloseClicked);
    OnBeforeShow();
    bottomSheet->OnShownAction.Add(*this, &NV_CustomizationStore::OnShown);
    bottomSheet->Show();
}

void NV_CustomizationStore::OnBeforeShow() {
    initializeingLoadingIndicator->SetProgressProvider(DownloadProgress);
    NV_CustomizationController::instance().PreloadThumbnails(Guarded([this] { OnPreloadComplete(); }));
}

void NV_CustomizationStore::OnShown() {
    initializeingLoadingIndicator->Show(false);
}

void NV_CustomizationStore::OnPreloadComplete() {
    initializeingLoadingIndicator->Hide(Guarded([this] { Init(); }));
}

void NV_CustomizationStore::Init() {
    // Without a configuration no panel is added, and the note appears just as it does when there
    // is no category to show.
    if (const auto& config = NV_CustomizationController::instance().Config) AddPanels(*config);
    emptyNote->SetActive(Categories.empty());
}

void NV_CustomizationStore::AddPanels(const CustomizationConfig& config) {
    // Turns a category that is not worth a panel into null, which AddPanel skips. The additional
    // pieces and the avatars are passed as they are, so one product is enough for them.
    const auto ifValid = [](const auto& category) {
        return IsCustomizationCategoryValid(category) ? category : nullptr;
    };
    AddPanel<CustomizationStoreAudioCategory>(ifValid(config.SndBackgrounds));
    AddPanel<CustomizationStoreCustomPieceCategory>(ifValid(config.CustomPieces));
    AddPanel<CustomizationStoreBackgroundCategory>(ifValid(config.Backgrounds));
    AddPanel<CustomizationStoreCustomPieceCategory>(config.AdditionalCustomPieces);
    AddPanel<CustomizationStoreAvatarCategory>(config.Avatars);
}

template <class Panel>
void NV_CustomizationStore::AddPanel(const CustomizationCategoryPtr& category) {
    if (!category) return;
    // The plus makes a plain function pointer of the lambda. Its parameter names the concrete
    // panel type, which CustomizationCategoryView, taking the base class, does not.
    Categories.emplace_back(Spawn(CategoriesParent, +[](Panel& panel) { return CustomizationCategoryView(panel); }));
    Categories.back()->Init(category);
}

Task<> NV_CustomizationStore::OnSaveClicked() {
    bool applied = false;
    try {
        // If the player taps another variant and then the one in use again, there is no change
        // left. Nothing is applied then, but the downloads requested by those taps still have to
        // be dropped.
        if (CustomizationChoices changes = Changes(); !changes.empty()) {
            ShowLoadingAnimation();
            // Gives the overlay a frame to appear before the work of applying begins.
            co_await NextFrame();
            applied = co_await NV_CustomizationController::instance().ApplyCustomizationSelection(std::move(changes));
        } else {
            NV_CustomizationController::ClearDownloadQueue();
        }
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
        NV_CustomizationController::ClearDownloadQueue();
    }

    // The overlay is active only if a save was begun. Otherwise there is no indicator to wait for,
    // and the sheet closes at once.
    if (!savingOverlay->IsActive()) co_return bottomSheet->Hide();
    // DownloadProgress returns 1 when nothing is downloading, which would make a failed save look
    // complete, so the indicator loses its provider first.
    if (!applied) savingLoadingIndicator->SetProgressProvider(nullptr);
    savingLoadingIndicator->Hide(Guarded([this] { bottomSheet->Hide(); }));
}

void NV_CustomizationStore::OnCloseClicked() {
    // Hiding the sheet is not done here: the button is the sheet's own, borrowed by
    // CustomizationStoreView.
    NV_CustomizationController::ClearDownloadQueue();
}

CustomizationChoices NV_CustomizationStore::Changes() const {
    CustomizationChoices changes;
    for (const auto& panel : Categories) {
        if (panel->OptionValueChanged())
            changes.push_back({panel->GetCategory().Name, panel->GetCurrentItemOptionValue()});
    }
    return changes;
}

// Locks all the ways out of the sheet that it knows, so a save can be neither repeated nor left
// halfway. The lock is not lifted again, as OnSaveClicked ends by hiding the sheet.
void NV_CustomizationStore::ShowLoadingAnimation() {
    savingOverlay->SetActive(true);
    savingLoadingIndicator->SetProgressProvider(DownloadProgress);
    savingLoadingIndicator->Show(true);
    btnSave->SetInteractable(false);
    btnClose->SetInteractable(false);
    bottomSheet->SetCloseOnBlockerClick(false);
}

}  // namespace Norvik
