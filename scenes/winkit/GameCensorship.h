// The loading screen's age-rating marks: five sprites (ages 12, 15 and 18,
// fear, violence) with their layout mode, a shown flag and a timer. The
// login-flow windows turn them on and off around the loading screen; no frame
// step draws them.
#pragma once

#include <array>
#include <cstddef>

#include "app/Timer.h"
#include "scenes/winkit/Sprite.h"

namespace qx::scenes {

inline constexpr int kCensorshipMarkCount = 5;
inline constexpr int kCensorshipFirstTexture = 30004;

// The marks' pictures under Data\, in sprite order.
extern const std::array<const char*, kCensorshipMarkCount> kCensorshipPictures;

class CGameCensorship {
 public:
  virtual ~CGameCensorship() = default;
  CGameCensorship(const CGameCensorship&) = delete;
  CGameCensorship& operator=(const CGameCensorship&) = delete;

  // Built on first use, which loads the five pictures.
  static CGameCensorship& Instance();

  // Mode 0 sets the five marks in one row; 1 to 3 move the age-18, fear and
  // violence marks to the top edge; any other mode is kept and moves nothing.
  void SetMode(int mode);
  // Turning the marks on restarts their timer.
  void SetVisible(int flag);

  int Mode() const { return mode_; }
  bool Visible() const { return visible_ != 0; }
  const CSprite& Mark(int i) const { return sprites_[static_cast<size_t>(i)]; }
  double ShownForMs() const { return timer_.GetTimeElapsed(); }

 private:
  CGameCensorship();

  unsigned char visible_ = 0;
  int mode_ = 0;
  client::CTimer timer_;
  std::array<CSprite, kCensorshipMarkCount> sprites_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
};

}  // namespace qx::scenes
