// A length in pixels as a style sheet writes it ("12px").
#pragma once

#include <string>

namespace qxrml {

inline std::string Px(int value) { return std::to_string(value) + "px"; }

}  // namespace qxrml
