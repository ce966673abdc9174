#include "backend/services.h"
#include "bench/bench.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "platform/io/data_folder.h"
#include "platform/io/temporary_folder.h"
#include "platform/io/web.h"

namespace {

using Backend::Services;

constexpr int Rounds = 200;
constexpr int Starts = 9;
constexpr double FrameSeconds = 1.0 / 60;

/// The main thread's time from the call to its result: the client's work and the server's, and the frames between.
template <class Request>
double Cost(Request request) {
    return Milliseconds([&] {
        const auto task = request();
        while (task.IsRunning()) Runtime::Step(FrameSeconds);
        task.Result();
    });
}

template <class Request>
double MedianCost(Request request) {
    std::vector<double> samples;
    for (int round = 0; round < Rounds; ++round) samples.push_back(Cost([&] { return request(round); }));
    return Percentile(samples, 0.5);
}

/// About the size of the document that the app keeps for its player.
Json PlayerDocument(int round) {
    Json fields;
    for (int field = 0; field < 80; ++field) fields["Statistic_" + std::to_string(field)] = round + field;
    return fields;
}

void MeasureStarts() {
    std::vector<double> first;
    std::vector<double> later;
    for (int start = 0; start < Starts; ++start) {
        const TemporaryFolder folder;
        for (auto* samples : {&first, &later}) {
            const Runtime runtime;
            DataFolder::Open(folder.Root());
            samples->push_back(Milliseconds([] { Services::Start(); }));
        }
    }
    Report("backend_first_start_ms", Percentile(first, 0.5));
    Report("backend_later_start_ms", Percentile(later, 0.5));
}

void MeasureRequests() {
    const TemporaryFolder folder;
    const Runtime runtime;
    DataFolder::Open(folder.Root());
    Services& services = Services::Start();
    Backend::PlayFabClient& playFab = services.playFab;
    Backend::Firestore& store = services.game.firestore;
    Cost([&] { return playFab.LoginWithCustomID({"player", true}); });

    // The figure is that of the dearest kind of request.
    Report("backend_request_ms",
           std::max({
               MedianCost([&](int) { return playFab.AddUserVirtualCurrency({"GE", 1}); }),
               MedianCost([&](int round) { return playFab.UpdatePlayerStatistics({{{"GamesWon", round}}}); }),
               MedianCost([&](int) { return playFab.GetLeaderboard({"GamesWon"}); }),
               MedianCost([&](int) { return playFab.GetCatalogItems({}); }),
               MedianCost(
                   [&](int round) { return store.Collection("users").Document("player").Set(PlayerDocument(round)); }),
               MedianCost([&](int) { return store.Collection("ai_player_profile").GetAll(); }),
               MedianCost([&](int) { return services.remoteConfig.Fetch(); }),
           }));
    // The largest object, 4.5 MB of music, is read whole in one frame.
    Report("backend_download_ms",
           MedianCost([&](int) { return services.storage.Download("assetbundles/android/sndbackground.evening"); }));
    Report("backend_probe_us", 1000 * MedianCost([&](int) { return Web::Send({.url = services.endpoints.probe}); }));
}

const Topic topic("backend", [] {
    MeasureStarts();
    MeasureRequests();
});

}  // namespace
