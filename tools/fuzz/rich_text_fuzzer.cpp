/*
 * Checks that escaped text parses back to the input with its UTF-8 mended, then probes a layout at
 * its centre.
 */
#include "entry.h"
#include "platform/widgets/rich_text.h"
#include "platform/widgets/text_layout.h"

void Fuzz(std::string_view input) {
    if (ParseRichText(EscapeRichText(input)).text != MendUtf8(input)) throw std::logic_error("Escaping lost a letter");

    const TextLayout layout({.text = std::string(input), .wrapWidth = 200});
    layout.LinkAt(layout.Size() / 2);
    layout.CaretAt(layout.IndexAt(layout.Size() / 2));
}
