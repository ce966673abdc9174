#include "backend/local/attribution.h"

#include "platform/core/console.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"
#include "platform/io/cipher.h"
#include "platform/io/preferences.h"

namespace Backend {
namespace {

constexpr auto InstallIdKey = "Attribution_InstallId";
constexpr auto StoppedKey = "Attribution_Stopped";
constexpr auto LaunchedKey = "Attribution_Launched";

constexpr auto InviteAddress = "https://invite.example.com/";
constexpr std::size_t InviteCodeLength = 8;

Json ObjectOf(const TextPairs& pairs) {
    Json object = Json::object();
    for (const auto& [name, text] : pairs) object[name] = text;
    return object;
}

std::string OrganicInstall(bool firstLaunch) {
    return ToText({{"af_status", "Organic"}, {"af_message", "organic install"}, {"is_first_launch", firstLaunch}});
}

}  // namespace

void LocalAttribution::InitSDK(std::string_view devKey, std::string_view /*appId*/,
                               Ref<IConversionDataListener> listener) {
    if (devKey.empty()) throw std::invalid_argument("Attribution needs a developer key");
    if (CurrentFault() == Fault::Error) throw ServiceUnavailable(Service::Attribution);
    conversionListener = std::move(listener);
    initialized = true;
}

void LocalAttribution::StartSDK() {
    ThrowUnlessInitialized();
    if (!std::exchange(started, true)) Launch();
}

void LocalAttribution::StopSDK(bool stopped) {
    Preferences::SetInt(StoppedKey, stopped ? 1 : 0);
}

bool LocalAttribution::IsStopped() const {
    return Preferences::GetInt(StoppedKey) != 0;
}

void LocalAttribution::HandlePushNotifications() {
    ThrowUnlessInitialized();
}

void LocalAttribution::ThrowUnlessInitialized() const {
    if (!initialized) throw ServiceUnavailable(Service::Attribution);
}

Task<> LocalAttribution::Launch() {
    co_await Latency();
    co_await Until([this] { return !IsStopped(); });
    Report("launch", customerId, {});
    if (!conversionListener) co_return;

    if (CurrentFault() == Fault::Garbage) {
        conversionListener->onConversionDataSuccess("<html>");
    } else if (!IsWorking()) {
        conversionListener->onConversionDataFail(ServiceUnavailable(Service::Attribution).what());
    } else {
        const bool firstLaunch = !Preferences::HasKey(LaunchedKey);
        if (firstLaunch) Preferences::SetInt(LaunchedKey, 1);
        conversionListener->onConversionDataSuccess(OrganicInstall(firstLaunch));
    }
}

std::string LocalAttribution::GetAppsFlyerId() {
    if (!Preferences::HasKey(InstallIdKey)) Preferences::SetString(InstallIdKey, Cipher::NewGuid());
    return Preferences::GetString(InstallIdKey);
}

void LocalAttribution::SendEvent(std::string_view name, const TextPairs& values) {
    Report("event", name, values);
}

void LocalAttribution::Report(std::string_view kind, std::string_view name, const TextPairs& values) {
    if (IsSending()) Receive(kind, name, ObjectOf(values));
}

void LocalAttribution::GenerateUserInviteLink(TextPairs parameters, Ref<IUserInviteListener> listener) {
    AnswerInvite(std::move(parameters), std::move(listener));
}

Task<> LocalAttribution::AnswerInvite(TextPairs parameters, Ref<IUserInviteListener> listener) {
    co_await Latency();
    if (!listener || CurrentFault() == Fault::Garbage) co_return;

    if (!IsSending() || CurrentFault() == Fault::Error) {
        listener->onInviteLinkGeneratedFailure(ServiceUnavailable(Service::Attribution).what());
    } else if (inviteTemplate.empty()) {
        listener->onInviteLinkGeneratedFailure("There is no template for invite links");
    } else {
        const std::string code = ToHex(Cipher::Sha256(ToText(ObjectOf(parameters)))).substr(0, InviteCodeLength);
        const std::string link = Concat(InviteAddress, UrlEscape(inviteTemplate), "/", code);
        Report("invite", link, parameters);
        listener->onInviteLinkGenerated(link);
    }
}

void LocalAttribution::AttributeAndOpenStore(std::string appId, std::string campaign, TextPairs parameters,
                                             Ref<IUserInviteListener> listener) {
    parameters.emplace_back("campaign", std::move(campaign));
    Report("store", appId, parameters);
    const std::string link = "market://details?id=" + UrlEscape(appId);
    Device::OpenUrl(link);
    AnswerStoreLink(link, std::move(listener));
}

Task<> LocalAttribution::AnswerStoreLink(std::string link, Ref<IUserInviteListener> listener) {
    co_await Latency();
    if (listener) listener->onOpenStoreLinkGenerated(link);
}

void LocalAttribution::AFLog(std::string_view method, std::string_view text) {
    if (debug) Console::Log(Concat(method, " ", text));
}

}  // namespace Backend
