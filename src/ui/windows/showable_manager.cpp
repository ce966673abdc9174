#include "ui/windows/showable_manager.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/states/scene_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/canvas.h"
#include "player/user_data.h"

namespace Norvik::inline UI {
namespace {

int GetWindowLayer(const NV_AbstractShowable& window) {
    return Canvas::SortingOrderOf(window.GetObject());
}

void LogCaught(const std::exception& error) {
    Debug::LogException(error, ExceptionSource::NV);
}

}  // namespace

void NV_ShowableManager::PushWindow(NV_AbstractShowable& window) {
    for (auto& [layer, windows] : activeWindowsByLayer) std::erase(windows, &window);
    std::erase(leftBehind, &window);

    const int layer = GetWindowLayer(window);
    if (const auto top = TopWindow(); top && layer >= GetWindowLayer(*top)) top->HideAds();
    activeWindowsByLayer[layer].emplace_back(window);
    OnWindowCountChanged();
}

void NV_ShowableManager::PopWindow(NV_AbstractShowable& window) {
    const bool wasEmpty = activeWindowCount() == 0;
    std::size_t removed = 0;
    for (auto& [layer, windows] : activeWindowsByLayer) removed += std::erase(windows, &window);

    if (std::erase(leftBehind, &window) > 0) {
        // Its hide ends after the scene change that took it off the stack.
    } else if (wasEmpty) {
        Debug::LogWarningFormat(
            "NV_ShowableManager : Attempt of poping unregistered active window {0} : \nStack is empty",
            window.GetObject().Name());
    } else if (removed == 0) {
        Debug::LogErrorFormat(
            "NV_ShowableManager : Attempt of poping unregistered active window {0} : \nActive window not found",
            window.GetObject().Name());
    } else {
        OnWindowCountChanged();
    }
    if (const auto top = TopWindow()) top->TryToShowAds();
}

std::vector<Ref<NV_AbstractShowable>> NV_ShowableManager::activeWindowsFlatten() const {
    std::vector<Ref<NV_AbstractShowable>> all;
    for (const auto& [layer, windows] : activeWindowsByLayer) all.insert(all.end(), windows.begin(), windows.end());
    return all;
}

Ref<NV_AbstractShowable> NV_ShowableManager::TopWindow() const {
    const auto all = activeWindowsFlatten();
    return all.empty() ? nullptr : all.back();
}

void NV_ShowableManager::RegisterScreenView() const {
    UserStatistics& statistics = UserData::userStats();
    const auto top = TopWindow();
    if (!top) return statistics.RegisterScreenDisplay(NameOf(*SceneController::currentScene));

    const auto& [type, customName] = top->screenDefinition;
    const bool takesCustomName = type == ScreenType::OTHER || type == ScreenType::CONFIRMATION;
    if (takesCustomName && !customName.empty()) {
        statistics.RegisterScreenDisplay(customName);
    } else if (type != ScreenType::OTHER) {
        statistics.RegisterScreenDisplay(type);
    } else {
        Debug::LogError(top->GetObject().Name() +
                        " is marked as Custom Screen, but does not define custom screen name. Display is ignored on "
                        "Analytics.");
    }
}

void NV_ShowableManager::OnEnabled() {
    SceneController::OnSceneChangeRequest->Add(listening, [this](GameScene scene) { OnSceneChangeRequest(scene); });
    SceneController::OnSceneChanged->Add(listening,
                                         [this](GameScene, GameScene) { Attempt([this] { OnWindowCountChanged(); }); });
}

void NV_ShowableManager::OnSceneChangeRequest(GameScene scene) {
    std::erase_if(leftBehind, [](const Ref<NV_AbstractShowable>& window) { return !window; });
    const auto taken = activeWindowsFlatten();
    leftBehind.insert(leftBehind.end(), taken.begin(), taken.end());
    activeWindowsByLayer.clear();
    requestedScene = scene;
}

void NV_ShowableManager::OnWindowCountChanged() const {
    if (!requestedScene) return;
    Attempt([this] { RegisterScreenView(); });
    if (requestedScene == GameScene::GamePlay) OnGameplayWindowCountChanged();
    if (requestedScene == GameScene::GameplayAdvancedTutorial) OnAdvancedTutorialWindwCountChanged();
}

void NV_ShowableManager::OnGameplayWindowCountChanged() const {
    NV_AdController& ads = NV_AdController::instance();
    activeWindowCount() == 0 ? ads.RequestBottomBanner() : ads.HideBottomBanner();
    AnnounceCount();
}

void NV_ShowableManager::AnnounceCount() const {
    OnGameplayWindowCountChangedAction->RaiseCatching(LogCaught, activeWindowCount());
}

}  // namespace Norvik::inline UI
