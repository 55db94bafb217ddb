// The vault's HTML mirror as the vault sees it: in the wide layout the
// window hands every picture (texture number, box and source rectangle in
// texels) and text (box, colour, alignment) of its frame to the mirror,
// which draws them through a document; the grids, tooltips and input stay
// the window's. The HTML floor registers the real mirror; until it does
// (and whenever it answers false) the classic frame is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui {

struct VaultMirrorImage {
  int texture = 0;
  float x = 0, y = 0, w = 0, h = 0;
  float su = 0, sv = 0, sw = 0, sh = 0;
  uint32_t color = 0xFFFFFFFFu;  // 0xAABBGGRR
};

struct VaultMirrorText {
  std::string text;
  float x = 0, y = 0, w = 0, h = 0;
  uint32_t color = 0xFFFFFFFFu;
  // 0 left, 1 centred, 2 right (given by its right edge).
  int align = 0;
};

struct VaultMirror {
  float x = 0, y = 0;
  std::vector<VaultMirrorImage> images;
  std::vector<VaultMirrorText> texts;
};

class IVaultDocument {
 public:
  virtual ~IVaultDocument() = default;
  // True when the document drew the frame this frame.
  virtual bool UpdateVaultDocument(const VaultMirror& /*mirror*/) { return false; }
};

IVaultDocument& VaultDocument();
// Registers a mirror (not owned); null restores the null one.
void SetVaultDocument(IVaultDocument* document);

}  // namespace qx::ui
