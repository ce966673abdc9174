/*
 * Builds the views of the rating popup, the feedback sheet and one row of that sheet, and binds
 * their widgets to the members that the popup and sheet classes work with. The views also supply
 * data: the faded star colour and the list of reasons are set here, so a view must be built before
 * Prompt is called on its object.
 */
#include "engagement/rating/rate_our_app.h"
#include "engagement/rating/user_feedback.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr int StarCount = 5;

View StarView(int index) {
    // The name counts from 1, so index 0 becomes "Star1".
    return Tappable(Concat("Star", index + 1),
                    Group(Art("norvik", "Star_Full").Fill(Space::XS)).Size(56).Rounded(Radius::Pill));
}

}  // namespace

View RateOurAppView(NV_RateOurApp& popup) {
    // LightStars paints unselected stars with this, beginning with the first call in Prompt.
    popup.colorFaded = Palette::Ink.WithAlpha(0.22F);
    return Popup(popup, {.screen = ScreenType::RATE_APP_HYQ, .title = "NV_RateOurApp_Title", .picture = "Rating"},
                 Message("NV_RateOurApp_Message"),
                 Row({.justify = Justify::Center},
                     Repeat(StarCount, [&](int index) { return StarView(index).Bind(popup.stars); })),
                 Actions(PrimaryButton("Submit", "NV_RateOurApp_Submit").Bind(popup.btnSubmit)))
        .Name("RateOurApp");
}

View UserFeedbackView(NV_UserFeedback& feedback) {
    // Each entry serves twice: as the end of a text key, so that "TooHard" shows
    // "NV_Feedback_TooHard", and unchanged as the reason reported on submission. Renaming one
    // therefore changes both.
    feedback.reasons = {"TooManyAds", "TooHard", "TooEasy", "Rules", "Design", "Bugs", "Other"};
    // High enough to cover the daily bonus, which opens just before the rating popup and waits behind it. The picture
    // takes what room the reasons leave, up to its full size.
    return Sheet(feedback.bottomSheet,
                 {.screen = ScreenType::BAD_RATE_FEEDBACK,
                  .title = "NV_UserFeedback_Title",
                  .type = SheetType::FULLSCREEN,
                  .scrolls = false},
                 Art("nv_illustrations", "Survey").MaxHeight(160).MinHeight(0).Flex(),
                 Localized(Type::Note, "NV_UserFeedback_Message"),
                 Grid({.gap = Space::S, .minCellWidth = 240}).Bind(feedback.reasonsParent),
                 Actions(PrimaryButton("Submit", "NV_UserFeedback_Submit").Bind(feedback.btnSubmit)))
        .Name("UserFeedback");
}

View FeedbackCheckboxView(NV_FeedbackCheckbox& row) {
    // The label starts without a text; Setup sets it once the row has been spawned.
    return OnCard(Checkbox({}, Localized(Type::Body).Bind(row.txtTitle)))
        .MinHeight(48)
        .With<LinearLayout>([](LinearLayout& line) { line.SetPadding({Space::S, Space::L}); })
        .Bind(row.toggle);
}

}  // namespace Norvik
