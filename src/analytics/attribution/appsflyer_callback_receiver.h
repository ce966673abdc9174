#pragma once

#include <optional>

#include "backend/local/attribution.h"
#include "foundation/services/singleton_component.h"

namespace Norvik::inline Analytics {

/// The attribution library's one listener, which passes each answer on to whoever has asked for its kind.
class AppsflyerCallbackReceiver final : public SingletonComponent<AppsflyerCallbackReceiver>,
                                        public Backend::IConversionDataListener,
                                        public Backend::IUserInviteListener {
public:
    /// Conversion data that came before there was a listener is handed over now.
    void SetConversionDataCallbackListener(Ref<IConversionDataListener> listener);
    void SetUserInviteCallbackListener(Ref<IUserInviteListener> listener);
    void SetCrossPromotionCallbackListener(Ref<IUserInviteListener> listener);

    void onConversionDataSuccess(const std::string& json) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& json) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

private:
    Ref<IConversionDataListener> conversionDataListener;
    Ref<IUserInviteListener> userInviteListener;
    Ref<IUserInviteListener> crossPromotionListener;
    std::optional<std::string> unheardConversionData;
};

}  // namespace Norvik::inline Analytics
