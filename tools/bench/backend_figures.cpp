#include <chrono>
#include <thread>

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
/// Each takes a few frames of real time.
constexpr int DownloadRounds = 40;
constexpr int Starts = 9;
constexpr double FrameSeconds = 1.0 / 60;

/// The main thread's time from the call to its result: the client's work and the server's, in the call and in each
/// frame until the result. Between frames the app's loop sleeps until the next one, and so does this for `idle`, in
/// which other threads may work.
template <class Request>
double Cost(Request request, std::chrono::duration<double> idle = {}) {
    const auto start = std::chrono::steady_clock::now();
    const auto task = request();
    double busy = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    while (task.IsRunning()) {
        if (idle.count() > 0) std::this_thread::sleep_for(idle);
        busy += Milliseconds([] { Runtime::Step(FrameSeconds); });
    }
    busy += Milliseconds([&] { task.TakeResult(); });
    return busy;
}

template <class Request>
double MedianCost(Request request, int rounds = Rounds, std::chrono::duration<double> idle = {}) {
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) samples.push_back(Cost([&] { return request(round); }, idle));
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
    // The largest object, 4.5 MB of music, is read on another thread while the main one waits for its next frame.
    Report("backend_download_ms",
           MedianCost([&](int) { return services.storage.Download("assetbundles/android/sndbackground.evening"); },
                      DownloadRounds, std::chrono::duration<double>(FrameSeconds)));
    Report("backend_probe_us", 1000 * MedianCost([&](int) { return Web::Send({.url = services.endpoints.probe}); }));
}

const Topic topic("backend", [] {
    MeasureStarts();
    MeasureRequests();
});

}  // namespace
