/*
 * Lookups on a loaded layout: each getter finds its element through the id index and copies a
 * value out, and a miss is reported by the return value or the fallback.
 */
#include "framework/LayoutDocument.h"

#include "framework/LayoutJsonValues.h"

namespace qx::framework {

namespace {

// Ids are stored without their leading '#', so "#ok" and "ok" both look up "ok". Only one '#' is
// dropped: "##ok" looks up "#ok".
std::string LayoutIdKey(const std::string& id) { return !id.empty() && id[0] == '#' ? id.substr(1) : id; }

}  // namespace

void RUDELayoutDocument::Clear() {
  name.clear();
  path.clear();
  loaded = false;
  // The index holds plain pointers into the tree, so it is emptied before the tree is freed.
  elementsById.clear();
  root.reset();
  catalogue.clear();
}

const RUDELayoutElement* RUDELayoutDocument::FindElement(const std::string& id) const {
  const auto found = elementsById.find(LayoutIdKey(id));
  return found != elementsById.end() ? found->second : nullptr;
}

// On false, out keeps what the caller had in it.
bool RUDELayoutDocument::GetRect(const std::string& id, RUDELayoutRect& out) const {
  const RUDELayoutElement* element = FindElement(id);
  if (element == nullptr || !element->hasRect) return false;
  out = element->rect;
  return true;
}

bool RUDELayoutDocument::GetVisual(const std::string& id, SFImagenIcon& out) const {
  const RUDELayoutElement* element = FindElement(id);
  if (element == nullptr || !element->hasVisual) return false;
  out = element->visual;
  return true;
}

int RUDELayoutDocument::GetInt(const std::string& id, const std::string& key, int fallback) const {
  const RUDELayoutElement* element = FindElement(id);
  // A fresh element's props are null rather than an object; the test keeps find to real objects.
  if (element == nullptr || !element->props.isObject()) return fallback;
  const Json::Value* value = element->props.find(key.data(), key.data() + key.size());
  int number = 0;
  if (value == nullptr || !LayoutInt(*value, number)) return fallback;
  return number;
}

}  // namespace qx::framework
