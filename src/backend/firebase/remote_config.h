#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/endpoints.h"
#include "backend/firebase/firebase_error.h"
#include "platform/core/date_time.h"
#include "platform/core/task.h"
#include "platform/io/web_request.h"

namespace Backend {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    DateTime fetchTime;  ///< of this run's last successful fetch, or else of the one that brought the values
    DateTime throttledEndTime;
};

/// Firebase remote config: fetched values, once activated, lie over the app's defaults.
class RemoteConfig : public Owner {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// `file` keeps the fetched values for the next run.
    RemoteConfig(FirebaseProject project, std::string installationId, std::filesystem::path file);

    void SetDefaults(Values values) { defaults = std::move(values); }

    /// Always asks the server. Fails with `FirebaseException`.
    Task<> Fetch();

    /// Puts the last fetched values, of this run or an earlier one, into effect. False when that changes nothing.
    bool Activate();

    /// Nothing when neither the activated values nor the defaults have the key.
    std::optional<std::string> Value(std::string_view key) const;
    std::vector<std::string> Keys(std::string_view prefix = {}) const;

    const RemoteConfigInfo& Info() const { return info; }

private:
    void NoteFailure(const WebResponse& response);

    FirebaseProject project;
    std::string installationId;
    std::filesystem::path file;
    Values defaults;
    Values fetched;
    Values active;
    RemoteConfigInfo info;
};

}  // namespace Backend
