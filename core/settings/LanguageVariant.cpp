/*
 * Treats the language variant as one choice for the program, read from slot 0 and written to every
 * slot as two opposite flags.
 */
#include "settings/LanguageVariant.h"

namespace tavimo {

bool InitialVariantIsUK(const StartupInfo& info) {
    return info.Int(rec::englishUK, 0) == 1;
}

void ApplyLanguageVariant(StartupInfo& info, bool uk) {
    for (int slot = 0; slot < rec::kUsers; ++slot) {
        info.SetInt(rec::englishUK, slot, uk ? 1 : 0);
        info.SetInt(rec::englishUS, slot, uk ? 0 : 1);
    }
}

}  // namespace tavimo
