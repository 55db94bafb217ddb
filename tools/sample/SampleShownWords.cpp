/*
 * Turns a list of word pairs into one chained conditional expression for a document's data
 * binding.
 */
#include "tools/sample/SampleShownWords.h"

namespace qx::sample {

// The first match wins, and an unlisted value shows as it is: x with the pair a, b gives {{x ==
// 'a' ? 'b' : x}}. Words must hold no single quote, as nothing is escaped.
std::string ShownAs(const std::string& variable, const std::vector<ShownWord>& words) {
  std::string expression = "{{";
  for (const ShownWord& word : words)
    expression += variable + " == '" + word.given + "' ? '" + word.shown + "' : ";
  return expression + variable + "}}";
}

}  // namespace qx::sample
