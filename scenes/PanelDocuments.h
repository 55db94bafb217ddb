// What the login and character panels ask of the HTML host: whether their
// document shows, opening it over a data model, pushing a new model,
// showing or hiding it and the click handler of its "data-key" elements.
// The host's own functions answer unless a test registers a recorder.
#pragma once

#include <cstdint>
#include <string>

#include "html/RmlData.h"
#include "html/RmlDocuments.h"

namespace qx::scenes {

class IPanelDocuments {
 public:
  virtual ~IPanelDocuments() = default;
  virtual bool IsDocumentVisible(const char* document) = 0;
  // Opens and shows the document bound to the model (no data events); false when it does not open.
  virtual bool OpenDocumentWithModel(const char* document, const char* model, const qxrml::Data& data) = 0;
  virtual void UpdateModel(const char* model, const qxrml::Data& data) = 0;
  virtual void ShowDocument(const char* document, bool show) = 0;
  virtual void SetClickHandler(const char* document, const char* attribute, qxrml::ClickHandler handler) = 0;
};

IPanelDocuments& PanelDocuments();
// Registers a recorder (not owned); null puts the host's functions back.
void SetPanelDocuments(IPanelDocuments* documents);

// A panel's per-frame push: while the document shows and is bound, the
// model goes to it only when the signature differs from the last one;
// otherwise the document is opened over the model, shown and given the
// click handler of its "data-key" elements. Returns true when it was opened
// this frame (bound and lastSignature follow).
bool PushPanelModel(const char* document, const char* model, const qxrml::Data& data, const std::string& signature,
                    const qxrml::ClickHandler& handler, bool& bound, std::string& lastSignature);

// The hidden password of a login view: one bullet (U+2022) per character.
std::string PasswordBullets(const std::string& utf8Password);
// The 32-bit FNV-1a hash of a text (what a model's signature keeps of a secret).
uint32_t Fnv1a32(const std::string& text);

}  // namespace qx::scenes
