// What the login and character panels share over the HTML host's panel
// calls (html/RmlPanelCalls, which a test replaces with a recorder): the
// per-frame model push, the password's bullets and the hash a signature
// keeps of a secret.
#pragma once

#include <cstdint>
#include <string>

#include "html/RmlData.h"
#include "html/RmlDocuments.h"
#include "html/RmlPanelCalls.h"

namespace qx::scenes {

// A panel's per-frame push: while the document shows and is bound, the
// model goes to it only when the signature differs from the last one;
// otherwise the document is opened over the model, shown and given the
// click handler of its "data-key" elements. Returns true when it was opened
// this frame (bound and lastSignature follow).
bool PushPanelModel(const char* document, const char* model, const qxrml::Data& data, const std::string& signature,
                    const qxrml::ClickHandler& handler, bool& bound, std::string& lastSignature);
// Whether PushPanelModel would do nothing with a model of the signature: the
// document shows, bound, a model of the same signature (so the model need
// not be built).
bool PanelModelStands(const char* document, const std::string& signature, bool bound,
                      const std::string& lastSignature);

// The hidden password of a login view: one bullet (U+2022) per character.
std::string PasswordBullets(const std::string& utf8Password);
// The 32-bit FNV-1a hash of a text (what a model's signature keeps of a secret).
uint32_t Fnv1a32(const std::string& text);

}  // namespace qx::scenes
