#pragma once

#include <map>

#include "platform/core/static.h"
#include "ui/bundles/avatar_loader.h"
#include "ui/bundles/image_ab.h"

namespace Norvik {

enum class AvatarImageMode { EmbededInTemplate, ExplicitSprite, RandomFromList, ExplicitABAdress };

/// The picture of an avatar's template.
class NV_AvatarImage : public Component {
public:
    /// For a template that differs by seat.
    virtual void Setup(AvatarIdentifier /*seat*/) {}

    void SetExplicitSprite(SpritePtr sprite) { img->SetSprite(std::move(sprite)); }
    void SetImageAB(ABAddress address) { GetImageAB().Set(std::move(address)); }
    ImageAB& GetImageAB();

    Ref<Image> img;
    Ref<ImageAB> imgAdress;
};

/// Builds the avatar of one seat from a template, and gives it a picture.
class NV_AvatarCreator final : public Component, public IAvatarCreator {
public:
    template <class T>
    struct BySeat {
        const T& operator[](AvatarIdentifier seat) const {
            using enum AvatarIdentifier;
            return seat == East ? east : seat == West ? west : seat == South ? south : north;
        }

        T east, west, north, south;
    };
    /// Its root holds an `NV_AvatarImage`.
    using AvatarTemplate = std::function<View()>;

    void Setup(AvatarIdentifier seat) override;

    AvatarImageMode avatarImageMode = AvatarImageMode::EmbededInTemplate;
    BySeat<SpritePtr> sprites;
    BySeat<ABAddress> spriteAddresses;
    /// What the random mode picks from. With none left, the template keeps its own picture.
    std::vector<SpritePtr> spritesList;
    bool allowDuplicates = false;

    bool UseGlobalTemplate = true;
    AvatarTemplate GlobalTemplate;
    BySeat<AvatarTemplate> templates;

    // Of the last `Setup`.
    AvatarIdentifier avatarIdentifier{};
    Ref<NV_AvatarImage> avatar;

private:
    void SetupWithRandomSprite(AvatarIdentifier seat);

    /// The place in `spritesList` that each seat was given. A seat that is set up again starts a new deal.
    static inline Static<std::map<AvatarIdentifier, std::size_t>> spriteOrderDictionary;
};

/// A seat's avatar, filling its parent, as the template of that name in the chosen avatar theme describes it.
View AvatarView(AvatarIdentifier seat, std::string_view templateName);

}  // namespace Norvik
