#pragma once

#include "platform/widgets/view.h"
#include "ui/localization/localization_key_group.h"

namespace Norvik::inline UI {

/// Makes the label of its object show the text of a key, in whatever language is active.
class LocalizedText final : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(LocalizationKeyGroup text) : key(std::move(text.key)), args(std::move(text.args)) {}

    /// The label itself, for its colour and style.
    Ref<Text> referenceComponent() const { return GetObject().Get<Text>(); }

    std::string text() const;
    /// Until the next refresh; see `ForceText`.
    void SetText(std::string value);

    /// These keep the arguments that it had.
    void Set(std::string newKey);
    void Set(const char* newKey) { Set(std::string(newKey)); }

    void Set(LocalizationKeyGroup group);
    void Set(LocalizationKeyGroup newKey, std::vector<std::string> newArgs);
    void Set(const LocalizationKeyGroup& newKey, const TextArgument auto& first, const TextArgument auto&... more) {
        Set(newKey.With(first, more...));
    }

    /// Shows a literal text until the next `Set`.
    void ForceText(std::string literal);
    /// Does nothing while the key is blank.
    void UpdateText();

    /// If not, the key is taken from `keyEnum` at every enable.
    bool customKey = true;
    NV_Localization_Key keyEnum{};
    std::string key;
    std::vector<std::string> args;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLanguageFilesChanged() { UpdateText(); }
};

/// A label bound to a key: `Localized(Type::Body, "GM_Round", 3)`.
View Localized(const TextStyle& style, LocalizationKeyGroup text = {});

View Localized(const TextStyle& style, const LocalizationKeyGroup& key, const TextArgument auto& first,
               const TextArgument auto&... more) {
    return Localized(style, key.With(first, more...));
}

}  // namespace Norvik::inline UI
