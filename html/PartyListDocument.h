// The HTML face of the party list's rows: the built-in "PartyList" document
// over the "PartyListData" model, pushed only when its change key moves.
#pragma once

#include <string>

#include "html/PartyWindowDocument.h"
#include "ui/social/PartyListWindow.h"

namespace qxrml {

inline constexpr char kPartyListDocument[] = "PartyList";
inline constexpr char kPartyListModel[] = "PartyListData";

// "gltex:<name>:<0.5/w>:<0.5/h>:<(w-1)/tw>:<(h-1)/th>" of the texture's
// first w x h texels; empty without a texture or for a size that is not positive.
std::string MakePartyRowTextureRef(const PartyTextureLookup& lookup, int32_t number, int w, int h);
const std::string& PartyListRml();

class PartyListDocument final : public qx::ui::social::IPartyListDocument {
 public:
  explicit PartyListDocument(PartyTextureLookup lookup) : lookup_(std::move(lookup)) {}
  bool RenderRows(const qx::ui::social::CNewUIPartyListWindow& list) override;
  // The model of this frame and its change key; false when a row picture is missing.
  bool Build(const qx::ui::social::CNewUIPartyListWindow& list, Data& data, std::string& key) const;
  bool Failed() const { return failed_; }

 private:
  PartyTextureLookup lookup_;
  bool failed_ = false;
  bool registered_ = false;
  bool opened_ = false;
  std::string key_;
};

// Registers the face with the party list; the texture table answers its pictures.
void RegisterPartyListDocument();

}  // namespace qxrml
