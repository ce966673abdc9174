/*
 * Copies the shared text to the clipboard, journals it and shows it on a sheet that says so.
 * ShareView builds the rows and hands back the Done button, which Share connects to closing the
 * sheet.
 */
#include "backend/local/share_sheet.h"

#include "backend/local/system_sheet.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "platform/widgets/rich_text.h"

namespace Backend {
namespace {

Views ShareView(const std::string& subject, const std::string& text, Ref<Button>& done) {
    using namespace SystemLook;
    // Without a subject the sheet is headed by the word for sharing in the device's language.
    const std::string title = subject.empty() ? SystemText("Share", "Partager", "Teilen") : subject;
    const std::string copied = SystemText("Copied. Paste it wherever you like.", "Copié. Collez-le où vous voulez.",
                                          "Kopiert. Füge es ein, wo du möchtest.");
    Views rows;
    rows.push_back(Row({.gap = 12}, Icon("share", 24, Accent), Label(Title, EscapeRichText(title)).Flex()));
    rows.push_back(Column({.padding = 16}, Label(Body, EscapeRichText(text)).Name("ShareText"))
                       .Background(Card, 16)
                       .Border(Outline));
    rows.push_back(Row({.gap = 8}, Icon("check_circle", 20, Success), Label(Body.In(Success), copied).Flex()));
    rows.push_back(SystemButton("ShareDone", SystemText("Done", "Terminé", "Fertig"), done));
    return rows;
}

}  // namespace

void LocalShareSheet::Share(const std::string& subject, const std::string& text) {
    // Checked first, so a share that fails leaves the clipboard, the journal and an open sheet as
    // they were.
    if (!IsWorking()) throw ServiceUnavailable(Service::Share);
    Device::SetClipboard(text);
    Receive("share", subject, Json(text));

    // A second share replaces the sheet of the first, and the member always refers to the latest.
    if (sheet) sheet->Close();
    Ref<Button> done;
    sheet = SystemSheet::Open("ShareSheet", ShareView(subject, text, done));
    done->onClick.Add(*sheet, &SystemSheet::Close);
}

}  // namespace Backend
