// A loaded layout file: a tree of named elements, each with a rectangle, an
// optional image and its free properties, the elements by id and the
// file's image catalogue.
#pragma once

#include <jsoncpp/json/json.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ImagenIcon.h"

namespace qx::framework {

struct RUDELayoutRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct RUDELayoutElement {
  std::string id;  // without its leading '#'
  std::string type;
  RUDELayoutRect rect;
  bool hasRect = false;
  bool hasVisual = false;
  SFImagenIcon visual;
  Json::Value props;  // the element's members but its children
  std::vector<std::unique_ptr<RUDELayoutElement>> children;
};

class RUDELayoutDocument {
 public:
  // The id is looked up without one leading '#'.
  const RUDELayoutElement* FindElement(const std::string& id) const;
  bool GetRect(const std::string& id, RUDELayoutRect& out) const;
  bool GetVisual(const std::string& id, SFImagenIcon& out) const;
  // The property as an integer; the default when the element or the key is
  // missing or the value is not a number that fits.
  int GetInt(const std::string& id, const std::string& key, int fallback) const;

  // Empties every field.
  void Clear();

  std::string name;
  std::string path;
  bool loaded = false;
  std::unique_ptr<RUDELayoutElement> root;
  std::unordered_map<std::string, const RUDELayoutElement*> elementsById;
  std::unordered_map<std::string, SFImagenIcon> catalogue;
};

// Reads the layout file into the document (cleared first); false, with a
// message for a syntax error or a root that is no object, when it cannot.
bool LoadRUDELayoutFile(RUDELayoutDocument& document, const std::string& name, const std::string& path);

}  // namespace qx::framework
