#include "languages.h"

#include <array>

#include <fmt/format.h>

#include "json_file.h"

namespace Bake {
namespace {

constexpr std::array Languages{"en", "fr", "de"};

struct Text {
    fs::path topic;
    std::map<std::string, std::string> byLanguage;
};

using Texts = std::map<std::string, Text>;

void AddTopic(Texts& texts, const fs::path& file) {
    const Json topic = ReadJson(file);
    if (!topic.is_object()) throw FileError(file, "must hold one object of keys");
    for (const auto& [key, translations] : topic.items()) {
        const auto [text, isNew] = texts.try_emplace(key, Text{file});
        if (!isNew) throw FileError(file, fmt::format("the key {} is also in {}", key, text->second.topic.string()));
        for (const char* language : Languages) {
            if (!translations.contains(language) || !translations[language].is_string()) {
                throw FileError(file, fmt::format("the key {} has no \"{}\" text", key, language));
            }
            text->second.byLanguage[language] = translations[language].get<std::string>();
        }
    }
}

}  // namespace

void PlanLanguages(Plan& plan, const fs::path& folder) {
    Texts texts;
    for (const fs::path& file : FilesBelow(folder)) {
        if (file.extension() == ".json") AddTopic(texts, file);
    }
    for (const char* language : Languages) {
        Json framework = Json::object();
        Json game = Json::object();
        for (const auto& [key, text] : texts)
            (key.starts_with("GM_") ? game : framework)[key] = text.byLanguage.at(language);
        plan[fmt::format("languages/nvlocalization_{}.json", language)] = Recipe::Literal(framework.dump(1));
        plan[fmt::format("languages/gmlocalization_{}.json", language)] = Recipe::Literal(game.dump(1));
    }
}

}  // namespace Bake
