// The character sheet drawn by the document "CharInfo" (model
// "CharInfoData") while the "CharInfo" and "AdvancedStats" panels are on:
// the header values, and the stat boxes made from the captured texts of the
// sheet's stat pass (a box's name, value and colour, and its detail lines).
// The model is pushed only when its signature changed and the layout only
// when the box moved; a document that does not open gives the classic sheet
// for the rest of the run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/character/CharInfoDocument.h"

namespace qxrml {

inline constexpr const char* kCharInfoDocument = "CharInfo";
inline constexpr const char* kCharInfoModel = "CharInfoData";

struct CharInfoServices {
  // The UI drawing origin (units), pixels per unit and the window in pixels.
  std::function<void(float& ox, float& oy, float& sx, float& sy)> originAndScale;
  std::function<void(int& width, int& height)> windowPixels;
  // The UI font height in pixels.
  std::function<int()> fontHeight;
  std::function<int()> titleOffset, subtitleOffset;
  std::function<void(bool small)> applyReadableStyle;
  std::function<void()> renderContext;
};

CharInfoServices ClientCharInfoServices();

class CharInfoDocumentForm final : public qx::ui::character::ICharInfoDocument {
 public:
  CharInfoDocumentForm(IRmlPanelCalls& calls, const CharInfoServices& services) : calls_(calls), services_(services) {}

  bool Enabled() override;
  bool UpdateCharInfoDocument(int x, int y, const qx::ui::character::CharInfoHeader& header,
                              const std::vector<qx::ui::character::CapturedStatText>& captured) override;
  Data BuildModel(const qx::ui::character::CharInfoHeader& header,
                  const std::vector<qx::ui::character::CapturedStatText>& captured, std::string& signature) const;
  // The HTML pass: a pass that did not draw the sheet hides the document.
  void ResetOnReload();
  bool Built() const { return built_; }
  bool Failed() const { return failed_; }

 private:
  IRmlPanelCalls& calls_;
  CharInfoServices services_;
  bool built_ = false, failed_ = false;
  std::string signature_, layout_;
  uint32_t reloadStamp_ = 0;
};

void RegisterCharInfoDocumentForm();

}  // namespace qxrml
