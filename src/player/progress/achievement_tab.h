#pragma once

#include "player/records/achievement.h"
#include "ui/bundles/image_ab.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// One achievement, and how far the player has come with it.
class AchievementRow final : public Component {
public:
    void Init(const NV_Achievement& ach);

    Ref<Text> txtName;
    Ref<Text> txtProgress;
    Ref<Text> txtProgressPerc;
    Ref<Text> txtGemsAwarded;
    Ref<Object> tbdImage;  ///< What only an unfinished achievement shows.
    Ref<Image> imgProgress;
    Ref<Image> backImage;
    Ref<ImageAB> imgIconAB;
};

/// The achievements of the player's record, as they stand each time the sheet is shown.
class AchievementTab final : public OverlayTab {
public:
    void OnShow() override { CreateAchievements(); }
    void OnHidden() override { DestroyChildRows(); }

    Ref<Object> achievementsParent;

private:
    void CreateAchievements();
    void DestroyChildRows();

    std::vector<Ref<AchievementRow>> achievementRows;
};

View AchievementRowView(AchievementRow& row);
View AchievementTabView(AchievementTab& tab);

}  // namespace Norvik
