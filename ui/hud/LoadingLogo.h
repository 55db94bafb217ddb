// The restyled loading screen of loading.json: a centred logo on black with
// a drawn progress bar (logo mode), or a two-half background with a frame
// and a textured bar (image mode). Off when the file is missing or says so,
// and the loading screen then draws its own look.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::ui::hud {

// A picture of the loading screen, placed in window pixels.
struct LoadingLogoImage {
  int32_t texture = -1;
  int textureW = 0, textureH = 0;  // texels of the picture
  float u = 1.0f, v = 1.0f;        // the picture's share of its padded texture
  float x = 0, y = 0, w = 0, h = 0;
  bool Loaded() const { return texture >= 0 && texture != 30000 && textureW > 0; }
};

// Loads a picture for the file: its texture index (-1 or 30000 when it
// failed) and size.
using LoadingLogoTextureLoader = std::function<LoadingLogoImage(const std::string& path)>;

class LoadingLogo {
 public:
  static LoadingLogo& GetInstance();

  // Reads .\Data\Engine\loading.json and lays out for the current window.
  bool Load();
  // The same from the file's text, for a window of width x height pixels.
  bool LoadFromText(const std::string& text, int width, int height);
  // The loading screen's draw; false when off (the caller draws its own).
  bool Render(uint16_t step, uint16_t total);
  bool GetBarRect(int& x, int& y, int& width, int& height) const;

  // Where pictures come from (tests give fakes); null restores the texture table.
  void SetTextureLoader(LoadingLogoTextureLoader loader);
  // The alternative loading screen draws its own bar (the frame and bar are skipped).
  void SetAlternativeScreenQuery(std::function<bool()> query) { alternativeOn_ = std::move(query); }
  // Back to off with the defaults (tests).
  void Reset();

  bool Enabled() const { return enabled_; }
  bool LogoMode() const { return logoMode_; }
  int ReferenceW() const { return referenceW_; }
  int ReferenceH() const { return referenceH_; }
  const LoadingLogoImage& Logo() const { return logo_; }
  const LoadingLogoImage& Bar() const { return barImage_; }
  const LoadingLogoImage& Frame() const { return frame_; }
  const LoadingLogoImage& BackgroundLeft() const { return left_; }
  const LoadingLogoImage& BackgroundRight() const { return right_; }

 private:
  void Layout(int width, int height);
  void LayoutLogo(int width, int height);
  void LayoutImages(int width, int height);
  void DrawLogoScreen(float fraction);
  LoadingLogoImage LoadPicture(const std::string& path);

  bool enabled_ = false;
  bool logoMode_ = false;
  float logoCenterY_ = 0.44f, logoHeight_ = 0.56f, barY_ = 0.84f;
  int barX_ = 0, barYPixels_ = 0, barWidth_ = 0, barHeight_ = 0;
  int barSizeW_ = 0, barSizeH_ = 0, barOffsetX_ = 0, barOffsetY_ = 0;
  int referenceW_ = 1024, referenceH_ = 768;
  int laidOutW_ = 0, laidOutH_ = 0;
  LoadingLogoImage barImage_, frame_, left_, right_, logo_;
  LoadingLogoTextureLoader loader_;
  std::function<bool()> alternativeOn_;
};

}  // namespace qx::ui::hud
