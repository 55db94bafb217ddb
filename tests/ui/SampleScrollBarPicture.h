// The sample's classic scroll bar picture, written into a test's folder and
// loaded as the start-up loads it, and the look of one of its drawn buttons.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/ScrollBarPictureWriter.h"

namespace qx::ui::pixeltest {

// The start-up texture table's number of "Interface\win_scrollbar.jpg".
inline constexpr int32_t kSampleScrollBarPicture = 31221;

inline bool LoadSampleScrollBarPicture(const std::filesystem::path& folder) {
  test::WriteScrollBarPicture(folder);
  client::data::ClearPathCache();
  assets::CGlobalBitmap::GetInstance().UnloadImage(kSampleScrollBarPicture, true);
  // Nearest texels, clamped at the edges, as the start-up's table loads it.
  return assets::LoadBitmap("Interface\\win_scrollbar.jpg", kSampleScrollBarPicture, 0x2600, 0x812F, false);
}

// RGB of the frame at (x, y), y counted from the top.
using FramePixel = std::function<std::array<int, 3>(int x, int y)>;

// What a 13 x 13 button drawn at (left, top) shows: the widths of the rows
// holding its light arrow, top to bottom, and its white and dark pixels.
struct ButtonLook {
  std::string arrowRows;
  int white = 0;
  int dark = 0;
};

inline ButtonLook LookAtButton(const FramePixel& at, int left, int top) {
  ButtonLook look;
  for (int y = top; y < top + 13; ++y) {
    int light = 0;
    for (int x = left; x < left + 13; ++x) {
      const std::array<int, 3> c = at(x, y);
      if (c[0] > 240 && c[1] > 240 && c[2] > 240)
        ++look.white;
      else if (c[0] > 150 && c[1] > 150 && c[2] > 150)
        ++light;
      else if (c[0] < 80 && c[1] < 90 && c[2] < 100)
        ++look.dark;
    }
    if (light > 0) look.arrowRows += (look.arrowRows.empty() ? "" : " ") + std::to_string(light);
  }
  return look;
}

}  // namespace qx::ui::pixeltest
