/*
 * Stands between the attribution library and the parts of the game that want its answers. Each
 * answer goes to the slot for its kind: conversion and app-open answers to one, invite links to
 * another, store links to a third. Setting a listener replaces the one before it in that slot. An
 * answer whose slot is empty is dropped, except for successful conversion data, which waits for a
 * listener.
 */
#include "analytics/attribution/appsflyer_callback_receiver.h"

namespace Norvik::inline Analytics {

void AppsflyerCallbackReceiver::SetConversionDataCallbackListener(Ref<IConversionDataListener> listener) {
    conversionDataListener = std::move(listener);
    // The stored data is taken out before the call, so it is delivered once. If the new listener
    // is null, the call finds nobody and stores the data again.
    if (const auto json = std::exchange(unheardConversionData, std::nullopt)) onConversionDataSuccess(*json);
}

void AppsflyerCallbackReceiver::SetUserInviteCallbackListener(Ref<IUserInviteListener> listener) {
    userInviteListener = std::move(listener);
}

void AppsflyerCallbackReceiver::SetCrossPromotionCallbackListener(Ref<IUserInviteListener> listener) {
    crossPromotionListener = std::move(listener);
}

// The library starts at launch, and so usually answers before analytics has started to listen.
void AppsflyerCallbackReceiver::onConversionDataSuccess(const std::string& json) {
    if (conversionDataListener) return conversionDataListener->onConversionDataSuccess(json);
    // A second answer while nobody listens replaces the first.
    unheardConversionData = json;
}

void AppsflyerCallbackReceiver::onConversionDataFail(const std::string& error) {
    if (conversionDataListener) conversionDataListener->onConversionDataFail(error);
}

void AppsflyerCallbackReceiver::onAppOpenAttribution(const std::string& json) {
    if (conversionDataListener) conversionDataListener->onAppOpenAttribution(json);
}

void AppsflyerCallbackReceiver::onAppOpenAttributionFailure(const std::string& error) {
    if (conversionDataListener) conversionDataListener->onAppOpenAttributionFailure(error);
}

void AppsflyerCallbackReceiver::onInviteLinkGenerated(const std::string& link) {
    if (userInviteListener) userInviteListener->onInviteLinkGenerated(link);
}

void AppsflyerCallbackReceiver::onInviteLinkGeneratedFailure(const std::string& error) {
    if (userInviteListener) userInviteListener->onInviteLinkGeneratedFailure(error);
}

void AppsflyerCallbackReceiver::onOpenStoreLinkGenerated(const std::string& link) {
    if (crossPromotionListener) crossPromotionListener->onOpenStoreLinkGenerated(link);
}

}  // namespace Norvik::inline Analytics
