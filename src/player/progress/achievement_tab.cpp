#include "player/progress/achievement_tab.h"

#include "platform/core/format.h"
#include "platform/core/rounding.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

constexpr Color CompletedBack{0.3F, 0.6F, 0.3F, 1};
constexpr Color UnearnedIcon{0.3F, 0.2F, 0.2F, 0.6F};

}  // namespace

void AchievementRow::Init(const NV_Achievement& ach) {
    const bool completed = ach.Completed();
    const float percentage = ach.GetProgressPerc();
    const int award = ach.amountToAward();

    txtName->SetText(ach.localizedAchievementName());
    txtProgress->SetText(completed ? "Completed"
                                   : Format("{0} / {1}", ach.GetStatisticValue(), ach.effectiveThreshold()));
    txtProgressPerc->SetText(Format("{0}%", RoundToInt(percentage)));
    txtGemsAwarded->SetText(award > 0 ? Format("Award: {0} Gems", award) : "");
    imgProgress->SetFillAmount(percentage / 100);
    imgIconAB->Set(ach.iconAB);

    tbdImage->SetActive(!completed);
    imgProgress->SetActive(!completed);
    txtGemsAwarded->SetActive(!completed);
    imgIconAB->imgReference()->SetColor(completed ? Color::White() : UnearnedIcon);
    backImage->SetColor(completed ? CompletedBack : Color::White());
}

void AchievementTab::CreateAchievements() {
    DestroyChildRows();
    for (const NV_Achievement& achievement : UserData::achievements().items) {
        AchievementRow& row = *achievementRows.emplace_back(Spawn(achievementsParent, AchievementRowView));
        row.GetObject().SetName(achievement.nameKey);
        row.Init(achievement);
    }
}

void AchievementTab::DestroyChildRows() {
    for (const auto& row : std::exchange(achievementRows, {})) row->GetObject().DestroyNow();
}

}  // namespace Norvik
