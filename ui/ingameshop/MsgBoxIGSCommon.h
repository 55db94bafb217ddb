// The cash shop's message dialog: a title over at most seven wrapped rows
// ('#' starts a new row) and one OK button; the box grows 10 units a row past
// the third. OK, Enter or a click on OK closes it; Esc does not. Every shop
// notice and error shows in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kShopCommonTitleText = 3028;
inline constexpr int kShopCommonOkText = 228;
inline constexpr int kShopCommonWidth = 190;
inline constexpr int kShopCommonHeight = 109;
inline constexpr int kShopCommonMaxRows = 7;
inline constexpr int kShopCommonRowWidth = 170;

class CMsgBoxIGSCommon : public CNewUIMessageBoxBase {
 public:
  ~CMsgBoxIGSCommon() override;
  // The set-up of the layout: textures, callbacks, 190 × 109 centred, OK.
  void Initialize(float depth);
  void Release() override;
  bool Update() override;
  bool Render() override;
  // The title and the wrapped message; the box and its OK button follow the rows.
  void SetText(const std::string& title, const std::string& message);

  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Rows() const { return rows_; }
  int ExtraRows() const { return extraRows_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }

 private:
  void PlaceOkButton();

  CNewUIMessageBoxButton ok_;
  std::string title_;
  std::vector<std::string> rows_;
  int extraRows_ = 0;
  bool texturesLoaded_ = false;
};

class CMsgBoxIGSCommonLayout : public TMsgBoxLayout<CMsgBoxIGSCommon> {
 public:
  bool SetLayout() override;
};

// Raises the dialog with the title and message; false when no box could be made.
bool ShowShopCommonDialog(const std::string& title, const std::string& message);

}  // namespace qx::ui
