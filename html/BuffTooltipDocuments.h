// The wide layout's VIP and set-bonus tooltips drawn by the in-memory
// documents "SetBonus" (model "SetBonusData") and "VipBuffTip" (model
// "VipBuffTipData") while their panels are on and the icon image has a GL
// texture. The panel is placed beside the mouse and scaled with the window
// height; an element's value is written only when it differs from the last
// one written, and the document is shown, drawn and hidden again in the
// frame that asks for it. A document that does not open gives the classic
// tooltip for the rest of the run.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "html/RmlPanelCalls.h"
#include "ui/character/BuffTooltipPanels.h"

namespace qxrml {

inline constexpr const char* kSetBonusDocument = "SetBonus";
inline constexpr const char* kSetBonusModel = "SetBonusData";
inline constexpr const char* kVipBuffTipDocument = "VipBuffTip";
inline constexpr const char* kVipBuffTipModel = "VipBuffTipData";

// The GL side of a texture record: its name and its (padded) size.
struct TooltipTexture {
  uint32_t glName = 0;
  float width = 0, height = 0;
};

struct BuffTooltipServices {
  std::function<void(int& width, int& height)> windowPixels;
  // The mouse given in UI units, in window pixels.
  std::function<void(int x, int y, int& px, int& py)> mousePixels;
  // False when the record is missing.
  std::function<bool(int32_t index, TooltipTexture& texture)> texture;
  std::function<std::time_t()> now;
};

BuffTooltipServices ClientBuffTooltipServices();

// The sources of the two documents.
const std::string& SetBonusDocumentSource();
const std::string& VipBuffTipDocumentSource();

class BuffTooltipDocuments final : public qx::ui::character::IBuffTooltipPanels {
 public:
  BuffTooltipDocuments(IRmlPanelCalls& calls, const BuffTooltipServices& services)
      : calls_(calls), services_(services) {}

  bool ShowSetBonusPanel(int x, int y, int32_t texture, uint32_t gearScore, bool combosEnabled) override;
  bool ShowVipPanel(int x, int y, int32_t texture, int accountLevel, const std::string& expiryText) override;

  // The "stats" inner RML at the scale.
  static std::string SetBonusStats(uint32_t gearScore, float k);
  static std::string VipStats(int accountLevel, float k);

  // A size of an element at scale 1; a second value makes a two-value padding.
  struct SizedProperty {
    const char* id;
    const char* property;
    float value, second;
  };

 private:
  struct Panel {
    const char* document;
    const char* model;
    bool opened = false, failed = false;
    uint32_t stamp = 0;
    std::map<std::string, std::string> written;  // by "id property"
  };

  // The icon's "gltex:" source (drawn as its image decorator); empty when
  // the texture cannot be used.
  std::string IconSource(int32_t texture) const;
  bool Open(Panel& panel, const std::string& source);
  float Scale() const;
  void Place(Panel& panel, int x, int y, float width, float height, float k);
  void ApplySizes(Panel& panel, const std::vector<SizedProperty>& sizes, float k);
  void Property(Panel& panel, const char* id, const char* property, const std::string& value);
  void Inner(Panel& panel, const char* id, const std::string& rml);
  bool Changed(Panel& panel, const std::string& key, const std::string& value);
  void Present(const Panel& panel);

  IRmlPanelCalls& calls_;
  BuffTooltipServices services_;
  Panel setBonus_{kSetBonusDocument, kSetBonusModel, false, false, 0, {}};
  Panel vip_{kVipBuffTipDocument, kVipBuffTipModel, false, false, 0, {}};
};

void RegisterBuffTooltipDocuments();

}  // namespace qxrml
