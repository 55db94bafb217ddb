// Layout files of the window system: element objects with their
// rectangles (as arrays or as objects), images and free properties, and the
// file's text with an optional image catalogue.
#pragma once

#include <string>

#include "tools/writers/JsonTextWriter.h"

namespace qx::test {

JsonNode LayoutRectArray(int x, int y, int width, int height);
JsonNode LayoutRectObject(int x, int y, int width, int height);
// An element object with its id (and type when not empty).
JsonNode LayoutElement(const std::string& id, const std::string& type = std::string());
// A catalogue entry: the image path and optionally its source rectangle.
JsonNode LayoutCatalogueEntry(const std::string& texture);

// The file's text: {"elements": catalogue, "root": root}; a catalogue that
// is not an object (Raw("null")) is left out.
std::string LayoutFileText(const JsonNode& root, const JsonNode& catalogue);
std::string LayoutFileText(const JsonNode& root);

}  // namespace qx::test
