#pragma once

#include <functional>
#include <optional>

#include "ui/bundles/image_ab.h"
#include "ui/localization/localized_button.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

enum class OnlineMultiplayerUIState { DISCONNECTED, MATCHMAKING, PLAYER_FOUND };

/// The sheet over the table before an online game: searching, opponent found, or connection lost.
class NV_OnlineMatchmakingModal final : public Component {
public:
    /// Fades over to that state, and calls off a running auto-close.
    NV_OnlineMatchmakingModal& SetState(OnlineMultiplayerUIState newState);
    NV_OnlineMatchmakingModal& SetCloseOnBlockerClic(bool on);
    /// For when the player or the auto-close closes it; `Hide` does not call it.
    NV_OnlineMatchmakingModal& SetCallback(std::function<void()> action);
    /// The button counts the seconds down.
    NV_OnlineMatchmakingModal& SetAutoClose(float delay);
    void Reset();

    void Show() const { bottomSheetMrec->Show(); }
    void Hide() const { bottomSheetMrec->Hide(); }
    bool IsOpen() const { return bottomSheetMrec->IsOpen(); }

    LocalizationKeyGroup Title() const;
    LocalizationKeyGroup Msg() const { return KeyOf("Text"); }

    float CanvasFadeDuration = 0.2F;
    Ref<NV_BottomSheetMrec> bottomSheetMrec;
    Ref<AlphaGroup> canvasGroup;
    Ref<ImageAB> staticImage;
    Ref<LocalizedText> message;
    ABAddress Disconnected_Image;
    ABAddress Matchmaking_Image;
    ABAddress PlayerFound_Image;
    /// It lies off the centre of its parent, which turns.
    Ref<Object> MatchmakingMagnifier;
    Ref<LocalizedButton> Button;
    Ref<LocalizedText> BtnText;

private:
    void OnCreated() override;
    void OnButtonClicked() const { bottomSheetMrec->OnCloseClicked(); }
    void OnCloseClicked() const;

    Task<> C_TransitState(OnlineMultiplayerUIState newState);
    Until RenderStateOut() { return FadeTo(0); }
    Until RenderStateIn() { return FadeTo(1); }
    Until FadeTo(float alpha);
    void SetupState();
    void ShowButtonText() const { BtnText->Set(KeyOf("Button").With(secondsLeft)); }
    void AnimateMagnifier(bool searching) const;
    LocalizationKeyGroup KeyOf(std::string_view part) const;

    std::function<void()> OnModalClosed;
    std::optional<OnlineMultiplayerUIState> state;
    Task<> transition;
    Tween fade;
    Tween countdown;
    int secondsLeft = 0;
};

View OnlineMatchmakingView(NV_OnlineMatchmakingModal& modal);

}  // namespace Norvik
