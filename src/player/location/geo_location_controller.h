#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/services/base_service.h"
#include "player/location/geo_data.h"

namespace Norvik {

/// Finds out, once per install, in which country and region the device is. Until a request succeeds, each start tries
/// again and the device counts as being nowhere.
class NV_GeoLocationController final : public BaseService<NV_GeoLocationController> {
public:
    using Callback = std::function<void(const Norvik::GeoData&)>;

    const Norvik::GeoData& GeoData() const { return geoData; }

    /// Joins the running request, if there is one. `timeout` is in seconds.
    Task<> StartLocatingTask(Callback onDataFetched, int timeout);

    Event<const Norvik::GeoData&> GeoDataFetched;

private:
    Task<> InitializeRequirements() override;

    void LoadLocalLocation();
    void SaveLocation() const;
    Task<> LocateAsync(int timeout);
    void OnCompleteRequest(std::string_view text);
    void OnRequestFailed(std::string_view error) const;

    Norvik::GeoData geoData;
    Task<> LocatingTask;
};

}  // namespace Norvik
