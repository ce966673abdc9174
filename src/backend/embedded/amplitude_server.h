#pragma once

#include "backend/embedded/call.h"

namespace Backend {

class Database;
class Journal;

/// Answers Amplitude's HTTP API as the service does: it takes a batch whole or not at all, says which events it
/// refused, and drops an event whose `insert_id` it has had from the same device within a week.
class AmplitudeServer {
public:
    AmplitudeServer(Database& database, Journal& journal) : database(database), journal(journal) {}

    WebResponse Answer(Call& call);

    /// What the service answers a device that sends faster than it may.
    static WebResponse Throttled();

private:
    /// Whether the event is new, and so to be kept; notes its `insert_id` if it has one.
    bool IsFirstDelivery(const Json& event, std::int64_t now);
    void Keep(const Json& event);

    Database& database;
    Journal& journal;
};

}  // namespace Backend
