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
// Documents with data bindings over the model of RmlBoundSampleModel().
const std::vector<RmlSample>& RmlBoundSampleDocuments();
// The JSON object the bound samples read: a title, numbers, a nested struct
// and an array of rows.
const char* RmlBoundSampleModel();
// Binding expressions, good and bad.
const std::vector<RmlSample>& RmlExpressionSamples();
// A list of rows bound to the array "rows" (each row a name and a count).
std::string RmlBoundList();
// A panel of rows x columns flex cells, each an image box and a text.
std::string RmlFlexPanel(int rows, int columns);
// Writes the samples as seeds under corpusRoot/FuzzRmlDocument,
// corpusRoot/FuzzRcssStyleSheet, corpusRoot/FuzzRmlPaintValues,
// corpusRoot/FuzzRmlDataBindings (document, NUL, model),
// corpusRoot/FuzzRmlDataExpression and corpusRoot/FuzzRmlInputSequence
// (document, a line "---", input steps).
void WriteRmlFuzzSeeds(const std::filesystem::path& corpusRoot);

}  // namespace qx::test
