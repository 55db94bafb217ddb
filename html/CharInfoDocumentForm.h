// The character sheet drawn by the document "CharInfo" (model
// "CharInfoData") while the "CharInfo" and "AdvancedStats" panels are on:
// the header values, and the stat boxes made from the captured texts of the
// sheet's stat pass (a box's name, value and colour, and its detail lines).
// The model is pushed only when its signature changed and the layout only
// when the box moved; a document that does not open gives the classic sheet
// for the rest of the run.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/character/CharInfoDocument.h"

namespace qxrml {

inline constexpr const char* kCharInfoDocument = "CharInfo";
inline constexpr const char* kCharInfoModel = "CharInfoData";
inline constexpr const char* kAdvancedStatsDocument = "AdvancedStats";
inline constexpr const char* kAdvancedStatsModel = "AdvancedStatsData";

struct CharInfoServices {
  // The UI drawing origin (units), pixels per unit and the window in pixels.
  std::function<void(float& ox, float& oy, float& sx, float& sy)> originAndScale;
  std::function<void(int& width, int& height)> windowPixels;
  // The UI font height in pixels.
  std::function<int()> fontHeight;
  std::function<int()> titleOffset, subtitleOffset;
  std::function<void(bool small)> applyReadableStyle;
  std::function<void()> renderContext;
  // The mouse to the "AdvancedStats" document: true over an element of it.
  std::function<bool()> feedAdvancedMouse;
  std::function<std::time_t()> now;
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

  bool AdvancedStatsEnabled() override;
  bool UpdateAdvancedStatsDocument(const qx::ui::character::AdvancedStatsView& view) override;
  void DrawSheetContext() override { services_.renderContext(); }
  bool FeedAdvancedStatsMouse() override { return advancedBuilt_ && services_.feedAdvancedMouse(); }
  bool TakeAdvancedToggleRequest() override { return Take(toggleRequest_); }
  bool TakeAdvancedCloseRequest() override { return Take(closeRequest_); }
  // The document's events.
  void OnAdvancedStatsEvent(const std::string& event);
  Data BuildAdvancedModel(const qx::ui::character::AdvancedStatsView& view, std::string& signature) const;
  bool Built() const { return built_; }
  bool Failed() const { return failed_; }

 private:
  IRmlPanelCalls& calls_;
  CharInfoServices services_;
  static bool Take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }

  // Writes "[CHARINFO] sheet shows …" with what the model shows, once each time it changes.
  void LogShownSheet(const Data& model);
  std::string loggedSheet_;
  bool built_ = false, failed_ = false;
  std::string signature_, layout_;
  uint32_t reloadStamp_ = 0;
  bool advancedBuilt_ = false, toggleRequest_ = false, closeRequest_ = false;
  std::string advancedSignature_, advancedLayout_, advancedTip_;
  uint32_t advancedStamp_ = 0;
};

// The client form's step of the HTML panel pass.
void ResetHtmlPanelsOnReload();
void RegisterCharInfoDocumentForm();

}  // namespace qxrml
