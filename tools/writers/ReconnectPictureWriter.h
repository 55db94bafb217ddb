// The reconnect window's panel sheet of the sample folder
// (Interface\SolsticeUI\reconnect.tga): the panel, the bar's fill and its
// track at the source rectangles the window draws from.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteReconnectPicture(const std::filesystem::path& root);

}  // namespace qx::test
