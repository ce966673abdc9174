#pragma once

#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

/// A particle effect that draws its particles from a list of sprites.
class IParticleSprites {
public:
    virtual ~IParticleSprites() = default;
    virtual void SetSprites(std::vector<SpritePtr> sprites) = 0;
};

/// Gives the particle effect of its object those of its themed sprites that are found.
class NV_ParticlesTextureSheetAnimationAB final : public ObjectAB {
public:
    explicit NV_ParticlesTextureSheetAnimationAB(const std::vector<ABAddress>& addresses = {})
        : textureSheetSprites(addresses.begin(), addresses.end()) {}

    void LoadAssets() override {
        std::vector<SpritePtr> sprites;
        for (PathAB& path : textureSheetSprites) {
            if (SpritePtr sprite = path.Load<Sprite>(*this)) sprites.push_back(std::move(sprite));
        }
        GetObject().Get<IParticleSprites>()->SetSprites(std::move(sprites));
    }

    std::vector<PathAB> textureSheetSprites;
};

}  // namespace Norvik::inline UI
