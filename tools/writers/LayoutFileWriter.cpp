/*
 * Composes the nodes of a layout file on top of JsonNode: rectangles, elements and catalogue
 * entries are small nodes that the caller extends and nests, and LayoutFileText joins the finished
 * tree and the catalogue into one text.
 */
#include "tools/writers/LayoutFileWriter.h"

namespace qx::test {

JsonNode LayoutRectArray(int x, int y, int width, int height) {
  // The order is fixed, as an array has no keys: (5, 6, 70, 80) becomes [5,6,70,80].
  JsonNode rect = JsonNode::Array();
  rect.Push(JsonNode::Int(x)).Push(JsonNode::Int(y)).Push(JsonNode::Int(width)).Push(JsonNode::Int(height));
  return rect;
}

JsonNode LayoutRectObject(int x, int y, int width, int height) {
  JsonNode rect = JsonNode::Object();
  rect.Set("x", JsonNode::Int(x))
      .Set("y", JsonNode::Int(y))
      .Set("width", JsonNode::Int(width))
      .Set("height", JsonNode::Int(height));
  return rect;
}

JsonNode LayoutElement(const std::string& id, const std::string& type) {
  JsonNode element = JsonNode::Object();
  element.Set("id", JsonNode::String(id));
  if (!type.empty()) element.Set("type", JsonNode::String(type));
  return element;
}

JsonNode LayoutCatalogueEntry(const std::string& texture) {
  JsonNode entry = JsonNode::Object();
  entry.Set("texture", JsonNode::String(texture));
  return entry;
}

std::string LayoutFileText(const JsonNode& root, const JsonNode& catalogue) {
  JsonNode file = JsonNode::Object();
  const std::string catalogueText = catalogue.Text();
  // The test looks at the rendered text, so an empty object, rendered as {}, is still written.
  if (!catalogueText.empty() && catalogueText != "null") file.Set("elements", catalogue);
  file.Set("root", root);
  return file.Text();
}

std::string LayoutFileText(const JsonNode& root) { return LayoutFileText(root, JsonNode::Raw("null")); }

}  // namespace qx::test
