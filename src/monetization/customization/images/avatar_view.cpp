/*
 * Builds the view of an avatar from an asset of the avatar bundle. AvatarView pairs the asset's
 * address with a builder, and that builder reads the template's JSON into the creator: its mode,
 * its sprites and the template for the image itself.
 */
#include "monetization/customization/images/avatar_creator.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

constexpr std::string_view AvatarBundle = "avatars";

View AvatarImageView(NV_AvatarImage& avatar) {
    return Picture().Fill().Bind(avatar.img);
}

SpritePtr SpriteAt(const ABAddress& address) {
    // An empty address gives a null sprite without a load from the bundles.
    return address.IsEmpty() ? nullptr : AssetBundleManager::LoadAsset<Sprite>(address);
}

/// Pictures are given by their aliases in the same bundle:
///
///     {"avatarImageMode": "ExplicitABAdress", "northSprite": "Robot", "southSprite": "South"}
///     {"avatarImageMode": "RandomFromList", "spritesList": ["East", "West"], "allowDuplicates": false}
View AvatarCreatorView(NV_AvatarCreator& creator, const Json& description) {
    ReadField(description, "avatarImageMode", creator.avatarImageMode);
    ReadField(description, "allowDuplicates", creator.allowDuplicates);
    // Sprites are appended in list order and repeats are kept, so ["East", "West"] adds two
    // entries. Without the field nothing is added.
    for (const std::string& alias : FieldOr(description, "spritesList", std::vector<std::string>())) {
        creator.spritesList.push_back(SpriteAt({AvatarBundle, alias}));
    }

    const auto address = [&](std::string_view key) { return ABAddress(AvatarBundle, FieldOr(description, key, "")); };
    // The four names refer to the addresses just stored in the creator. They are matched by
    // position, so the order east, west, north, south has to be the same here, in the initialiser
    // and in the sprites below.
    const auto& [east, west, north, south] = creator.spriteAddresses = {address("eastSprite"), address("westSprite"),
                                                                        address("northSprite"), address("southSprite")};
    creator.sprites = {SpriteAt(east), SpriteAt(west), SpriteAt(north), SpriteAt(south)};

    creator.GlobalTemplate = [] { return Template(AvatarImageView); };
    return View().Fill();
}

}  // namespace

View AvatarView(AvatarIdentifier seat, std::string_view templateName) {
    const auto build = [](const TemplateDescription& avatar) { return Template(AvatarCreatorView, *avatar.data); };
    return View().Fill().Add<NV_SceneObjectAB>(ABAddress(AvatarBundle, templateName), build).Add<NV_AvatarLoader>(seat);
}

}  // namespace Norvik
