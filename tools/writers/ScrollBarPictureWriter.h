// Writes the classic scroll bar's picture, "Interface\win_scrollbar.jpg", into
// a game folder, wrapped as the client reads it: a 16 x 32 picture whose rows
// 0..2 are the thumb's top edge, body and bottom edge (11 wide), rows 3..15
// the up button and rows 16..28 the down button (13 x 13 each). The lists and
// the multi-line text box draw a pressed button from the other button's cell
// turned upside down and mirrored, so each cell's bevel turns inwards then and
// its arrow still points its own way.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteScrollBarPicture(const std::filesystem::path& root);

}  // namespace qx::test
