// The vault's frame drawn by the document "BauWin" (model "BauWinData") in
// the wide layout: every picture of the frame as a "gltex:" region of its
// loaded texture at its pixel box and every text with its box, colour and
// alignment. The model is handed over only when its signature changed; a
// texture not uploaded yet gives the classic frame for that frame, and a
// document that does not open gives it for the rest of the run.
#pragma once

#include <functional>
#include <string>

#include "assets/BitmapEntry.h"
#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/vault/VaultDocument.h"

namespace qxrml {

inline constexpr const char* kVaultDocument = "BauWin";
inline constexpr const char* kVaultModel = "BauWinData";

struct VaultMirrorServices {
  std::function<const qx::assets::BitmapEntry*(int number)> texture;
  // The UI drawing origin (units) and pixels per unit.
  std::function<void(float& ox, float& oy, float& sx, float& sy)> originAndScale;
  // The UI font height in pixels; 0 or less when unknown.
  std::function<int()> fontHeight;
  std::function<void()> renderContext;
};

VaultMirrorServices ClientVaultMirrorServices();

class VaultDocumentMirror final : public qx::ui::IVaultDocument {
 public:
  VaultDocumentMirror(IRmlPanelCalls& calls, const VaultMirrorServices& services)
      : calls_(calls), services_(services) {}

  bool UpdateVaultDocument(const qx::ui::VaultMirror& mirror) override;
  // The model and its signature; false when a picture cannot be mirrored.
  bool BuildModel(const qx::ui::VaultMirror& mirror, Data& data, std::string& signature) const;
  bool Failed() const { return failed_; }

 private:
  IRmlPanelCalls& calls_;
  VaultMirrorServices services_;
  bool opened_ = false, failed_ = false;
  std::string lastSignature_;
};

// Registers the client's mirror for the vault.
void RegisterVaultDocumentMirror();

}  // namespace qxrml
