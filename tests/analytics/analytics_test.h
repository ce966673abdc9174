#pragma once

#include <gmock/gmock.h>

#include "analytics/analytics_manager.h"
#include "backend/services.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/package.h"
#include "player/user_data.h"
#include "support/app_test.h"
#include "support/log_texts.h"

namespace Norvik {

using Backend::Fault;
using Backend::Service;
using Texts = std::vector<std::string>;

/// The whole app, seen through the journals of the analytics services.
class AnalyticsTest : public AppTest {
protected:
    static constexpr Service Firebase = Service::FirebaseAnalytics;
    static constexpr std::array EventServices{Firebase, Service::Attribution, Service::Amplitude};

    static NV_AnalyticsManager& Manager() { return NV_AnalyticsManager::instance(); }
    static Backend::Services& Services() { return Backend::Services::instance(); }

    /// Waits for the home screen, and for what is read in the background.
    void ReachHome() {
        Until("Home");
        Wait(1);
    }

    /// Lets the uploads in flight arrive, and forgets them.
    void ClearJournal() {
        Flush();
        Services().embedded.journal.Clear();
    }
    void Flush() { Wait(0.5); }

    static Texts Events(Service service, std::string_view containing = {}) {
        Texts names;
        for (const auto& entry : Services().embedded.journal.Read(service, "event")) {
            if (Contains(entry.name, containing)) names.push_back(entry.name);
        }
        return names;
    }

    /// Those of the latest event of that name, but for the generic ones; null if there was no such event.
    static Json Parameters(Service service, std::string_view event) {
        Json parameters;
        for (const auto& entry : Services().embedded.journal.Read(service, "event")) {
            if (entry.name != event) continue;
            parameters = entry.Details();
            for (const char* generic : {"hyq_id", "af_id", "debug_mode"}) parameters.erase(generic);
        }
        return parameters;
    }

    /// Every value that the property was given, oldest first.
    static Texts Property(Service service, std::string_view name) {
        Texts values;
        for (const auto& entry : Services().embedded.journal.Read(service, "property")) {
            if (entry.name == name) values.push_back(entry.Details());
        }
        return values;
    }

    /// For this run, which must not have started yet.
    void EditSettings(const std::string& name, const std::function<void(Json&)>& edit) {
        Launch();
        const std::string file = "settings/" + name + ".json";
        Json settings = Package::ReadJson(file);
        edit(settings);
        Files::Write(overlay.Root() / file, ToText(settings));
        Package::AddOverlay(overlay.Root());
    }

private:
    TemporaryFolder overlay;
};

}  // namespace Norvik
