#pragma once

#include <cstddef>

namespace tavimo {

// A valid word has 3 to 37 letters A to Z (after upper-casing).
inline constexpr std::size_t kMinWordLength = 3;
inline constexpr std::size_t kMaxWordLength = 37;

}  // namespace tavimo
