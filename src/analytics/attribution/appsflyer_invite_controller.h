#pragma once

#include <string>

#include "backend/local/attribution.h"
#include "foundation/services/singleton.h"

namespace Norvik::inline Analytics {

/// Serves every button that invites a friend.
class AppsFlyerInviteController final : public Singleton<AppsFlyerInviteController>,
                                        public Backend::IUserInviteListener {
public:
    /// Opens the share sheet with the player's own link, or with the fallback link if none comes in time. `origin`
    /// tells analytics which button it was. Ignored while an invite is under way; never fails.
    Task<> Invite(std::string origin);

    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& /*link*/) override {}

private:
    void Initialize();
    Task<> ShareInvite(std::string origin);
    /// Empty if there is no link.
    Task<std::string> GenerateUserInviteLinkTimeout(double secondsTimeout);
    Task<std::string> GenerateUserInviteLink();

    Task<> invite;
    bool generatingUserInvite = false;
    std::string lastError;
    std::string userInviteLink;
};

}  // namespace Norvik::inline Analytics
