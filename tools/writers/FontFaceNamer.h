// Gives a font file (TrueType or OpenType, one face) the names of another
// face: the free faces the test and sample folders ship stand in for the
// faces the interface asks for by name, so each copy carries that name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// The font with its naming table replaced: family, subfamily ("Regular",
// "Bold"), full name ("<family> <subfamily>", or the family alone for
// "Regular") and PostScript name, in the Windows Unicode records. Every other
// table is kept byte for byte; the table and file checksums are made anew.
// An input that is no sfnt file comes back empty.
std::vector<uint8_t> NameFontFace(const std::vector<uint8_t>& font, const std::string& family,
                                  const std::string& subfamily);

// Writes the interface's faces a game folder ships in Data/Font, each a
// free system face named for the face it stands in for ("arial unicode
// ms.ttf" is Liberation Sans named "Arial Unicode MS", "pt root ui_bold.otf"
// DejaVu Sans Bold named "PT Root UI" Bold, "tahoma.ttf" Wine's Tahoma).
// False when a system face is not installed (its copy is then left out).
bool WriteInterfaceFaces(const std::filesystem::path& root);

}  // namespace qx::test
