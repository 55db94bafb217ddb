// Draws integers with the digit picture: ten digits side by side, centred on
// the given x, overlapping by a fifth of a digit.
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr int32_t kNumberPicture = 31345;

class CNewUIRenderNumber {
 public:
  // Loads the digit picture on first use.
  static CNewUIRenderNumber& GetInstance();
  virtual ~CNewUIRenderNumber();
  CNewUIRenderNumber(const CNewUIRenderNumber&) = delete;
  CNewUIRenderNumber& operator=(const CNewUIRenderNumber&) = delete;

  // The x after the last digit; x itself when nothing is drawn (scale below
  // 0.3). A negative number gets a plain minus bar before its digits: the
  // picture has no cell for the sign.
  float RenderNumber(float x, float y, int number, float scale);

 private:
  CNewUIRenderNumber();
};

}  // namespace qx::ui
