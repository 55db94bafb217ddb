/*
 * Fills and draws the balloons over the roster's characters. The manager's Create binds a balloon
 * to each roster slot and leaves it hidden, UpdateInfo then copies the roster data into fixed text
 * buffers, and Render projects each live character's position to the window and draws from those
 * buffers. Roster changes to the name, guild, class, level or reset counts therefore show up only
 * after another UpdateInfo, while the position, the feature bytes and the notice bit are read on
 * every draw.
 */
#include "scenes/character/CharInfoBalloon.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "graphics/WorldScreenProjection.h"
#include "scenes/character/CharacterRoster.h"
#include "text/GlobalText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/overhead/OverheadText.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {

namespace {

constexpr int kBalloonModeByte = 19;
constexpr int kSceneStyleByte = 46;
constexpr int kNoBalloonsStyle = 4;
constexpr int kCentred = 3;
constexpr uint32_t kWhiteText = 0xFFFFFFFFu;
constexpr uint32_t kGoldText = 0xFF27D9FFu;    // (255, 217, 39)
constexpr uint32_t kCyanText = 0xFFFFFF00u;    // (0, 255, 255)
constexpr uint32_t kRedText = 0xFF0000FFu;     // (255, 0, 0)
constexpr uint32_t kNoticeText = 0xFFB4C8FFu;  // (255, 200, 180)

// Three lines need 54 pixels and each further line adds 16, the same step as the text rows in
// RenderBalloon. A mode other than 1 or 2 gets the three-line height.
int BalloonHeight(int mode) { return mode == 2 ? 86 : mode == 1 ? 70 : 54; }

// Maps a guild status to its numbered text; a status not listed gives text 0.
int GuildStatusText(int status) {
  switch (status) {
    case 0: return 1330;
    case 32: return 1302;
    case 64: return 1301;
    case 128: return 1300;
    case 255: return 488;
    default: return 0;
  }
}

// Text centred over the sprite's width at a window pixel row.
void BalloonText(float left, float top, int width, const char* text) {
  // The text renderer is handed unscaled units, so the pixel position and width are divided by the
  // kit scale: a left of 300 at scale 1.5 becomes 200.
  const float sx = ui::KitScaleX(), sy = ui::KitScaleY();
  ui::KitText().RenderText(static_cast<int>(left / sx), static_cast<int>(top / sy), text,
                           static_cast<int>(width / sx), 0, kCentred);
}

}  // namespace

int BalloonMode() { return client::GetClientCustomData().FeatureByte(kBalloonModeByte); }
int BalloonSceneStyle() { return client::GetClientCustomData().FeatureByte(kSceneStyleByte); }

// The character may be null for a slot, in which case SetInfo and RenderBalloon do nothing. The
// height is fixed here from the current mode, while RenderBalloon reads the mode again on each
// draw, so the feature byte has to be known before this call.
void CCharInfoBalloon::Init(world::CHARACTER* character, int slot) {
  const SpriteFrame frame{0, 0};
  Create(kBalloonWidth, BalloonHeight(BalloonMode()), kBalloonTexture, 1, &frame);
  Character = character;
  slot_ = slot;
  NameColor = 0;
  Shown = false;
  Show(false);
  NameText[0] = GuildText[0] = ClassText[0] = ResetText[0] = MasterResetText[0] = '\0';
}

// A character that is not live hides its balloon but stays bound, so a later call can show it
// again.
void CCharInfoBalloon::SetInfo() {
  if (Character == nullptr) return;
  if (!Character->IsLive()) {
    Shown = false;
    Show(false);
    return;
  }
  Shown = true;
  Show(true);
  const RosterExtras& extras = GetRosterExtras(slot_);
  // The tests run in order of priority and the first match wins: 0x03 is cyan although bit 0x02 is
  // also set. White is also the colour without any of these bits, so 0x00 gives white, 0x08 or
  // 0x20 gives red, and 0x0C gives white because 0x04 is tested before red is reached.
  const uint8_t code = extras.controlByte;
  if ((code & 0x01) != 0)
    NameColor = kCyanText;
  else if ((code & 0x02) != 0 || (code & 0x10) != 0)
    NameColor = kGoldText;
  else if ((code & 0x04) != 0 || ((code & 0x20) == 0 && (code & 0x08) == 0))
    NameColor = kWhiteText;
  else
    NameColor = kRedText;
  // The name may fill its array without a terminator, so its length is bounded by the array size.
  ui::overhead::CopyBounded(NameText, std::string_view(Character->Name, strnlen(Character->Name, sizeof Character->Name)));
  ui::overhead::CopyBounded(GuildText, "(" + text::GetGlobalText(GuildStatusText(Character->GuildStatus)) + ")");
  ui::overhead::CopyBounded(
      ClassText, world::CCharacterManager::GetClassName(Character->Class) + " " + std::to_string(extras.level));
  std::snprintf(ResetText, sizeof ResetText, "Reset: %u", static_cast<unsigned>(extras.resetCount));
  std::snprintf(MasterResetText, sizeof MasterResetText, "MasterReset: %u", static_cast<unsigned>(extras.masterLevel));
}

void CCharInfoBalloon::RenderBalloon() {
  if (Character == nullptr || !Shown) return;
  const int style = BalloonSceneStyle();
  const float lift = style == 2 || style == 3 ? 280.0f : 350.0f;
  const float at[3] = {Character->Object.Position[0], Character->Object.Position[1],
                       Character->Object.Position[2] + lift};
  int ux = 0, uy = 0;
  client::graphics::WorldToScreen(at, ux, uy);
  // The projected point is scaled up to window pixels before half the width is taken off: 320 at
  // scale 1.5 is 480, and a 118 pixel wide balloon then starts at 421.
  const float sx = ui::KitScaleX(), sy = ui::KitScaleY();
  // The balloon hangs centred under the point above the character's head.
  SetPosition(static_cast<int>(ux * sx - Width() / 2.0f), static_cast<int>(uy * sy));
  ui::KitDraw().EnableAlphaTest(false);
  Render();
  ui::KitDraw().EnableAlphaTestWhite();

  ui::IKitTextRenderer& text = ui::KitText();
  // The text renderer is shared, so its colours are saved here and put back at the end; the font
  // is left at normal.
  const uint32_t savedText = text.GetTextColor(), savedBg = text.GetBgColor();
  text.SetFont(ui::kKitFontNormal);
  text.SetBgColor(0);
  const float left = Left(), top = Top();
  const int width = static_cast<int>(Width());
  text.SetTextColor(NameColor);
  BalloonText(left, top + 7, width, NameText);
  text.SetTextColor(kWhiteText);
  BalloonText(left, top + 23, width, GuildText);
  text.SetTextColor(kGoldText);
  // This line gets a wider box than the others, which moves its centre 5 pixels to the right: with
  // left 100 and width 118 it spans 90 to 238.
  BalloonText(left - 10, top + 39, width + 30, ClassText);
  const int mode = BalloonMode();
  text.SetTextColor(kWhiteText);
  if (mode == 1 || mode == 2) BalloonText(left, top + 55, width, ResetText);
  if (mode == 2) BalloonText(left, top + 71, width, MasterResetText);
  // Bit 0x80 adds a three-line notice above the balloon, at negative offsets from its top, with
  // the first line in bold.
  if ((GetRosterExtras(slot_).controlByte & 0x80) != 0) {
    text.SetTextColor(kNoticeText);
    text.SetFont(ui::kKitFontBold);
    BalloonText(left, top - 46, width, text::GetGlobalText(1241).c_str());
    text.SetFont(ui::kKitFontNormal);
    BalloonText(left, top - 30, width, text::GetGlobalText(1242).c_str());
    BalloonText(left, top - 14, width, text::GetGlobalText(1243).c_str());
  }
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
}

CCharInfoBalloonMng& CCharInfoBalloonMng::GetInstance() {
  static CCharInfoBalloonMng instance;
  return instance;
}

// Calling this again keeps the existing array and only rebinds it, so pointers from Balloon stay
// valid until Release. Init hides each balloon, so UpdateInfo has to follow before anything is
// drawn.
void CCharInfoBalloonMng::Create() {
  if (!balloons_) balloons_ = std::make_unique<std::array<CCharInfoBalloon, kBalloonSlots>>();
  for (int i = 0; i < kBalloonSlots; ++i) (*balloons_)[static_cast<size_t>(i)].Init(GetRosterCharacter(i), i);
}

void CCharInfoBalloonMng::UpdateInfo() {
  if (!balloons_) return;
  for (CCharInfoBalloon& balloon : *balloons_) balloon.SetInfo();
}

void CCharInfoBalloonMng::Render() {
  if (!balloons_ || BalloonSceneStyle() == kNoBalloonsStyle) return;
  for (CCharInfoBalloon& balloon : *balloons_) balloon.RenderBalloon();
}

void CCharInfoBalloonMng::Release() { balloons_.reset(); }

CCharInfoBalloon* CCharInfoBalloonMng::Balloon(int slot) {
  if (!balloons_ || slot < 0 || slot >= kBalloonSlots) return nullptr;
  return &(*balloons_)[static_cast<size_t>(slot)];
}

}  // namespace qx::scenes
