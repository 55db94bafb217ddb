/*
 * Turns a layout file's text into a filled RUDELayoutDocument. The text is parsed to JSON, then
 * the image catalogue is read before the element tree, because elements name catalogue images and
 * copy them. The finished tree is indexed by id last, with plain pointers into it. The loaded flag
 * is set only after all of this; a load that fails returns false and leaves the document empty.
 */
#include <exception>
#include <memory>

#include "app/DataFileHelpers.h"
#include "app/DebugConsole.h"
#include "framework/LayoutDocument.h"
#include "framework/LayoutJsonValues.h"
#include "platform/ClientLogWrite.h"

namespace qx::framework {

namespace {

constexpr int kLayoutMessageKind = 3;

void LoadLayoutImage(SFImagenIcon& image, const std::string& texturePath) {
  image.LoadTexture(texturePath, kImageFilterLinear, kImageWrapClampToEdge);
}

// Fills the catalogue from the "elements" object, whose keys are the image names. An entry without
// a name or a texture string is skipped and the others still load.
void ReadCatalogue(const Json::Value& top, RUDELayoutDocument& document) {
  const Json::Value* elements = LayoutMember(top, "elements");
  if (elements == nullptr || !elements->isObject()) return;
  for (auto it = elements->begin(); it != elements->end(); ++it) {
    const std::string name = it.name();
    const Json::Value& entry = *it;
    const Json::Value* texture = LayoutMember(entry, "texture");
    if (name.empty() || texture == nullptr || !texture->isString()) continue;
    SFImagenIcon image;
    LoadLayoutImage(image, texture->asString());
    // A catalogue image does not scale unless its entry says so; an element's own texture starts
    // the other way round in ReadElement.
    image.SetScalable(false);
    if (const Json::Value* scalable = LayoutMember(entry, "scalable"); scalable != nullptr && scalable->isBool()) {
      image.SetScalable(scalable->asBool());
    }
    float source[4];
    if (const Json::Value* src = LayoutMember(entry, "src"); src != nullptr && LayoutSource(*src, source)) {
      image.SetSource(source[0], source[1], source[2], source[3]);
    }
    // The size is read as a full rectangle and its x and y are dropped: [0, 0, 64, 32] gives 64 by
    // 32, while a value with only two numbers is ignored.
    RUDELayoutRect size;
    if (const Json::Value* sizeValue = LayoutMember(entry, "size");
        sizeValue != nullptr && LayoutRectangle(*sizeValue, size)) {
      image.SetSize(size.width, size.height);
    }
    document.catalogue[name] = image;
  }
}

// The element's own members: its children are read into the tree, and a copy
// of them at every level would cost the file's size once per nesting level.
Json::Value ElementProperties(const Json::Value& object) {
  // Starts as an object, not null, so that an element without members still has props that GetInt
  // can search.
  Json::Value props(Json::objectValue);
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string key = it.name();
    if (key != "children") props[key] = *it;
  }
  return props;
}

// Reads one element and, by recursion, its children. The image is built in layers, each overriding
// the one before: the catalogue copy, the element's own texture, then its "scalable", "src" and
// finally its rectangle or "size".
void ReadElement(const Json::Value& object, const RUDELayoutDocument& document, RUDELayoutElement& element) {
  element.props = ElementProperties(object);
  element.id = LayoutString(object, "id", std::string());
  if (!element.id.empty() && element.id[0] == '#') element.id.erase(0, 1);
  element.type = LayoutString(object, "type", std::string());

  const Json::Value* layout = LayoutMember(object, "layout");
  // Without a "layout" member the element's own x, y, width and height are tried, and their
  // absence is not logged. A "layout" that is present but unusable does not fall back to them.
  element.hasRect = LayoutRectangle(layout != nullptr ? *layout : object, element.rect);
  if (layout != nullptr && !element.hasRect)
    ClientLogWrite("[RUDELayout] Element \"%s\" of %s: \"layout\" is no rectangle (four integers); ignored\r\n",
                   element.id.c_str(), document.path.c_str());

  bool fromCatalogue = false;
  const std::string catalogueName = LayoutString(object, "element", std::string());
  if (!catalogueName.empty()) {
    const auto found = document.catalogue.find(catalogueName);
    if (found != document.catalogue.end()) {
      // This is a copy, so the overrides below change this element's image and leave the catalogue
      // entry as it is for other elements.
      element.visual = found->second;
      element.hasVisual = true;
      fromCatalogue = true;
    } else {
      ClientLogWrite("[RUDELayout] Element \"%s\" of %s names the image \"%s\", which the file's \"elements\" lacks\r\n",
                     element.id.c_str(), document.path.c_str(), catalogueName.c_str());
    }
  }
  if (const Json::Value* texture = LayoutMember(object, "texture"); texture != nullptr && texture->isString()) {
    // Only an image that starts from nothing becomes scalable here; one from the catalogue keeps
    // the catalogue's setting although its texture is replaced.
    if (!fromCatalogue) element.visual.SetScalable(true);
    LoadLayoutImage(element.visual, texture->asString());
    element.hasVisual = true;
  }
  if (element.hasVisual) {
    if (const Json::Value* scalable = LayoutMember(object, "scalable"); scalable != nullptr && scalable->isBool()) {
      element.visual.SetScalable(scalable->asBool());
    }
    float source[4];
    if (const Json::Value* src = LayoutMember(object, "src"); src != nullptr && LayoutSource(*src, source)) {
      element.visual.SetSource(source[0], source[1], source[2], source[3]);
    }
    // The rectangle places and sizes the image, so "size" counts only for an element without one.
    if (element.hasRect) {
      element.visual.SetOffset(static_cast<float>(element.rect.x), static_cast<float>(element.rect.y));
      element.visual.SetSize(element.rect.width, element.rect.height);
    } else {
      RUDELayoutRect size;
      if (const Json::Value* sizeValue = LayoutMember(object, "size");
          sizeValue != nullptr && LayoutRectangle(*sizeValue, size)) {
        element.visual.SetSize(size.width, size.height);
      }
    }
  }

  const Json::Value* children = LayoutMember(object, "children");
  if (children == nullptr || !children->isArray()) return;
  for (const Json::Value& child : *children) {
    // Entries that are no objects are dropped, so a child's index in the tree can be lower than in
    // the file.
    if (!child.isObject()) continue;
    auto childElement = std::make_unique<RUDELayoutElement>();
    ReadElement(child, document, *childElement);
    element.children.push_back(std::move(childElement));
  }
}

// Visits a parent before its children and siblings in file order, so for a repeated id the last
// one visited wins: a child "a" replaces its parent "a". The pointers hold because each element is
// allocated on its own and the tree is not changed afterwards.
void IndexElements(const RUDELayoutElement& element, RUDELayoutDocument& document) {
  if (!element.id.empty()) document.elementsById[element.id] = &element;
  for (const auto& child : element.children) IndexElements(*child, document);
}

bool LoadParsedLayout(RUDELayoutDocument& document, const std::string& name, const std::string& path,
                      const Json::Value& top) {
  // Set before anything is read, because the messages in ReadElement print the document's path.
  document.name = name;
  document.path = path;
  ReadCatalogue(top, document);
  const Json::Value* rootMember = LayoutMember(top, "root");
  // A file without a "root" member is itself the root element. If its top is an array,
  // LayoutMember gives null, the top is taken as root and the object test below rejects it.
  const Json::Value& rootObject = rootMember != nullptr ? *rootMember : top;
  if (!rootObject.isObject()) {
    DebugConsoleWrite(GetDebugConsole(), kLayoutMessageKind, "[RUDELayout] Missing root object (%s)", path);
    ClientLogWrite("[RUDELayout] Missing root object (%s); the file is not used\r\n", path.c_str());
    return false;
  }
  auto root = std::make_unique<RUDELayoutElement>();
  ReadElement(rootObject, document, *root);
  // Moving the pointer leaves the element where it is in memory; the index is built from the
  // document's own root.
  document.root = std::move(root);
  IndexElements(*document.root, document);
  document.loaded = true;
  return true;
}

}  // namespace

bool LoadRUDELayoutFile(RUDELayoutDocument& document, const std::string& name, const std::string& path) {
  // Clearing first means that the early returns below leave an empty document, not the previous
  // layout.
  document.Clear();
  std::string text;
  if (!client::ReadDataFileText(path, text)) return false;

  Json::Value top;
  std::string errors;
  bool parsed = false;
  try {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    parsed = reader->parse(text.data(), text.data() + text.size(), &top, &errors);
  } catch (const std::exception& error) {
    // The reader throws past its nesting limit; that is a syntax error too.
    parsed = false;
    errors = error.what();
  }
  if (!parsed) {
    DebugConsoleWrite(GetDebugConsole(), kLayoutMessageKind, "[RUDELayout] Parse error (%s): %s", path, errors);
    ClientLogWrite("[RUDELayout] Parse error (%s): %s; the file is not used\r\n", path.c_str(),
                   errors.c_str());
    return false;
  }
  try {
    if (LoadParsedLayout(document, name, path, top)) return true;
  } catch (const std::exception& error) {
    // Every read above checks its types; whatever still throws (memory)
    // fails this file alone.
    DebugConsoleWrite(GetDebugConsole(), kLayoutMessageKind, "[RUDELayout] Parse error (%s): %s", path,
                      std::string(error.what()));
    ClientLogWrite("[RUDELayout] Parse error (%s): %s; the file is not used\r\n", path.c_str(),
                   error.what());
  }
  // Reached when the root was no object or a read threw; by then the name, path and catalogue may
  // already be filled, so they are emptied again.
  document.Clear();
  return false;
}

}  // namespace qx::framework
