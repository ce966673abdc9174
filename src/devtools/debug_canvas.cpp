#include "devtools/debug_canvas.h"

#include "foundation/logging/debug_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/states/scene_controller.h"
#include "platform/core/waits.h"
#include "session/norvik_adapter.h"
#include "ui/windows/abstract_showable.h"

namespace Norvik {

void DebugCanvas::OnEnabled() {
    NorvikAdapter::OnRoundStartedEvent->Add(listening, [this] { Attempt([this] { OnRoundStarted(); }); });
    SceneController::OnSceneChanged->Add(
        listening, [this](GameScene, GameScene next) { txtAiToPlay->SetActive(next == GameScene::GamePlay); });
    NV_AbstractShowable::OnActiveWindowsChanged->Add(listening, [this] { OnActiveWindowsChanged(); });
}

Task<> DebugCanvas::ShowOnceInDebugMode() {
    co_await Until(DebugManager::IsDebugActive);
    Show();
}

void DebugCanvas::SetShown(bool shown) {
    parent->SetActive(shown && DebugManager::IsDebugActive());
}

void DebugCanvas::OnRoundStarted() {
    if (!DebugManager::IsDebugActive()) return;
    txtGameSpecific->SetText(DebugManager::RoundsLine());
    txtGameSpecific->SetActive(true);
    SetCurrentAIToPlay(NorvikAdapter::instance().GetAILevel());
}

void DebugCanvas::OnActiveWindowsChanged() {
    std::string names;
    for (const auto& window : *NV_AbstractShowable::activeWindows) {
        if (window) names += window->GetObject().Name() + '\n';
    }
    txtActiveWindows->SetText(std::move(names));
}

}  // namespace Norvik
