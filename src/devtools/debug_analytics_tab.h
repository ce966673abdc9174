#pragma once

#include "analytics/analytics_service.h"
#include "analytics/events/event_types.h"
#include "analytics/events/parameter.h"
#include "platform/widgets/long_text.h"
#include "player/statistics/segments.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// A line for each event and property that goes to an analytics service, under the player's segments.
class DebugAnalyticsTab final : public OverlayTab {
public:
    void HandleEventSent(AnalyticsService service, const std::string& eventName, const EventParameters& parameters);
    void HandlePropertySent(AnalyticsService service, NV_Analytics_Property property, const std::string& value);
    void HandlePlayerSegmentChanged(HYQ_Lifecycle lifecycle, HYQ_Engagement engagement);
    static void OnPersonnasClicked();

    void OnActivate() override;

    Ref<LongText> txtLog;
    Ref<Text> txtSegment;
    Ref<Button> btnShowPersonnas;

private:
    void OnCreated() override { btnShowPersonnas->onClick.Add(*this, OnPersonnasClicked); }
    void Append(std::string_view name, AnalyticsService service, std::string_view parameters, std::string_view color);
};

View DebugAnalyticsTabView(DebugAnalyticsTab& tab);

}  // namespace Norvik
