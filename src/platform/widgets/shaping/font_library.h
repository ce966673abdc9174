#pragma once

#include "platform/widgets/shaping/pango_support.h"

inline namespace Platform {

/// The fonts that texts are shaped with. The packaged ones load in a moment and look the same on every machine;
/// the machine's own are read only when a text needs a letter that the packaged ones lack.
class FontLibrary {
public:
    FontLibrary();

    PangoContext* Packaged() const { return packaged.get(); }
    PangoContext* WithSystemFonts();

private:
    Handle<PangoContext> packaged;
    Handle<PangoContext> withSystemFonts;
};

}  // namespace Platform
