// The HTML face of the party window: the built-in "PartyWin" document over
// the data model "PartyWinData", pushed only when the data changed, with its
// "pt-act" clicks carried out by the window's own actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "ui/social/PartyInfoWindow.h"

namespace qxrml {

inline constexpr char kPartyWinDocument[] = "PartyWin";
inline constexpr char kPartyWinModel[] = "PartyWinData";

// The GL name and size of a loaded texture number; false when it has none.
using PartyTextureLookup = std::function<bool(int32_t number, uint32_t& glName, float& width, float& height)>;
// The lookup over the game's texture table, which both party documents use.
bool LookUpGameTexture(int32_t number, uint32_t& glName, float& width, float& height);

// "gltex:<name>:<l/w>:<t/h>:<r/w>:<b/h>", empty without a texture.
std::string MakeGlTextureRef(const PartyTextureLookup& lookup, int32_t number, float left, float top, float right,
                             float bottom);
// 12345678 as "12,345,678".
std::string FormatCommaNumber(int64_t value);
// The change key of a data tree: T/F, decimals, texts closed by 0x1F,
// [elements], {key:value...}, anything else "0".
std::string SerializeDataSignature(const Data& data);
// The RML registered under "PartyWin".
const std::string& PartyWinRml();

class PartyWindowDocument final : public qx::ui::social::IPartyWindowDocument {
 public:
  explicit PartyWindowDocument(PartyTextureLookup lookup);

  bool RenderDocument(qx::ui::social::CNewUIPartyInfoWindow& window) override;
  bool UpdateDocumentInput(qx::ui::social::CNewUIPartyInfoWindow& window, bool& result) override;
  // The model of this frame; false when an image reference is missing.
  bool UpdatePartyDocument(qx::ui::social::CNewUIPartyInfoWindow& window, Data& data) const;
  bool Failed() const { return failed_; }

 private:
  bool PanelActive() const;
  // Logs each member card's name and level as they show once laid out
  // ("Halvard at "Lv 150"; ..."), whenever that changes.
  void LogShownMembers(const Data& data);

  PartyTextureLookup lookup_;
  bool failed_ = false;
  bool opened_ = false;
  bool registered_ = false;
  bool drawnThisFrame_ = false;
  std::string signature_;
  std::string shownMembers_;
  std::vector<std::string> actions_;
};

// Registers the face with the party window; the texture table answers its images.
void RegisterPartyWindowDocument();

}  // namespace qxrml
