/*
 * Declares the tile of a variant and its four kinds. The base class handles the click, the mark
 * and the icon, and asks the concrete kind for the alias of its sprite; the audio tile also
 * carries a text. A tile has to go through Init before its mark is changed.
 */
#pragma once

#include "platform/widgets/view.h"

namespace Norvik {

inline namespace UI {
class ImageAB;
class LocalizedText;
}  // namespace UI

struct CustomizationProduct;

/// The tile of one variant.
class ACustomizationStoreItem : public Component {
public:
    using Callback = std::function<void(const std::string& optionName)>;

    // An override has to call this one, which sets the names and the click handler.
    virtual void Init(const std::string& category, const CustomizationProduct& variant, Callback onOptionSelected);
    void SetSelected(bool selected);

    virtual std::string GetAssetBundleName() const;
    // Gives the sprite's alias within the bundle of GetAssetBundleName. It is called from Init
    // too, by way of SetSelected, so it may rely only on the names and its arguments.
    virtual std::string GetButtonSpriteAlias(const std::string& option, bool selected) const = 0;

    Ref<Object> SelectedMark;
    Ref<Button> ItemButton;
    Ref<ImageAB> IconAB;

    // Set by Init; together they determine the thumbnail bundle.
    std::string categoryName;
    std::string optionName;
    /// Empty until the player has tapped the tile; then its variant.
    std::string optionValue;
};

class CustomizationStoreAudioItem final : public ACustomizationStoreItem {
public:
    void Init(const std::string& category, const CustomizationProduct& variant, Callback onOptionSelected) override;
    std::string GetButtonSpriteAlias(const std::string& option, bool selected) const override;

    Ref<LocalizedText> Label;
};

class CustomizationStoreBackgroundItem final : public ACustomizationStoreItem {
public:
    // The picture is the same with or without the mark: "Forest" gives
    // "Background-Thumbnail-Forest" in both cases.
    std::string GetButtonSpriteAlias(const std::string& option, bool) const override {
        return "Background-Thumbnail-" + option;
    }
};

class CustomizationStoreCustomPieceItem final : public ACustomizationStoreItem {
public:
    std::string GetButtonSpriteAlias(const std::string& option, bool) const override {
        return "CustomPieceThumbnail-" + option;
    }
};

class CustomizationStoreAvatarItem final : public ACustomizationStoreItem {
public:
    std::string GetButtonSpriteAlias(const std::string& option, bool) const override {
        return "AvatarThumbnail-" + option;
    }
};

View CustomizationItemView(ACustomizationStoreItem& item);
// Overloads are chosen by static type: an audio tile comes here, and the other kinds convert to
// the base class above.
View CustomizationItemView(CustomizationStoreAudioItem& item);

}  // namespace Norvik
