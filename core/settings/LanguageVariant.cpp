/*
 * Settles whether a first start uses U.K. spelling, from the stored flag or else the locale, and
 * writes a choice to every slot as two opposite flags.
 */
#include "settings/LanguageVariant.h"

namespace tavimo {

bool LocaleSpellsUK(std::string_view localeName) {
    // The language and the territory, without an encoding or a modifier.
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    // The length is tested first, so the indexing and substr(3) stay in range: "en_IE.UTF-8" is
    // cut to "en_IE" and passes, "C" is refused.
    if (base.size() != 5 || base.substr(0, 2) != "en" || (base[2] != '_' && base[2] != '-')) {
        return false;
    }
    const std::string_view territory = base.substr(3);
    for (const std::string_view uk : {"GB", "IE", "AU", "NZ", "ZA"}) {
        if (territory == uk) {
            return true;
        }
    }
    return false;
}

bool InitialVariantIsUK(const StartupInfo& info, std::string_view localeName) {
    return info.Int(rec::englishUK, 0) == 1 || LocaleSpellsUK(localeName);
}

void ApplyLanguageVariant(StartupInfo& info, bool uk) {
    for (int slot = 0; slot < rec::kUsers; ++slot) {
        info.SetInt(rec::englishUK, slot, uk ? 1 : 0);
        info.SetInt(rec::englishUS, slot, uk ? 0 : 1);
    }
}

}  // namespace tavimo
