#include "backend/services.h"
#include "foundation/logging/debug_manager.h"
#include "platform/core/json.h"
#include "platform/io/package.h"
#include "player/firebase/firestore_controller.h"
#include "player/user_data.h"
#include "support/log_texts.h"
#include "support/stage_test.h"
#include "ui/localization/localization_common.h"
#include "ui/localization/localization_controller.h"
#include "ui/localization/localized_text.h"

namespace {

using namespace Norvik;
using Controller = NV_LocalizationController;

class LocalizationTest : public StageTest {
protected:
    LocalizationTest() {
        Backend::Services::Start();
        Package::AddOverlay(overlay.Root());
        UserData::Initialize();
    }

    void ShipFile(const std::string& origin, const std::string& language, const std::string& text) {
        Files::Write(overlay / ("languages/" + origin + "localization_" + language + ".json"), text);
    }

    static void StartIn(std::string_view locale) {
        Device::SetLocale(Locale::Parse(locale));
        Controller::instance().InitializeService({});
    }

    void StartTheStore() {
        Backend::Services::instance().game.auth.SignInAnonymously();
        Backend::Services::instance().norvik.auth.SignInAnonymously();
        Wait(1);
        NV_FirestoreController::instance().InitializeService({});
        Wait(3);
    }

    static void Choose(const char* language) { UserData::userLocalization().SetSelectedLanguageIsoCode(language); }

    Ref<LocalizedText> ShowLabel(LocalizationKeyGroup text) {
        return Show(Localized({}, std::move(text)))->Get<LocalizedText>();
    }

    TemporaryFolder overlay;
};

TEST_F(LocalizationTest, AnEarlyLabelCorrectsItselfAndFollowsTheLanguage) {
    const auto label = ShowLabel(NV_Localization_Key::NV_Generic_Button_Yes);
    EXPECT_EQ(label->text(), "NV_Generic_Button_Yes");
    StartIn("fr-CA");
    EXPECT_EQ(label->text(), "Oui");

    label->SetActive(false);
    Choose("de");
    label->SetActive(true);
    EXPECT_EQ(label->text(), "Ja");
}

TEST_F(LocalizationTest, TextsFallBackOnEnglishAndThenOnTheKey) {
    ShipFile("nv", "en", R"({"Both": "english", "English": "only {0}"})");
    ShipFile("nv", "de", R"({"Both": "framework", "Framework": "kept", "English": null})");
    ShipFile("gm", "de", R"({"Both": "game"})");
    StartIn("de");

    EXPECT_EQ(Controller::GetString("Both"), "game");
    EXPECT_EQ(Controller::GetString("Framework"), "kept");
    EXPECT_EQ(Controller::GetString("English", 1, "unused"), "only 1");
    EXPECT_EQ(Controller::GetString("Nowhere"), "Nowhere");
    EXPECT_EQ(Controller::GetString("English"), "only {0}");
    EXPECT_GT(TimesLogged("Localized Text format error. Key: 'English' || Arguments count: 0"), 0);
}

TEST_F(LocalizationTest, AMalformedFileContributesNothing) {
    StartIn("ko");
    EXPECT_EQ(Controller::GetString("NV_Generic_Button_No"), "No");
    for (const char* text :
         {R"({"Key": "text", "Cut)", R"({"Key": "text", "Nested": {}})", R"(["Key"])", R"("Key")", "null"}) {
        ShipFile("gm", "fr", text);
        Choose("fr");
        EXPECT_EQ(Controller::GetString("Key"), "Key");
        EXPECT_EQ(Controller::GetString("NV_Generic_Button_No"), "Non");
        Choose("en");
    }
}

TEST_F(LocalizationTest, DocumentsOverrideFilesInOrder) {
    auto& server = Backend::Services::instance().embedded;
    server.SetDocument("norvik", "localization/fr",
                       {{"A", "framework"}, {"B", "framework"}, {"NV_Generic_Button_No", 7}});
    server.SetDocument("game", "localization/fr", {{"B", "game"}, {"NV_Generic_Button_Yes", "Ouais"}});
    server.SetDocument("norvik", "localization_dev/fr", {{"B", "draft"}});
    StartIn("fr");
    const auto label = ShowLabel("NV_Generic_Button_Yes");
    StartTheStore();

    EXPECT_EQ(label->text(), "Ouais");
    EXPECT_EQ(Controller::GetString("A"), "framework");
    EXPECT_EQ(Controller::GetString("B"), "game");
    EXPECT_EQ(Controller::GetString("NV_Generic_Button_No"), "No");

    DebugManager::SetIsDebugBuild(true);
    Choose("de");
    Choose("fr");
    Wait(3);
    EXPECT_EQ(Controller::GetString("B"), "draft");
}

TEST_F(LocalizationTest, AChoiceShowsAtOnceWhileTheStoreIsDown) {
    StartIn("en");
    StartTheStore();
    const auto label = ShowLabel("NV_Generic_Button_Yes");

    Backend::Services::instance().faults.Set(Backend::Service::Firestore, Backend::Fault::Down);
    Choose("de");
    EXPECT_EQ(label->text(), "Ja");
    Wait(3);
    EXPECT_EQ(TimesLogged("RemoteDocumentLanguage de : failed to get content"), 2);
}

TEST_F(LocalizationTest, ALabelKeepsItsArgumentsAndItsForcedText) {
    ShipFile("gm", "en", R"({"One": "one {0}", "Two": "two {0}"})");
    StartIn("en");
    const auto label = Show(Localized({}, "One", 5))->Get<LocalizedText>();
    label->Set("Two");
    label->Set(" ");
    EXPECT_EQ(label->text(), "two 5");

    label->customKey = false;
    label->ForceText("literal");
    label->SetActive(false);
    label->SetActive(true);
    Choose("fr");
    EXPECT_EQ(label->text(), "literal");
}

TEST(LocalizationCommon, WhatIsUnknownIsEnglish) {
    EXPECT_EQ(LocalizationCommon::LanguageToIso(SystemLanguage::ChineseSimplified), "zh-Hans");
    EXPECT_EQ(LocalizationCommon::LanguageToIso(SystemLanguage::Unknown), "en");
    EXPECT_EQ(LocalizationCommon::IsoCodeToLanguage("lv"), SystemLanguage::Latvian);
    EXPECT_EQ(LocalizationCommon::IsoCodeToLanguage("FR"), SystemLanguage::English);
}

}  // namespace
