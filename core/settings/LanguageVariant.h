#pragma once

#include "settings/StartupInfo.h"

namespace tavimo {

// The language variant asked for on a first start. The variant shown first follows slot 0's
// englishUK flag, and is applied to all ten slots at once, as the choice is.
bool InitialVariantIsUK(const StartupInfo& info);
void ApplyLanguageVariant(StartupInfo& info, bool uk);

}  // namespace tavimo
