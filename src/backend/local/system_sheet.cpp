#include "backend/local/system_sheet.h"

#include "platform/host/device.h"
#include "platform/scene/tween.h"

namespace Backend {
namespace {

constexpr int SortingOrder = 4000;
constexpr float TabletWidth = 420;
constexpr float Radius = 28;
constexpr float Travel = 48;
constexpr float TransitionSeconds = 0.18F;

bool IsTablet() {
    return Device::Kind() == DeviceKind::Tablet;
}

View Panel(Views content) {
    if (IsTablet()) {
        return Column({.padding = 24, .gap = 16, .width = TabletWidth}, std::move(content))
            .Background(SystemLook::Sheet, Radius);
    }
    return Column({.padding = {24, 24, 32, 24}, .gap = 16}, std::move(content))
        .Background(SystemLook::Sheet, {Radius, 0})
        .AlongBottom();
}

}  // namespace

std::string SystemText(std::string_view english, std::string_view french, std::string_view german) {
    const std::string& language = Device::CurrentLocale().language;
    return std::string(language == "fr" ? french : language == "de" ? german : english);
}

float Magnification() {
    return IsTablet() ? 1.4F : 1;
}

Object& SpawnSystemCanvas(View content) {
    Object& root = Spawn(CanvasView(SortingOrder, std::move(content)));
    root.KeepAcrossScenes();
    Canvas& canvas = *root.Get<Canvas>();
    if (IsTablet()) canvas.SetScaleFactor(canvas.ScaleFactor() * Magnification());
    return root;
}

Ref<SystemSheet> SystemSheet::Open(std::string name, Views content) {
    Ref<AlphaGroup> fade;
    Ref<TapTarget> scrim;
    Ref<Object> panel;
    Object& root = SpawnSystemCanvas(Group(Box(SystemLook::Scrim).Fill().Bind(scrim),
                                           Panel(std::move(content)).Name(std::move(name)).Solid().Bind(panel))
                                         .Fill()
                                         .Alpha(0)
                                         .Bind(fade));
    auto& sheet = root.Add<SystemSheet>();
    sheet.fade = fade;
    sheet.panel = panel;
    scrim->onTap.Add(sheet, &SystemSheet::Close);
    return sheet;
}

void SystemSheet::OnStart() {
    if (closing) return;
    panel->SetAnchoredPosition({0, -Travel});
    Tween::MoveAnchoredY(panel, 0, TransitionSeconds).Eased(Ease::OutCubic);
    Tween::Alpha(fade, 1, TransitionSeconds);
}

void SystemSheet::Close() {
    if (std::exchange(closing, true)) return;
    fade->SetInteractable(false);
    Tween::CancelAll(fade);
    Tween::CancelAll(panel);
    Tween::MoveAnchoredY(panel, -Travel, TransitionSeconds).Eased(Ease::InCubic);
    Tween::Alpha(fade, 0, TransitionSeconds);
    GetObject().DestroyAfter(TransitionSeconds);
    onClosed.Raise();
}

View SystemButton(std::string name, std::string caption, Ref<Button>& button) {
    View view = Stack({.padding = {0, 24}, .height = 48}, Label(SystemLook::Action, std::move(caption)))
                    .Name(std::move(name))
                    .Background(SystemLook::Accent, 24)
                    .Bind(button);
    button->onStateChanged.Add(*button, [image = view.GetObject().Get<Image>()](Selectable::State state) {
        image->SetAlpha(state == Selectable::State::Normal ? 1 : 0.8F);
    });
    return view;
}

}  // namespace Backend
