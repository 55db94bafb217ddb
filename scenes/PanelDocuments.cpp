/*
 * Keeps an HTML panel in step with its model at the price of one string comparison per frame. The
 * caller owns the bound flag and last signature of each panel, and the signature has to change
 * whenever the shown data does, or the panel keeps its old content.
 */
#include "scenes/PanelDocuments.h"

#include <vector>

#include "html/RmlUtf8.h"

namespace qx::scenes {

bool PushPanelModel(const char* document, const char* model, const qxrml::Data& data, const std::string& signature,
                    const qxrml::ClickHandler& handler, bool& bound, std::string& lastSignature) {
  qxrml::IRmlPanelCalls& documents = qxrml::PanelCalls();
  if (documents.IsDocumentVisible(document) && bound) {
    if (signature != lastSignature) {
      documents.UpdateModel(model, data);
      lastSignature = signature;
    }
    return false;
  }
  // A failed open leaves bound and lastSignature alone, so the next call tries again.
  if (!documents.OpenDocumentWithModel(document, model, data)) return false;
  documents.ShowDocument(document, true);
  documents.SetClickHandler(document, "data-key", handler);
  lastSignature = signature;
  bound = true;
  return true;
}

bool PanelModelStands(const char* document, const std::string& signature, bool bound,
                      const std::string& lastSignature) {
  return bound && signature == lastSignature && qxrml::PanelCalls().IsDocumentVisible(document);
}

std::string PasswordBullets(const std::string& utf8Password) {
  std::string out;
  const size_t count = qxrml::CountUtf8CodePoints(utf8Password);
  for (size_t i = 0; i < count; ++i) out += "\xE2\x80\xA2";
  return out;
}

uint32_t Fnv1a32(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    // Without the cast a signed char from 0x80 up would be sign-extended and disturb the upper 24
    // bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace qx::scenes
