#pragma once

#include <functional>

#include "platform/widgets/view.h"

namespace Norvik {

inline namespace UI {
class ImageAB;
class NV_ModalWindowBottomSheet;
}  // namespace UI

/// The content of the consent scene: the privacy text, and the one button that gives consent.
class GDPRScreen final : public Component {
public:
    Ref<Button> GiveConsentButton;
    Ref<Text> GDPRContent;
    Color LinkColor;

private:
    void OnStart() override;
};

/// Tells a Californian about their rights, and offers withdrawal.
class NV_CCPANotice final : public Component {
public:
    void Prompt();
    void OnWithdrawConsentButtonClicked();

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Text> Content;
    Ref<Button> WithdrawConsentButton;
    Color LinkColor;
};

/// Puts the game's consent picture on a consent sheet.
class NV_BottomSheetGDPR final : public Component {
public:
    Ref<ImageAB> gdprIcon;

private:
    void OnCreated() override;
};

/// A plain panel that asks to accept or decline a text.
class GDPRPrompt final : public Component {
public:
    void Prompt(std::string text, std::function<void(bool accepted)> result);
    void HidePrompt() { SetActive(false); }
    void OnAccept() { Answer(true, "User Accepted GDPR Terms"); }
    void OnDecline() { Answer(false, "User Declined GDPR Terms"); }

    Ref<Text> gdprText;
    Ref<Button> btnAccept;
    Ref<Button> btnDecline;

private:
    void OnCreated() override;
    void Answer(bool accepted, std::string_view logLine);

    std::function<void(bool)> GDPRResult;
};

/// The whole of the consent scene.
View GDPRScreenView(GDPRScreen& screen);
View CCPANoticeView(NV_CCPANotice& notice);
/// Hidden until it is prompted.
View GDPRPromptView(GDPRPrompt& prompt);

}  // namespace Norvik
