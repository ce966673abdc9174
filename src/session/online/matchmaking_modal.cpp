#include "session/online/matchmaking_modal.h"

#include <cmath>

#include "foundation/logging/debug.h"
#include "platform/core/enum_names.h"
#include "player/user_data.h"
#include "session/online/online_multiplayer_controller.h"
#include "ui/views/button_look.h"

namespace Norvik {

using enum OnlineMultiplayerUIState;

void NV_OnlineMatchmakingModal::OnCreated() {
    Button->onClick.Add(*this, &NV_OnlineMatchmakingModal::OnButtonClicked);
}

NV_OnlineMatchmakingModal& NV_OnlineMatchmakingModal::SetState(OnlineMultiplayerUIState newState) {
    Debug::LogFormat(this, "ModalWindow SetState({0})", NameOf(newState));
    Reset();
    bottomSheetMrec->Closed.Add(*this, &NV_OnlineMatchmakingModal::OnCloseClicked);
    transition.Stop();
    transition = StartRoutine(C_TransitState(newState));
    UserData::userStats().RegisterScreenDisplay(Format("MULTIPLAYER_{0}", NameOf(newState)));
    return *this;
}

NV_OnlineMatchmakingModal& NV_OnlineMatchmakingModal::SetCloseOnBlockerClic(bool on) {
    bottomSheetMrec->SetCloseOnBlockerClick(on);
    return *this;
}

NV_OnlineMatchmakingModal& NV_OnlineMatchmakingModal::SetCallback(std::function<void()> action) {
    OnModalClosed = std::move(action);
    return *this;
}

NV_OnlineMatchmakingModal& NV_OnlineMatchmakingModal::SetAutoClose(float delay) {
    bottomSheetMrec->SetAutoClose(delay);
    countdown.Cancel();
    countdown = Tween::Value(*this, delay, 0, delay, [this](float seconds) {
        secondsLeft = std::max(1, static_cast<int>(std::ceil(seconds)));
        if (state == PLAYER_FOUND) ShowButtonText();
    });
    return *this;
}

void NV_OnlineMatchmakingModal::Reset() {
    bottomSheetMrec->Reset();
    countdown.Cancel();
}

void NV_OnlineMatchmakingModal::OnCloseClicked() const {
    // A copy, since the callback may set another.
    if (const auto callback = OnModalClosed) callback();
}

Task<> NV_OnlineMatchmakingModal::C_TransitState(OnlineMultiplayerUIState newState) {
    if (state) {
        // The button already has its new meaning, but still its old label.
        canvasGroup->SetInteractable(false);
        co_await RenderStateOut();
        canvasGroup->SetInteractable(true);
    }
    state = newState;
    SetupState();
    co_await RenderStateIn();
}

Until NV_OnlineMatchmakingModal::FadeTo(float alpha) {
    fade.Cancel();
    fade = Tween::Alpha(canvasGroup, alpha, CanvasFadeDuration);
    return fade.Ended();
}

void NV_OnlineMatchmakingModal::SetupState() {
    bottomSheetMrec->SetTitle(Title());
    message->Set(Msg());
    staticImage->Set(state == MATCHMAKING    ? Matchmaking_Image
                     : state == PLAYER_FOUND ? PlayerFound_Image
                                             : Disconnected_Image);
    ShowButtonText();
    Button->GetObject().Get<ButtonLook>()->SetStyle(state == PLAYER_FOUND ? ButtonStyle::Primary
                                                                          : ButtonStyle::Secondary);
    AnimateMagnifier(state == MATCHMAKING);
}

void NV_OnlineMatchmakingModal::AnimateMagnifier(bool searching) const {
    constexpr float LapSeconds = 2;
    constexpr int Laps = 10;
    Object& icon = *MatchmakingMagnifier;
    Tween::CancelAll(icon);
    icon.SetScale(1);
    icon.SetActive(searching);
    if (!searching) return;

    Tween::Value(icon, 0, -360, LapSeconds, [&icon](float degrees) {
        icon.Parent()->SetRotation(degrees);
        icon.SetRotation(-degrees);
    }).Loop(Laps);
    Tween::Scale(icon, 1.4F, LapSeconds).PingPong(Laps);
}

LocalizationKeyGroup NV_OnlineMatchmakingModal::Title() const {
    const auto& opponent = NV_OnlineMultiplayerController::instance().OpponentProfile();
    return state == PLAYER_FOUND ? KeyOf("Title").With(opponent ? opponent->NameForLabel() : "") : KeyOf("Title");
}

LocalizationKeyGroup NV_OnlineMatchmakingModal::KeyOf(std::string_view part) const {
    const char* name = state == PLAYER_FOUND ? "Player_Found" : state == DISCONNECTED ? "Disconnected" : "Matchmaking";
    return Concat("NV_OnlineMultiplayer_", name, '_', part);
}

}  // namespace Norvik
