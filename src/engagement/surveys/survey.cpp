/*
 * Builds the pages of a survey side by side, slides between them and sends one report at the end.
 * Prompt creates the pages and shows the sheet; from then on every move goes through
 * SetActiveSheetId, which also updates the counter, the progress bar and the buttons. Submitting
 * and closing share the `reported` flag, so the first of them sends the report and the other does
 * nothing.
 */
#include "engagement/surveys/survey.h"

#include "engagement/surveys/survey_controller.h"
#include "foundation/logging/guard.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

constexpr float SlideSeconds = 0.5F;

}  // namespace

template <class Page>
Page& NV_Survey::AddSheet() {
    Page& page = *Spawn(SheetView, +[](Page& sheet) { return SurveySheetView(sheet); });
    // Read before the page joins the list, so it is the page's own index: the third page gets 2
    // and spans anchors 2 to 3, two widths to the right of the first.
    const auto place = static_cast<float>(SheetCount());
    page.GetObject().SetAnchors({place, 0}, {place + 1, 1});
    page.ResultChanged.Add(*this, [this, &page] { OnResultChanged(page); });
    sheets.emplace_back(page);
    return page;
}

void NV_Survey::Prompt(std::optional<SurveyConfig> surveyConfig) {
    // Without an argument the present configuration stays, which is the default one at first.
    if (surveyConfig) config = std::move(*surveyConfig);

    // The score must be the first page and the free text the last, as BuildReport finds them by
    // those places.
    AddSheet<NV_SurveySheetNPS>().Init();
    for (const QuestionConfig& question : config.questions) {
        switch (question.type) {
            case QuestionType::SINGLE_CHOICE:
            case QuestionType::MULTI_CHOICE: AddSheet<NV_SurveySheetDynamic>().Init(question); break;
            case QuestionType::GRADE_RANGE: AddSheet<NV_SurveySheetRange>().Init(question); break;
        }
    }
    AddSheet<NV_SurveySheetFeedback>().Init();

    NextButton->onClick.Add(*this, &NV_Survey::OnNextButtonClicked);
    PreviousButton->onClick.Add(*this, &NV_Survey::OnPreviousButtonClicked);
    bottomSheet->Closed.Add(*this, &NV_Survey::OnClosed);
    SetActiveSheetId(0);
    bottomSheet->Show();
}

void NV_Survey::SetActiveSheetId(int value) {
    // Cancels a pending automatic step, which would otherwise move on from the page chosen now.
    autoNext.Stop();
    activeSheetId = std::clamp(value, 0, SheetCount() - 1);

    const auto place = static_cast<float>(activeSheetId);
    Tween::CancelAll(SheetView);
    // Page index 2 with a width of 400 slides to -800. In a survey of five pages the tracker then
    // reads "3/5" and the bar is filled to 0.6.
    Tween::MoveAnchoredX(SheetView, -place * SheetView->Width(), SlideSeconds).Eased(Ease::InQuart);
    FormTracker->SetText(Format("{0}/{1}", activeSheetId + 1, SheetCount()));
    progress->SetFillAmount((place + 1) / static_cast<float>(SheetCount()));
    RefreshButtons();
}

void NV_Survey::Submit() {
    if (std::exchange(reported, true)) return;
    SendReport();
    SurveyController::SurveySubmitted();
}

void NV_Survey::OnNextButtonClicked() {
    if (!IsOnLastSheet()) return NextSheet();
    // Submitting precedes hiding, so that the flag is already set when the sheet's closing reaches
    // OnClosed, which would otherwise count the survey as skipped.
    Submit();
    bottomSheet->Hide();
}

void NV_Survey::OnClosed() {
    if (std::exchange(reported, true)) return;
    // A survey that is closed early still sends the answers as they stand.
    SendReport();
    SurveyController::SurveySkipped();
}

void NV_Survey::OnResultChanged(const NV_SurveySheetBase& sheet) {
    // A page that is sliding out can still be tapped, which must not skip the one that is sliding in.
    if (&sheet != &ActiveSheet() || !sheet.AutoNext()) return RefreshButtons();
    // A further change during the short delay starts no second timer, which would skip a page.
    if (!autoNext.IsRunning()) autoNext = After(*this, AUTO_NEXT_DELAY, [this] { NextSheet(); });
}

void NV_Survey::RefreshButtons() {
    // The button is hidden only on a page that moves on by itself and still awaits a choice. Going
    // back to an answered page therefore shows it.
    NextButton->SetActive(IsOnLastSheet() || !ActiveSheet().AutoNext() || !ActiveSheet().AwaitsChoice());
    NextButton->txt->Set(IsOnLastSheet() ? "NV_Survey_Submit" : "NV_Survey_Next");
    PreviousButton->SetActive(activeSheetId > 0);
}

SurveyReport NV_Survey::BuildReport() const {
    SurveyReport report = SurveyReport::OfThisPlayer();
    report.NPS = sheets.front().As<NV_SurveySheetNPS>()->GetResult();
    // Choice answers come first and range answers after them, whatever the order of the questions:
    // choice, range, choice is reported as choice, choice, range. The question id tells which
    // answer is which.
    for (const auto& sheet : sheets) {
        if (const auto page = sheet.As<NV_SurveySheetDynamic>()) {
            report.answers.push_back({page->config.questionId, page->GetResult()});
        }
    }
    for (const auto& sheet : sheets) {
        if (const auto page = sheet.As<NV_SurveySheetRange>()) {
            report.answers.push_back({page->config.questionId, {page->GetResult()}});
        }
    }
    report.feedback = sheets.back().As<NV_SurveySheetFeedback>()->GetResult();
    return report;
}

void NV_Survey::SendReport() const {
    // The report is turned into text while the capture is made, so the upload does not depend on
    // the pages.
    AttemptTask(
        [id = config.surveyId, report = ToText(BuildReport())] { return SurveyController::UploadReport(id, report); });
}

}  // namespace Norvik
