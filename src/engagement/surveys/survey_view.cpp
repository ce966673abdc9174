#include "engagement/surveys/survey.h"
#include "engagement/surveys/survey_answers.h"
#include "platform/host/device.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr int ScoreCount = 11;
constexpr int GradeCount = 5;
constexpr int LongestFeedback = 1000;
constexpr int LongestAddress = 254;

View ScoreView(SurveyNPSToggle& score, int value, float side) {
    return Group(Label(Type::Action, std::to_string(value)))
        .Name(Concat("Score", value))
        .Size(side)
        .Background(Palette::Card, Radius::M)
        .Add<ButtonLook>()
        .Bind(score.toggle)
        .Bind(score.colorType);
}

View GradeView(SurveyRangeAnswer& answer, int grade) {
    answer.ABAdressOn.emplace_back("norvik", Format("Survey_Range{0}_On", grade + 1));
    answer.ABAdressOff.emplace_back("norvik", Format("Survey_Range{0}_Off", grade + 1));
    return Group(Art().Fill(Space::XS))
        .Name(Concat("Grade", grade))
        .Size(60)
        .Rounded(Radius::Pill)
        .Add<ButtonLook>()
        .Bind(answer.toggles);
}

/// Keeps a button's place while that is hidden.
View Slot(View button) {
    return Column({.height = 52}, std::move(button));
}

}  // namespace

View SurveyView(NV_Survey& survey) {
    return Sheet(survey.bottomSheet,
                 {.screen = ScreenType::SURVEY, .title = "NV_Survey_Title", .scrolls = false, .padding = 0},
                 Pinned(Row({.gap = Space::M}, ProgressTrack(survey.progress).Flex(),
                            Label(Type::Caption).Name("FormTracker").OneLine(1).Bind(survey.FormTracker))),
                 Group(View().Fill().Bind(survey.SheetView)).Clip().Flex(),
                 Actions(Slot(SecondaryButton("Previous", "NV_Survey_Previous").Bind(survey.PreviousButton)),
                         Slot(PrimaryButton("Next", "NV_Survey_Next").Bind(survey.NextButton))))
        .Name("Survey");
}

View SurveySheetView(NV_SurveySheetBase& sheet) {
    return VerticalScroll(Column({.padding = {Space::S, Space::Gutter}, .gap = Space::S},
                                 Column({.padding = {0, 0, Space::S, 0}},
                                        Localized(Type::Heading).Name("Question").Bind(sheet.question)))
                              .Bind(sheet.content))
        .Fill();
}

View SurveyScoresView() {
    // A phone is too narrow for eleven fingers side by side.
    const bool wide = Device::Kind() == DeviceKind::Tablet;
    const int perRow = wide ? ScoreCount : 6;
    Views rows;
    for (int first = 0; first < ScoreCount; first += perRow) {
        rows.push_back(Row({.gap = wide ? 3 : Space::S, .justify = Justify::Center},
                           Repeat(std::min(perRow, ScoreCount - first),
                                  [&](int i) { return Template(ScoreView, first + i, wide ? Frame::Touch : 54); })));
    }
    return Exclusive(Column({.gap = Space::S}, std::move(rows), Localized(Type::Note.Centered(), "NV_Survey_Scale_NPS"),
                            Gap(Space::S), Art("nv_illustrations", "Survey").MaxHeight(160)));
}

View SurveyRangeAnswerView(SurveyRangeAnswer& answer) {
    return Exclusive(OnCard(
        Column({.padding = {Space::XL, Space::L}, .gap = Space::M},
               Row({.justify = Justify::SpaceBetween}, Repeat(GradeCount, [&](int i) { return GradeView(answer, i); })),
               Row({.padding = {0, Space::XS}, .justify = Justify::SpaceBetween},
                   Localized(Type::Note, "NV_Survey_Scale_Low"), Localized(Type::Note, "NV_Survey_Scale_High")))));
}

View SurveyDynamicAnswerView(SurveyDynamicAnswer& answer, const std::string& answerId, bool multiChoice) {
    const auto control = multiChoice ? Checkbox : Radio;
    return OnCard(control("Answer" + answerId, Localized(Type::Body).Bind(answer.answerText), false))
        .MinHeight(48)
        .With<LinearLayout>([](LinearLayout& row) { row.SetPadding({Space::S, Space::L}); })
        .Bind(answer.toggle);
}

View SurveyFeedbackView(Ref<TextInput>& feedback, LocalizationKeyGroup emailQuestion, Ref<TextInput>& email) {
    // The text box takes the room that the sheet leaves.
    return Column(
               {.gap = Space::L},
               TextField(
                   "FeedbackText",
                   {.placeholderKey = "NV_Survey_Feedback_Placeholder", .lines = 5, .characterLimit = LongestFeedback})
                   .Flex()
                   .Bind(feedback),
               Localized(Type::Heading, std::move(emailQuestion)),
               TextField("Email", {.placeholderKey = "NV_Survey_Email_Placeholder", .characterLimit = LongestAddress})
                   .Bind(email))
        .Flex();
}

}  // namespace Norvik
