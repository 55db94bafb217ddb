// The shop's numbered texts that take arguments (the storage lines' cash
// name and quantity, the storage dialogs' lines, the use confirmations):
// filled only when the text's conversions match the arguments, else the
// built-in wording is filled instead.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/TextArgFormat.h"

namespace qx::ui {

// True when the text's conversions (%d, %i, %u, %s; %% aside) take exactly
// the arguments in number and kind.
bool ShopTextConversionsMatch(std::string_view format, std::initializer_list<text::TextArg> args);
// The numbered text filled with the arguments, or the built-in text filled
// when the numbered one does not match them.
std::string FormatShopText(int number, std::string_view builtIn, std::initializer_list<text::TextArg> args);

}  // namespace qx::ui
