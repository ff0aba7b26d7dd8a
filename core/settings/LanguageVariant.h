#pragma once

#include <string_view>

#include "settings/StartupInfo.h"

namespace tavimo {

// The language variant asked for on a first start. The variant shown first follows slot 0's
// englishUK flag, or else the system's locale (`localeName` as "en_GB", "en_IE.UTF-8" ...:
// the English of Britain, Ireland, Australia, New Zealand and South Africa spells as the U.K.
// does), and is applied to all ten slots at once, as the choice is.
bool InitialVariantIsUK(const StartupInfo& info, std::string_view localeName = {});
// Whether the locale `localeName` ("en_GB", "en-AU", "en_NZ.UTF-8", "en_ZA@euro") spells
// English as the U.K. does.
bool LocaleSpellsUK(std::string_view localeName);
void ApplyLanguageVariant(StartupInfo& info, bool uk);

}  // namespace tavimo
