#pragma once

#include "backend/local/stand_in.h"

namespace Backend {

class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    /// On at first. While it is off, nothing is reported.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view line) = 0;
    /// A non-fatal report.
    virtual void RecordException(std::string_view message, std::string_view source) = 0;
};

/// Journal kinds: "user", "key", "log" and "exception".
class LocalCrashReports final : public ICrashReports, public StandIn {
public:
    LocalCrashReports(const Faults& faults, EmbeddedServer& embedded)
        : StandIn(Service::CrashReports, faults, embedded) {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view line) override;
    void RecordException(std::string_view message, std::string_view source) override;

private:
    bool collecting = true;
};

}  // namespace Backend
