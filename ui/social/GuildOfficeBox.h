// The guild master's office box: two option buttons pick one of two guild
// offices for the member picked in a guild window, a sentence names the
// member and the office, OK appoints and close cancels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui::social {

inline constexpr uint32_t kGuildOfficeEventFirst = 0x0F09;
inline constexpr uint32_t kGuildOfficeEventSecond = 0x0F0A;
inline constexpr int kGuildOfficeFirstButton = 0, kGuildOfficeSecondButton = 1, kGuildOfficeOkButton = 2,
                     kGuildOfficeCloseButton = 3;
// The office codes the appointment sends.
inline constexpr uint8_t kGuildOfficeFirstCode = 64, kGuildOfficeSecondCode = 32;

class CGuild_ToPerson_Position : public CNewUIMessageBoxBase {
 public:
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);
  void SetButtonInfo();
  bool Update() override;
  bool Render() override;

  // 0 first office, 1 second office.
  int ChosenOffice() const { return chosen_; }
  void ChooseOffice(int office) { chosen_ = office; }
  // The chosen position byte (ChosenPosition).
  uint8_t OfficeCode() const { return chosen_ == 1 ? kGuildOfficeSecondCode : kGuildOfficeFirstCode; }
  CNewUIMessageBoxButton& Button(int index) { return buttons_[static_cast<size_t>(index)]; }
  // The lines the next draw shows, rebuilt by every draw.
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }

 private:
  void RenderTexts();
  void RenderButtons();

  int chosen_ = 0;
  std::vector<MsgBoxTextLine> lines_;
  std::array<CNewUIMessageBoxButton, 4> buttons_{};
};

class CGuild_ToPerson_PositionLayout : public TMsgBoxLayout<CGuild_ToPerson_Position> {
 public:
  bool SetLayout() override;
};

}  // namespace qx::ui::social
