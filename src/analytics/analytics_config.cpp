#include "analytics/analytics_config.h"

#include "foundation/logging/debug.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik::inline Analytics {
namespace {

void ReadMask(const Json& json, std::string_view name, ServiceSet& mask) {
    if (std::vector<AnalyticsService> services; ReadField(json, name, services)) {
        mask = {services.begin(), services.end()};
    }
}

template <class Key, class Record>
void ReadTable(const Json& json, std::string_view list, Key Record::* key, std::map<Key, Record>& table) {
    const LogContext context = typeid(AnalyticsConfig);
    for (const Record& record : FieldOr(json, list, std::vector<Record>{})) {
        if (!table.emplace(record.*key, record).second) {
            Debug::LogError(Format("{0} has more than one record. The first holds.", record.*key), context);
        }
    }
    for (const Key member : ValuesOf<Key>()) {
        if (!table.contains(member))
            Debug::LogError(Format("{0} has no record, and is sent nowhere.", member), context);
    }
}

}  // namespace

template <class T>
void from_json(const Json& json, AnalyticsEventConfig<T>& record) {
    record.Event = RequireField<T>(json, "Event");
    ReadField(json, "Single", record.Single);
    ReadMask(json, "targetServicesMask", record.TargetServices);
}

static void from_json(const Json& json, AnalyticsPropertyConfig& record) {
    record.Property = RequireField<NV_Analytics_Property>(json, "Property");
    ReadMask(json, "targetServicesMask", record.TargetServices);
}

void from_json(const Json& json, AnalyticsConfig& config) {
    ReadMask(json, "AnalyticsServicesMask", config.AnalyticsServices);
    ReadField(json, "AttributionService", config.AttributionService);

    const auto readEvents = [&]<class T>(std::string_view list, EventConfigs<T>& table) {
        ReadTable(json, list, &AnalyticsEventConfig<T>::Event, table);
        for (const auto& [event, record] : table) config.EventTargets.emplace(NameOf(event), record.TargetServices);
    };
    readEvents("customEventConfigs", config.CustomEventConfigs);
    readEvents("adEventConfigs", config.AdEventConfigs);
    readEvents("conversionPersonaEventConfigs", config.ConversionPersonaEventConfigs);
    readEvents("conversionUAEventConfigs", config.ConversionUAEventConfigs);
    readEvents("conversionLifecycleEventConfigs", config.ConversionLifecycleEventConfigs);
    readEvents("conversionRetentionEventConfigs", config.ConversionRetentionEventConfigs);
    ReadTable(json, "propertyConfigs", &AnalyticsPropertyConfig::Property, config.PropertyConfigs);
}

const AnalyticsConfig& AnalyticsConfig::instance() {
    return SettingsAsset<AnalyticsConfig>("AnalyticsConfig");
}

ServiceSet AnalyticsConfig::PropertyTargets(NV_Analytics_Property property) const {
    const auto record = PropertyConfigs.find(property);
    return record == PropertyConfigs.end() ? ServiceSet{} : Among(AnalyticsServices, record->second.TargetServices);
}

}  // namespace Norvik::inline Analytics
