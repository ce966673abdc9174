/*
 * Spawns a seat's avatar from a template and sets its picture by the chosen mode. Random picks are
 * kept in a map shared by all creators, so that seats get different sprites unless duplicates are
 * allowed.
 */
#include "monetization/customization/images/avatar_creator.h"

#include <numeric>

#include "platform/core/random.h"

namespace Norvik {

ImageAB& NV_AvatarImage::GetImageAB() {
    // Found or added on first use, then kept.
    if (!imgAdress) imgAdress = img->GetObject().GetOrAdd<ImageAB>();
    return *imgAdress;
}

void NV_AvatarCreator::Setup(AvatarIdentifier seat) {
    avatarIdentifier = seat;
    const AvatarTemplate& build = UseGlobalTemplate ? GlobalTemplate : templates[seat];
    avatar = build ? Spawn(GetObject(), build()).Get<NV_AvatarImage>() : nullptr;
    if (!avatar) return;

    switch (avatarImageMode) {
        case AvatarImageMode::EmbededInTemplate: break;
        case AvatarImageMode::ExplicitSprite: avatar->SetExplicitSprite(sprites[seat]); break;
        case AvatarImageMode::RandomFromList: SetupWithRandomSprite(seat); break;
        case AvatarImageMode::ExplicitABAdress: avatar->SetImageAB(spriteAddresses[seat]); break;
    }
    // Runs last, when the mode has already set the picture.
    avatar->Setup(seat);
}

void NV_AvatarCreator::SetupWithRandomSprite(AvatarIdentifier seat) {
    auto& taken = *spriteOrderDictionary;
    if (taken.contains(seat)) taken.clear();

    std::vector<std::size_t> candidates(spritesList.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    if (!allowDuplicates) {
        // Sprites held by other seats are ruled out: with three sprites and index 1 taken, 0 and 2
        // remain.
        for (const auto& [other, index] : taken) std::erase(candidates, index);
    }
    if (candidates.empty()) return;

    taken[seat] = Random::Pick(candidates);
    avatar->SetExplicitSprite(spritesList[taken[seat]]);
}

}  // namespace Norvik
