#include "player/location/geo_location_controller.h"

#include "backend/services.h"
#include "foundation/files/json_object_local_file.h"
#include "platform/core/json.h"
#include "platform/io/web.h"

namespace Norvik {
namespace {

constexpr int StartUpTimeoutSeconds = 5;

JsonObjectLocalFile<GeoData> GeoDataFile() {
    return {"GeoData", true};
}

const Backend::Endpoint& Endpoint() {
    return Backend::Services::instance().endpoints.geolocation;
}

std::string FullUrl() {
    return Endpoint().address + "json/?key=" + UrlEscape(Endpoint().apiKey);
}

/// An error text may quote the address, or an answer that repeats it.
std::string WithoutKey(std::string_view text) {
    const std::string& key = Endpoint().apiKey;
    return key.empty() ? std::string(text) : ReplaceAll(ReplaceAll(text, key, "***"), UrlEscape(key), "***");
}

/// Throws JsonError.
GeoData ParseAnswer(std::string_view text) {
    auto answer = FromJson<GeoData>(ParseJson(text));
    if (answer.CountryCode.empty()) throw JsonError("The answer has no country code");
    answer.IsLocated = true;
    return answer;
}

}  // namespace

Task<> NV_GeoLocationController::InitializeRequirements() {
    LoadLocalLocation();
    if (!geoData.IsLocated) return StartLocatingTask({}, StartUpTimeoutSeconds);
    Log("GeoLocation status: restored");
    return Completed();
}

void NV_GeoLocationController::LoadLocalLocation() {
    try {
        if (const auto file = GeoDataFile(); file.Exists()) {
            geoData = file.Load();
            return;
        }
    } catch (const std::exception& error) {
        LogException(
            JsonError(Concat("Exception occured when trying to load GeoData local file json: ", error.what())));
    }
    geoData = {};
    SaveLocation();
}

void NV_GeoLocationController::SaveLocation() const {
    try {
        GeoDataFile().Save(geoData);
    } catch (const std::exception&) {
        LogWarning("GeoLocation status: kept for this run only");
    }
}

Task<> NV_GeoLocationController::StartLocatingTask(Callback onDataFetched, int timeout) {
    if (onDataFetched) GeoDataFetched.Add(*this, std::move(onDataFetched));
    if (!LocatingTask.IsRunning()) LocatingTask = LocateAsync(timeout);
    return LocatingTask;
}

Task<> NV_GeoLocationController::LocateAsync(int timeout) {
    Log("GeoLocation status: researching...");
    const WebResponse response = co_await Web::Send({.url = FullUrl(), .timeout = static_cast<double>(timeout)});
    if (response.Succeeded()) {
        OnCompleteRequest(response.body);
    } else {
        OnRequestFailed(response.Error());
    }
}

void NV_GeoLocationController::OnCompleteRequest(std::string_view text) {
    try {
        geoData = ParseAnswer(text);
    } catch (const JsonError& error) {
        return OnRequestFailed(error.what());
    }
    Log("GeoLocation status: located");
    SaveLocation();
    GeoDataFetched.Raise(geoData);
}

void NV_GeoLocationController::OnRequestFailed(std::string_view error) const {
    const std::string text = WithoutKey(error);
    LogError(text);
    LogError("GeoLocation status: failed to locate with error: " + text);
}

}  // namespace Norvik
