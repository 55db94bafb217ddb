// RML documents and RCSS sheets for the HTML engine's tests, fuzz seeds and
// benchmark: small panels in the shapes the game's panels take.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct RmlSample {
  const char* name;
  const char* text;
};

// Documents covering head, links, styles, nesting, text and entities.
const std::vector<RmlSample>& RmlSampleDocuments();
// Sheets covering selectors, shorthands, sprite sheets and bad rules.
const std::vector<RmlSample>& RcssSampleSheets();
// Decorator, box-shadow and transform texts.
const std::vector<RmlSample>& RmlPaintValueSamples();
// A panel of rows x columns flex cells, each an image box and a text.
std::string RmlFlexPanel(int rows, int columns);
// Writes the samples as seeds under corpusRoot/FuzzRmlDocument,
// corpusRoot/FuzzRcssStyleSheet and corpusRoot/FuzzRmlPaintValues.
void WriteRmlFuzzSeeds(const std::filesystem::path& corpusRoot);

}  // namespace qx::test
