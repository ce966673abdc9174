#pragma once

// The pieces that every screen is made of. A screen's template includes this header and puts them together.
//
// A sheet, for a class that derives from NV_ModalWindowBottomSheet:
//
//     View GemStoreView(NV_GemStore& store) {
//         return Sheet(store, {.screen = ScreenType::GEM_STORE, .title = "NV_GemStore_Title"},
//                      Localized(Type::Note, "NV_GemStore_Intro"),
//                      Column({.gap = Space::M}).Bind(store.offers),
//                      Actions(TextButton("MoreAboutGems", "NV_GemStore_More").Bind(store.btnMore)));
//     }
//
// A popup, for a class that holds a `Ref<NV_ModalWindowPopup> popup`:
//
//     View InviteView(Invite& invite) {
//         return Popup(invite.popup, {.screen = "INVITE", .title = "NV_Invite_Title", .picture = "Invite"},
//                      Message("NV_Invite_Body"),
//                      Actions(SecondaryButton("Later", "NV_Generic_Button_Later").Bind(invite.btnLater),
//                              PrimaryButton("Share", "NV_Invite_Share").Bind(invite.btnShare)));
//     }
//
//     Spawn(DialogCanvasController::instance().confirmationParent, InviteView)->Prompt();
//
// - Both containers take either kind of owner. They bring the backdrop, the title (`txtTitle`), the close button
//   ("Close"), the scrolling, the transitions and the tablet's proportions, and are destroyed when they close.
// - What is in `Actions(...)` stays at the bottom, what is in `Pinned(...)` under the title; the rest scrolls.
// - A control's first argument is its name for scripts, its second the key of its label. Bind it to a `Ref<Button>`,
//   a `Ref<LocalizedButton>` (whose `txt` is the label), a `Ref<Toggle>`, and so on.
// - A canvas of your own is `ScaledCanvas(Layers::..., children...)`.
// - Layout follows every change of text or children by itself.

#include "foundation/display/fix_scale_factor.h"
#include "platform/widgets/controls/scroll_view.h"
#include "ui/bundles/image_ab.h"
#include "ui/layers.h"
#include "ui/style.h"
#include "ui/views/buttons.h"
#include "ui/views/containers.h"
#include "ui/views/controls.h"
#include "ui/views/surfaces.h"
