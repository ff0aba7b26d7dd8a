#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavimo::installation {

// The text of one file of installation/data ("cuss.txt", "subtlex.txt", ...), built into the
// program so that making an installation needs neither the source tree nor a network; nothing
// for a name that is not there.
std::optional<std::string> EmbeddedWordSource(std::string_view name);

}  // namespace tavimo::installation
