/*
 * Keeps a label showing the text of its key. The `Set` overloads end in the one that takes a whole
 * group, which stores key and arguments and redraws; while enabled, a language change redraws from
 * those stored values. With no `Text` on the object, reads give an empty string and writes are
 * dropped.
 */
#include "ui/localization/localized_text.h"

#include "platform/core/strings.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline UI {

std::string LocalizedText::text() const {
    const Ref<Text> label = referenceComponent();
    return label ? label->GetText() : std::string();
}

void LocalizedText::SetText(std::string value) {
    if (const Ref<Text> label = referenceComponent()) label->SetText(std::move(value));
}

void LocalizedText::Set(std::string newKey) {
    Set(LocalizationKeyGroup(std::move(newKey), args));
}

void LocalizedText::Set(LocalizationKeyGroup group) {
    // Otherwise the next enable would replace this key with `keyEnum`.
    customKey = true;
    key = std::move(group.key);
    args = std::move(group.args);
    UpdateText();
}

void LocalizedText::Set(LocalizationKeyGroup newKey, std::vector<std::string> newArgs) {
    Set(LocalizationKeyGroup(std::move(newKey.key), std::move(newArgs)));
}

void LocalizedText::ForceText(std::string literal) {
    customKey = true;
    // A blank key makes `UpdateText` do nothing, so a language change leaves the literal alone.
    key.clear();
    SetText(std::move(literal));
}

void LocalizedText::UpdateText() {
    if (!Trim(key).empty()) SetText(NV_LocalizationController::GetString(key, args));
}

void LocalizedText::OnEnabled() {
    if (!customKey) key = LocalizationKeyGroup(keyEnum).key;
    NV_LocalizationController::OnActiveLocalizationChanged->Add(*this, &LocalizedText::OnLanguageFilesChanged);
    // Catches up with a language change missed while disabled.
    UpdateText();
}

void LocalizedText::OnDisabled() {
    NV_LocalizationController::OnActiveLocalizationChanged->Remove(*this);
}

View Localized(const TextStyle& style, LocalizationKeyGroup text) {
    return Label(style).Add<LocalizedText>(std::move(text));
}

}  // namespace Norvik::inline UI
