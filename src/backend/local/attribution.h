#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/local/stand_in.h"
#include "platform/core/ref.h"

namespace Backend {

/// Texts by name, in the order in which they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// Hears where the install came from, as JSON text.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void onConversionDataSuccess(const std::string& json) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& json) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Hears the links that were asked for.
class IUserInviteListener {
public:
    virtual ~IUserInviteListener() = default;

    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// The attribution library. Its listeners are called on a later frame, if they are still there.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void SetAppInviteOneLinkID(std::string_view templateId) = 0;
    /// Throws if the library cannot run.
    virtual void InitSDK(std::string_view devKey, std::string_view appId, Ref<IConversionDataListener> listener) = 0;
    /// Reports the launch and fetches the conversion data.
    virtual void StartSDK() = 0;
    /// Kept across runs. While it is stopped, nothing is sent.
    virtual void StopSDK(bool stopped) = 0;
    virtual bool IsStopped() const = 0;
    /// Throws unless the library is initialized.
    virtual void HandlePushNotifications() = 0;

    /// The id of this install, the same in every run.
    virtual std::string GetAppsFlyerId() = 0;

    virtual void SendEvent(std::string_view name, const TextPairs& values) = 0;
    virtual void GenerateUserInviteLink(TextPairs parameters, Ref<IUserInviteListener> listener) = 0;
    /// Counts a click on a promotion, opens the promoted app's page in the store, and answers with its link.
    virtual void AttributeAndOpenStore(std::string appId, std::string campaign, TextPairs parameters,
                                       Ref<IUserInviteListener> listener) = 0;

    /// The library's own log, which is silent outside debug mode.
    virtual void AFLog(std::string_view method, std::string_view text) = 0;
};

/// Journal kinds: "launch" (named by the customer id), "event", "invite" and "store" (named by the app).
/// Every install is organic. Links are made on the device, so they come offline too; a failing service refuses them,
/// and one that answers garbage never answers them. Only a failing service cannot be initialized.
class LocalAttribution final : public IAttribution, public StandIn {
public:
    LocalAttribution(const Faults& faults, EmbeddedServer& embedded)
        : StandIn(Service::Attribution, faults, embedded) {}

    void SetIsDebug(bool value) override { debug = value; }
    void SetCustomerUserId(std::string_view id) override { customerId = id; }
    void SetAppInviteOneLinkID(std::string_view templateId) override { inviteTemplate = templateId; }
    void InitSDK(std::string_view devKey, std::string_view appId, Ref<IConversionDataListener> listener) override;
    void StartSDK() override;
    void StopSDK(bool stopped) override;
    bool IsStopped() const override;
    void HandlePushNotifications() override;

    std::string GetAppsFlyerId() override;

    void SendEvent(std::string_view name, const TextPairs& values) override;
    void GenerateUserInviteLink(TextPairs parameters, Ref<IUserInviteListener> listener) override;
    void AttributeAndOpenStore(std::string appId, std::string campaign, TextPairs parameters,
                               Ref<IUserInviteListener> listener) override;

    void AFLog(std::string_view method, std::string_view text) override;

private:
    bool IsSending() const { return started && !IsStopped(); }
    void Report(std::string_view kind, std::string_view name, const TextPairs& values);
    void ThrowUnlessInitialized() const;
    Task<> Launch();
    Task<> AnswerInvite(TextPairs parameters, Ref<IUserInviteListener> listener);
    Task<> AnswerStoreLink(std::string link, Ref<IUserInviteListener> listener);

    Ref<IConversionDataListener> conversionListener;
    std::string customerId;
    std::string inviteTemplate;
    bool debug = false;
    bool initialized = false;
    bool started = false;
};

}  // namespace Backend
