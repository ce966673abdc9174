/*
 * Builds the Pango contexts that texts are shaped with, each from a Fontconfig configuration that
 * includes the packaged fonts. The constructor makes one that knows those fonts alone, and
 * WithSystemFonts makes a second, with the machine's fonts too, when first asked. Both go through
 * MakeContext, so they share the same rendering options.
 */
#include "platform/widgets/shaping/font_library.h"

#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include "platform/io/package.h"

inline namespace Platform {
namespace {

using FontConfig = Handle<FcConfig, FcConfigDestroy>;

constexpr const char* FontFiles[] = {"Inter-Regular.otf",    "Inter-Medium.otf",         "Inter-SemiBold.otf",
                                     "Inter-Bold.otf",       "Inter-ExtraBold.otf",      "Inter-Italic.otf",
                                     "Inter-BoldItalic.otf", "MaterialIcons-Regular.ttf"};

// Takes the configuration over and hands it back; if a font cannot be added, it is freed as the
// exception leaves.
FontConfig WithPackagedFonts(FontConfig config) {
    for (const char* name : FontFiles) {
        const Path file = Package::PathOf(std::string("fonts/") + name);
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw std::runtime_error("Cannot read the font " + file.string());
        }
    }
    return config;
}

/// Nothing is hinted or rounded, so a text has the same measures at every pixel density.
Handle<PangoContext> MakeContext(FcConfig* config) {
    // The FreeType kind is asked for by name because the cast below needs a map that is based on
    // Fontconfig.
    const Handle<PangoFontMap> fontMap(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    // The map takes its own reference to the configuration, so the caller may drop its handle
    // afterwards.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config);

    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

    Handle<PangoContext> context(pango_font_map_create_context(fontMap.get()));
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    // A fixed language keeps the choice of fonts from following the machine's locale.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

}  // namespace

FontLibrary::FontLibrary() {
    const FontConfig config = WithPackagedFonts(FontConfig(FcConfigCreate()));
    // Without a current configuration, Pango and Cairo would load the machine's own.
    FcConfigSetCurrent(config.get());
    packaged = MakeContext(config.get());
}

// The first call bears the cost of loading the machine's fonts, and later ones return the same
// context, which the library keeps owning. If loading throws, nothing is stored and the next call
// tries again.
PangoContext* FontLibrary::WithSystemFonts() {
    if (!withSystemFonts)
        withSystemFonts = MakeContext(WithPackagedFonts(FontConfig(FcInitLoadConfigAndFonts())).get());
    return withSystemFonts.get();
}

}  // namespace Platform
