#include <gmock/gmock.h>

#include "backend/services.h"
#include "monetization/customization/images/avatar_creator.h"
#include "monetization/customization/images/image_from_web.h"
#include "platform/io/data_folder.h"
#include "support/log_texts.h"
#include "support/ui_test.h"
#include "ui/widgets/dynamic_image.h"

namespace {

using namespace Norvik;

class ImageFromWebTest : public UiTest {
protected:
    static constexpr auto Icon = "https://backend.invalid/web/promo/ember_hearts_icon.png";
    static constexpr auto OtherIcon = "https://backend.invalid/web/promo/pebble_blocks_icon.png";

    Ref<Image> Show(const std::string& file, const std::string& url) {
        const Object& picture = Spawn(page, DynamicImage().Size(64));
        picture.Get<NV_DynamicImage>()->Set(file, url);
        return picture.Get<Image>();
    }

    static Path Cache() { return DataFolder::PathOf("nv_cache"); }
};

TEST_F(ImageFromWebTest, APictureIsDownloadedOnceAndThenComesFromTheCache) {
    const Ref<Image> first = Show("icon.dat", Icon + std::string("?token=secret"));
    Wait(1);
    EXPECT_TRUE(first->GetSprite());
    EXPECT_EQ(first->Alpha(), 1);
    EXPECT_TRUE(Show("icon.dat", Icon)->GetSprite());
    EXPECT_EQ(TimesLogged("File Not Found. Downloading"), 1);
    EXPECT_EQ(TimesLogged("secret"), 0);
}

TEST_F(ImageFromWebTest, AFailureCachesNothingAndKeepsThePlaceholder) {
    for (const std::string fault : {"down", "error", "garbage"}) {
        Run("service web " + fault);
        const Object& picture = Spawn(page, DynamicImage().Size(64));
        picture.Get<NV_DynamicImage>()->Set({"norvik", "Gem"}, "icon.dat", Icon);
        Wait(1);
        EXPECT_EQ(picture.Get<Image>()->GetSprite()->name, "Gem") << fault;
        EXPECT_EQ(picture.Get<Image>()->Alpha(), 1) << fault;
        EXPECT_THAT(Files::List(Cache()), testing::IsEmpty()) << fault;
    }
}

TEST_F(ImageFromWebTest, AServerThatNeverAnswersTimesOut) {
    Backend::Services::instance().faults.slowSeconds = 1000;
    Run("service web slow");
    Show("icon.dat", Icon);
    Wait(29);
    EXPECT_EQ(TimesLogged("Request timeout"), 0);
    Wait(2);
    EXPECT_EQ(TimesLogged("Request timeout"), 1);
}

TEST_F(ImageFromWebTest, ADamagedCacheFileIsDeletedAndFetchedAgain) {
    Files::Write(Cache() / "icon.dat", "no picture");
    Files::Write(Cache() / "local.dat", "no picture");
    const Ref<Image> fetched = Show("icon.dat", Icon);
    Show("local.dat", "");
    Wait(1);
    EXPECT_TRUE(fetched->GetSprite());
    EXPECT_THAT(Files::List(Cache()), testing::ElementsAre("icon.dat"));
}

TEST_F(ImageFromWebTest, AFileNameCannotLeaveTheCache) {
    for (const char* name : {"../outside", "a/b", "..", ""}) Show(name, Icon);
    Wait(1);
    EXPECT_EQ(TimesLogged("Downloading"), 0);
    EXPECT_FALSE(Files::Exists(DataFolder::PathOf("outside")));
}

TEST_F(ImageFromWebTest, ALateAnswerDoesNotReplaceANewerPicture) {
    Run("service web slow");
    const Ref<Image> image = Show("icon.dat", Icon);
    Wait(1);
    Run("service web up");
    image->GetObject().Get<ImageFromWeb>()->Set("other.dat", OtherIcon);
    Wait(10);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->name, "other.dat");
}

using AvatarTest = UiTest;

TEST_F(AvatarTest, RandomFacesDifferUntilThereAreNoneLeftOrASeatIsDealtAgain) {
    const auto deal = [&](AvatarIdentifier seat) {
        const Object& slot = Spawn(page, AvatarView(seat, "Stranger"));
        Wait(0.1);
        const SpritePtr face = slot.GetInChildren<Image>()->GetSprite();
        return face ? face->name : "none";
    };
    using enum AvatarIdentifier;
    for (int round = 0; round < 5; ++round) {
        const std::vector faces{deal(North), deal(South), deal(West), deal(East)};
        EXPECT_THAT(faces, testing::UnorderedElementsAre("East", "West", "North", "none"));
    }
}

}  // namespace
