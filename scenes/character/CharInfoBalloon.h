// The information balloon over a character of the character-select scene:
// its name, guild status, class and level and, by the server's feature
// byte, its reset and master-reset counts; and the manager of the ten
// balloons, one per roster slot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "scenes/winkit/Sprite.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::scenes {

// The character-scene balloon image.
inline constexpr int kBalloonTexture = 31009;
inline constexpr int kBalloonWidth = 118;
inline constexpr int kBalloonSlots = 10;

// The balloon mode of feature byte 19: 0 three lines, 1 four, 2 five.
int BalloonMode();
// Feature byte 46: 2 or 3 lower balloons, 4 none.
int BalloonSceneStyle();

class CCharInfoBalloon : public CSprite {
 public:
  ~CCharInfoBalloon() override = default;

  // The sprite over the balloon image at the mode's height, bound to the
  // character of a roster slot; colour and texts cleared.
  void Init(world::CHARACTER* character, int slot);
  void SetInfo();
  // Draws the balloon over its character (nothing without one or hidden).
  void RenderBalloon();

  world::CHARACTER* Character = nullptr;
  uint32_t NameColor = 0;
  bool Shown = false;
  char NameText[64] = {};
  char GuildText[64] = {};
  char ClassText[64] = {};
  char ResetText[64] = {};
  char MasterResetText[64] = {};

 private:
  int slot_ = -1;
};

class CCharInfoBalloonMng {
 public:
  static CCharInfoBalloonMng& GetInstance();

  // Makes the ten balloons when missing and binds each to its slot.
  void Create();
  void UpdateInfo();
  void Render();
  void Release();

  // Null before Create and after Release, and outside 0..9.
  CCharInfoBalloon* Balloon(int slot);

 private:
  std::unique_ptr<std::array<CCharInfoBalloon, kBalloonSlots>> balloons_;
};

}  // namespace qx::scenes
