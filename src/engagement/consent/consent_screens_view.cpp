#include "engagement/consent/consent_screens.h"
#include "foundation/display/fix_scale_factor.h"
#include "foundation/utilities/open_hyperlinks.h"
#include "platform/widgets/controls/scroll_view.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View ConsentPictureView(NV_BottomSheetGDPR& decoration, float height) {
    return Stack({}, Art().Height(height).Bind(decoration.gdprIcon)).Name("ConsentPicture");
}

View LegalText() {
    return Label(Type::Body).Name("ConsentText").Add<OpenHyperlinks>();
}

View PaperPanel(View content, float maxWidth = Frame::SheetWidth) {
    return content.Background(Palette::Paper, Radius::Sheet).Shadow(Elevation::Window).MaxWidth(maxWidth);
}

}  // namespace

View GDPRScreenView(GDPRScreen& screen) {
    screen.LinkColor = Palette::Primary;
    return ScaledCanvas(
        Layers::Scene, FeltBackground(),
        Column(
            {.padding = Space::L, .justify = Justify::Center},
            // As wide as the store on a tablet, so that the whole text fits there without scrolling in every language.
            PaperPanel(Column({.padding = Space::XL, .gap = Space::L},
                              VerticalScroll(Column({.gap = Space::L}, Template(ConsentPictureView, 112),
                                                    LegalText().Bind(screen.GDPRContent))),
                              PrimaryButton("GiveConsent", "NV_Consent_Agree").Bind(screen.GiveConsentButton)),
                       Frame::WideSheetWidth))
            .Fill());
}

View CCPANoticeView(NV_CCPANotice& notice) {
    notice.LinkColor = Palette::Primary;
    return Sheet(
        notice.bottomSheet,
        {.screen = ScreenType::CCPA,
         .title = "NV_Consent_Notice",
         .stackedActions = true,
         .maxWidth = Frame::WideSheetWidth},
        Template(ConsentPictureView, 160), LegalText().Bind(notice.Content),
        Actions(PrimaryButton("Continue", "NV_Generic_Button_Continue"),
                TextButton("WithdrawConsent", "NV_Consent_CCPA_Withdraw_Consent").Bind(notice.WithdrawConsentButton)));
}

View GDPRPromptView(GDPRPrompt& prompt) {
    View answers =
        Row({.gap = Space::M}, SecondaryButton("Decline", "NV_Generic_Button_Decline").Flex().Bind(prompt.btnDecline),
            PrimaryButton("Accept", "NV_Generic_Button_Accept").Flex().Bind(prompt.btnAccept));
    return Column({.padding = Space::L, .justify = Justify::Center},
                  PaperPanel(Column({.padding = Space::XL, .gap = Space::L}, LegalText().Bind(prompt.gdprText),
                                    std::move(answers))))
        .Background(Palette::Scrim)
        .Solid()
        .Fill()
        .Hidden();
}

}  // namespace Norvik
