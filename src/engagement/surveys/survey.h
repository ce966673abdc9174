#pragma once

#include <optional>

#include "engagement/surveys/survey_sheets.h"
#include "ui/localization/localized_button.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

/// The bottom sheet that runs one survey: a score, the configured questions and a free text, a page for each. It sends
/// one report, whether it is submitted or closed.
class NV_Survey final : public Component {
public:
    static constexpr double AUTO_NEXT_DELAY = 0.1;

    void Prompt(std::optional<SurveyConfig> surveyConfig = {});

    int ActiveSheetId() const { return activeSheetId; }
    /// Held within the pages.
    void SetActiveSheetId(int value);
    void NextSheet() { SetActiveSheetId(activeSheetId + 1); }
    void PreviousSheet() { SetActiveSheetId(activeSheetId - 1); }

    /// Leaves the sheet open.
    void Submit();

    void OnNextButtonClicked();
    void OnPreviousButtonClicked() { PreviousSheet(); }
    void OnClosed();

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    /// As large as one page. The others lie to its right, and it slides to bring them into view.
    Ref<Object> SheetView;
    Ref<Text> FormTracker;
    Ref<Image> progress;
    Ref<LocalizedButton> NextButton;
    Ref<Button> PreviousButton;

private:
    template <class Page>
    Page& AddSheet();
    int SheetCount() const { return static_cast<int>(sheets.size()); }
    bool IsOnLastSheet() const { return activeSheetId == SheetCount() - 1; }
    NV_SurveySheetBase& ActiveSheet() const { return *sheets.at(static_cast<std::size_t>(activeSheetId)); }

    void OnResultChanged(const NV_SurveySheetBase& sheet);
    void RefreshButtons();
    SurveyReport BuildReport() const;
    void SendReport() const;

    SurveyConfig config = SurveyConfig::Default();
    std::vector<Ref<NV_SurveySheetBase>> sheets;
    int activeSheetId = 0;
    Task<> autoNext;
    bool reported = false;
};

View SurveyView(NV_Survey& survey);

}  // namespace Norvik
