#pragma once

#include <map>
#include <string>

#include "backend/local/stand_in.h"
#include "platform/core/event.h"

namespace Backend {

struct RemoteMessage {
    std::string from;
    bool notificationOpened = false;
    std::map<std::string, std::string> data;
};

/// Cloud messaging.
class IMessaging {
public:
    virtual ~IMessaging() = default;

    /// The address of this installation; a secret. Also raises `onTokenReceived`.
    virtual Task<std::string> GetToken() = 0;

    Event<const std::string&> onTokenReceived;
    Event<const RemoteMessage&> onMessageReceived;
};

/// Makes up a token for each run, and journals a "token" request without it. Messages come only from tests.
class LocalMessaging final : public IMessaging, public StandIn {
public:
    LocalMessaging(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Messaging, faults, embedded) {}

    Task<std::string> GetToken() override;

private:
    std::string token;
};

}  // namespace Backend
