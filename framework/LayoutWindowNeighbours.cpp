/*
 * Answers the window system's layout calls from the layout registry, translating the framework's
 * types into the ui ones. A null argument, an unknown layout or an unknown id gives false or the
 * fallback.
 */
#include "framework/LayoutWindowNeighbours.h"

#include "framework/LayoutRegistry.h"

namespace qx::framework {

void LayoutWindowNeighbours::ClearLayouts() { RUDELayoutRegistry::GetInstance().Clear(); }

void LayoutWindowNeighbours::RegisterLayout(const char* name, const char* path) {
  // A std::string must not be built from a null pointer, so nulls stop here. The result of the
  // load is not passed on; a file that fails leaves the name as it was.
  if (name == nullptr || path == nullptr) return;
  RUDELayoutRegistry::GetInstance().RegisterRUDELayout(name, path);
}

namespace {

// Tests the id as well, although only the layout is looked up, because the callers turn the id
// into a std::string next.
const RUDELayoutDocument* FindLayout(const char* layout, const char* id) {
  if (layout == nullptr || id == nullptr) return nullptr;
  return RUDELayoutRegistry::GetInstance().Find(layout);
}

}  // namespace

bool LayoutWindowNeighbours::LayoutRect(const char* layout, const char* id, ui::LayoutBox& out) {
  const RUDELayoutDocument* document = FindLayout(layout, id);
  RUDELayoutRect rect;
  if (document == nullptr || !document->GetRect(id, rect)) return false;
  out = ui::LayoutBox{rect.x, rect.y, rect.width, rect.height};
  return true;
}

bool LayoutWindowNeighbours::LayoutImage(const char* layout, const char* id, ui::LayoutPicture& out) {
  const RUDELayoutDocument* document = FindLayout(layout, id);
  // The getter copies the element's image into this local, and out is filled only after it
  // succeeds.
  SFImagenIcon image;
  if (document == nullptr || !document->GetVisual(id, image)) return false;
  out.texture = image.GetTexture();
  image.GetSource(out.u, out.v, out.sourceWidth, out.sourceHeight);
  out.offsetX = image.GetOffsetX();
  out.offsetY = image.GetOffsetY();
  out.width = image.GetWidth();
  out.height = image.GetHeight();
  return true;
}

int LayoutWindowNeighbours::LayoutInt(const char* layout, const char* id, const char* key, int fallback) {
  const RUDELayoutDocument* document = FindLayout(layout, id);
  if (document == nullptr || key == nullptr) return fallback;
  return document->GetInt(id, key, fallback);
}

void RegisterLayoutWindowNeighbours() {
  // Static, because the window system is handed its address and the object has to outlive this
  // call.
  static LayoutWindowNeighbours neighbours;
  ui::SetWindowSystemNeighbours(&neighbours);
}

}  // namespace qx::framework
