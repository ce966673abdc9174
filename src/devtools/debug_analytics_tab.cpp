#include "devtools/debug_analytics_tab.h"

#include "analytics/events/persona.h"
#include "foundation/common/common.h"
#include "player/user_data.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

constexpr std::string_view EventColor = "#F8BC04";
constexpr std::string_view PropertyColor = "#8F24CE";

}  // namespace

void DebugAnalyticsTab::HandleEventSent(AnalyticsService service, const std::string& eventName,
                                        const EventParameters& parameters) {
    Append(eventName, service, Common::ParametersToString(parameters), EventColor);
}

void DebugAnalyticsTab::HandlePropertySent(AnalyticsService service, NV_Analytics_Property property,
                                           const std::string& value) {
    Append(NameOf(property), service, value, PropertyColor);
}

void DebugAnalyticsTab::Append(std::string_view name, AnalyticsService service, std::string_view parameters,
                               std::string_view color) {
    const std::string message = Format("[{0}]: to {1}. Parameters: [{2}]", name, service, parameters);
    txtLog->Append(Format("\n[{0:000.00}]: <color={1}>{2}: </color>", Time::Real(), color, EscapeRichText(message)));
}

void DebugAnalyticsTab::HandlePlayerSegmentChanged(HYQ_Lifecycle lifecycle, HYQ_Engagement engagement) {
    txtSegment->SetText(Concat(lifecycle, " | ", engagement));
}

void DebugAnalyticsTab::OnActivate() {
    const UserStatistics& stats = UserData::userStats();
    HandlePlayerSegmentChanged(stats.playerLifecycle(), stats.playerEngagement());
}

void DebugAnalyticsTab::OnPersonnasClicked() {
    const std::string names =
        Join(UserData::userStats().personas, "\n", [](NV_Analytics_Persona persona) { return FormatValue(persona); });
    DialogCanvasController::RequestConfirmationPrompt(std::string("Personnas"), names, ConfirmationOption::OK, "");
}

}  // namespace Norvik
