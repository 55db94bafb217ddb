/*
 * Turns the vault's frame into a data model in screen pixels and pushes it to an HTML document
 * when it differs from the last one. BuildModel writes what it puts in the model into a signature
 * as well, and UpdateVaultDocument compares that with the one kept from its last successful call.
 * The opened and failed flags are set once and not reset, so a failed open keeps the mirror off
 * for the object's life.
 */
#include "html/VaultDocumentMirror.h"

#include <cmath>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "html/PixelLength.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "ui/UIOrigin.h"

namespace qxrml {

namespace {


// The lowest byte is printed first: 0x80FF2010 gives "#1020ff80".
std::string ColorText(uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, c >> 24);
  return text;
}

}  // namespace

// A false return can leave data and signature half filled, so the caller has to drop both.
bool VaultDocumentMirror::BuildModel(const qx::ui::VaultMirror& mirror, Data& data, std::string& signature) const {
  float ox = 0, oy = 0, sx = 1, sy = 1;
  services_.originAndScale(ox, oy, sx, sy);
  // Edges are rounded rather than sizes, so neighbours stay joined. With origin 0 and scale 1.5, a
  // picture from 1 to 4 covers pixels 2 to 6, and one that starts at 4 starts at 6.
  const auto px = [&](float v) { return static_cast<int>(std::floor((v + ox) * sx + 0.5f)); };
  const auto py = [&](float v) { return static_cast<int>(std::floor((v + oy) * sy + 0.5f)); };
  const int left = px(mirror.x), top = py(mirror.y), right = px(mirror.x + 190), bottom = py(mirror.y + 429);
  const int uiFont = services_.fontHeight();
  // Scale 1.5 gives 18 pixels; scale 0.5 would give 6 and is raised to 9.
  const int font = std::max(uiFont > 0 ? uiFont : static_cast<int>(12.0f * sy + 0.5f), 9);
  data.MakeObject();
  signature.clear();
  signature.reserve(2048);
  char buffer[96];
  Data& images = data["Imgs"];
  images.MakeArray();
  for (const qx::ui::VaultMirrorImage& image : mirror.images) {
    const qx::assets::BitmapEntry* texture = services_.texture(image.texture);
    // One picture that is not ready rejects the whole model. The divisions below also need both
    // sizes above zero.
    if (texture == nullptr || texture->GlTexture == 0 || texture->Width <= 0 || texture->Height <= 0) return false;
    const std::string source = qx::assets::GlTextureRegionSource(
        *texture, image.su / texture->Width, image.sv / texture->Height, image.sw / texture->Width,
        image.sh / texture->Height);
    const int l = px(image.x), t = py(image.y), r = px(image.x + image.w), b = py(image.y + image.h);
    Data& entry = images.Append();
    entry["S"] = source;
    entry["L"] = Px(l - left);
    entry["T"] = Px(t - top);
    entry["W"] = Px(r - l);
    entry["H"] = Px(b - t);
    entry["C"] = ColorText(image.color);
    // Holds the absolute pixel box, while the model's boxes count from the frame's corner.
    std::snprintf(buffer, sizeof buffer, "@%d,%d,%d,%d,%08x;", l, t, r, b, image.color);
    signature += source + buffer;
  }
  Data& texts = data["Texts"];
  texts.MakeArray();
  for (const qx::ui::VaultMirrorText& text : mirror.texts) {
    // Right-aligned text gives its right edge: x 100 and width 30 start the box at 70.
    const float x = text.align == 2 ? text.x - text.w : text.x;
    const int l = px(x), t = py(text.y);
    const int w = px(x + text.w) - l;
    const int h = text.h > 0 ? py(text.y + text.h) - t : font + 2;
    const std::string utf8 = EnsureUtf8(text.text.c_str());
    Data& entry = texts.Append();
    entry["X"] = utf8;
    entry["L"] = Px(l - left);
    entry["T"] = Px(t - top);
    entry["W"] = Px(w);
    entry["H"] = Px(h);
    entry["C"] = ColorText(text.color);
    entry["A"] = text.align == 1;
    entry["R"] = text.align == 2;
    entry["B"] = true;
    std::snprintf(buffer, sizeof buffer, "|%d,%d,%d,%d,%08x,%d|", l, t, w, h, text.color, text.align);
    signature += utf8 + buffer;
  }
  data["L"] = Px(left);
  data["T"] = Px(top);
  data["W"] = Px(right - left);
  data["H"] = Px(bottom - top);
  data["Fs"] = Px(font);
  std::snprintf(buffer, sizeof buffer, "#%d,%d,%d,%d,%d", left, top, right, bottom, font);
  signature += buffer;
  return true;
}

bool VaultDocumentMirror::UpdateVaultDocument(const qx::ui::VaultMirror& mirror) {
  if (failed_ || !calls_.IsPanelEnabled(kVaultDocument)) return false;
  Data data;
  std::string signature;
  if (!BuildModel(mirror, data, signature)) return false;
  if (opened_) {
    if (signature != lastSignature_) calls_.UpdateModel(kVaultModel, data);
  } else {
    // A document that is already visible keeps running and just receives the model.
    if (!calls_.IsDocumentVisible(kVaultDocument)) {
      if (!calls_.OpenDocumentWithModel(kVaultDocument, kVaultModel, data)) {
        failed_ = true;
        return false;
      }
    } else {
      calls_.UpdateModel(kVaultModel, data);
    }
    calls_.ShowDocument(kVaultDocument, true);
    opened_ = true;
  }
  // Stored after a push or an equal signature, so the next frame is compared with what the
  // document holds.
  lastSignature_ = std::move(signature);
  services_.renderContext();
  return true;
}

VaultMirrorServices ClientVaultMirrorServices() {
  VaultMirrorServices s;
  s.texture = [](int number) { return qx::assets::GetTextureRecord(number); };
  s.originAndScale = [](float& ox, float& oy, float& sx, float& sy) {
    ox = qx::ui::GetUIOriginX();
    oy = qx::ui::GetUIOriginY();
    sx = qx::client::UiScaleX;
    sy = qx::client::UiScaleY;
  };
  // Zero means unknown, so BuildModel derives the font from the vertical scale.
  s.fontHeight = [] { return 0; };
  s.renderContext = [] { RenderContext(kVaultDocument); };
  return s;
}

void RegisterVaultDocumentMirror() {
  // Static, because the vault is given a pointer to it.
  static VaultDocumentMirror mirror(HostPanelCalls(), ClientVaultMirrorServices());
  qx::ui::SetVaultDocument(&mirror);
}

}  // namespace qxrml
