// Finding a font file by family with fontconfig.
//
// Layer: platform (font internals). Relies on fontconfig.
// Guarantees: only a font of the family asked for is answered, never
// fontconfig's nearest substitute.
#include "platform/font/font_loader.h"

#include <fontconfig/fontconfig.h>

namespace platform {

std::string find_font_file(const std::string& family, std::string& why) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        why = "fontconfig cannot be initialised";
        return {};
    }
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* found_family = nullptr;
            FcChar8* found_file = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
                family == reinterpret_cast<const char*>(found_family) &&
                FcPatternGetString(match, FC_FILE, 0, &found_file) == FcResultMatch) {
                file = reinterpret_cast<const char*>(found_file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    if (file.empty()) {
        why = "font \"" + family + "\" not installed";
    }
    return file;
}

}  // namespace platform
