/*
 * Draws the event's battle panel, its sliding result banner and the rank board, reading most
 * values from the shared world state on each frame. The drawing also moves things on: Render steps
 * the banner, the rank word's slide and the contract delay, and the battle panel runs the clock,
 * so none of them advance while nothing is drawn. SetTime feeds the clock from outside and
 * StartClock gives it its first tick. When the banner has left the screen, it writes the end mode
 * back to the world state and raises the result box.
 */
#include "ui/events/RirUrazWindow.h"

#include <algorithm>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "graphics/QuadPrimitives.h"
#include "net/requests/NpcTradeRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/maps/RirUrazState.h"

namespace qx::ui::events {

namespace {

// The position in this table decides the texture's number, as Create loads entry i as
// kRirUrazFirstImage + i. Inserting or moving a file would shift the images that the constants
// below refer to.
constexpr const char* kRirUrazFiles[kRirUrazImageCount] = {
    "Interface\\in_bar.tga",           "Interface\\in_bar2.jpg",          "Interface\\in_deco.tga",
    "Interface\\in_main-New.tga",      "Interface\\in_main_icon_bal1.tga", "Interface\\in_main_icon_dl1.tga",
    "Interface\\in_main_icon_dl2.tga", "Interface\\in_main_number1.tga",  "Interface\\in_main_number2.tga",
    "Interface\\in_main2-New.tga",     "Interface\\icon_failure.tga",     "Interface\\icon_success.tga",
    "Interface\\t_main-New.tga",       "Interface\\m_b_no1.tga",          "Interface\\m_b_no2.tga",
    "Interface\\m_b_no3.tga",          "Interface\\m_b_ok1.tga",          "Interface\\m_b_ok2.tga",
    "Interface\\m_b_ok3.tga",          "Interface\\m_b_yes1.tga",         "Interface\\m_b_yes2.tga",
    "Interface\\m_b_yes3.tga",         "Interface\\m_main.tga",           "Interface\\in_main_number1_1.tga",
    "Interface\\in_main_number2_1.tga", "Interface\\in_main_number0_2.tga", "Interface\\icon_Rank_table.tga",
    "Interface\\icon_Rank_rank.tga",   "Interface\\icon_Rank_D.tga",      "Interface\\icon_Rank_C.tga",
    "Interface\\icon_Rank_B.tga",      "Interface\\icon_Rank_A.tga",      "Interface\\icon_Rank_S.tga",
    "Interface\\icon_Rank_0.tga",      "Interface\\icon_Rank_1.tga",      "Interface\\icon_Rank_2.tga",
    "Interface\\icon_Rank_3.tga",      "Interface\\icon_Rank_4.tga",      "Interface\\icon_Rank_5.tga",
    "Interface\\icon_Rank_6.tga",      "Interface\\icon_Rank_7.tga",      "Interface\\icon_Rank_8.tga",
    "Interface\\icon_Rank_9.tga",      "Interface\\icon_Rank_exp.tga",    "Interface\\m_main_rank.tga",
};

constexpr int32_t kPanel = 31507, kBar = 31505, kContractIcon = 31508, kCountIcon = 31509, kCountDoneIcon = 31510;
constexpr int32_t kAltarPlain1 = 31511, kAltarPlain2 = 31512, kStatueBar = 31513, kClockFrame = 31516;
constexpr int32_t kAltarBusy1 = 31527, kAltarBusy2 = 31528, kAltarBusyOther = 31529;
// The letters and digits are runs indexed by value: 31532 to 31536 for ranks 0 to 4, and 31537 to
// 31546 for digits 0 to 9.
constexpr int32_t kRankTable = 31530, kRankWord = 31531, kRankLetters = 31532, kRankDigits = 31537, kRankExp = 31547;
constexpr int kBannerEndStep = 400;
constexpr int kBannerSlideStep = 15;
constexpr int kBannerWidth = 329;
constexpr int kRankSlideStart = 390;
constexpr int kContractDelayFrames = 21;
constexpr int kRemainingText = 1948, kContractText = 1949;
constexpr uint32_t kPanelTextColour = 0xFF1594FFu;  // RGBA (255, 148, 21, 255)
// Places on a 640 by 480 screen; RenderBattlePanel adds the shift for larger ones.
constexpr float kAltarSpots[5][2] = {{565, 280}, {582, 282}, {598, 286}, {613, 294}, {625, 306}};

// The part of the texture given in texture coordinates (0..1), as the HUD's tables give them.
void TexturePart(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh) {
  KitDraw().Bitmap(texture, x, y, w, h, u, v, uw, vh, true, true, 0.0f);
}

void Image(int32_t texture, float x, float y, float w, float h, float uw, float vh) {
  TexturePart(texture, x, y, w, h, 0, 0, uw, vh);
}

void Digits(float x, float y, int value) {
  client::graphics::RenderNumberCentered(x, y, value, 14, 14);
}

}  // namespace

// Fills the digits from the ones upwards: 1234 starts 4, 3, 2, 1 and goes on with zeros. Negative
// values count as 0, and digits beyond the array are dropped.
void RirUrazExperienceDigits(int experience, int (&digits)[kRirUrazExperienceDigits]) {
  unsigned value = experience < 0 ? 0u : static_cast<unsigned>(experience);
  for (int& digit : digits) {
    digit = static_cast<int>(value % 10);
    value /= 10;
  }
}

int32_t RirUrazAltarMarker(uint8_t altar) {
  // The high half of the byte tells busy (1) from plain and the low half picks the marker: 0x12
  // gives kAltarBusy2 and 0x02 kAltarPlain2. A plain altar with any other low half gives 0, which
  // draws nothing, while a busy one still gets a marker.
  const int high = altar >> 4, low = altar & 0x0F;
  if (high == 1) return low == 1 ? kAltarBusy1 : low == 2 ? kAltarBusy2 : kAltarBusyOther;
  return low == 1 ? kAltarPlain1 : low == 2 ? kAltarPlain2 : 0;
}

float RirUrazBannerPulse(int step) {
  // The alpha rises and falls in a cycle of 70 steps: 0.3 at step 0, 1.0 at step 35, 0.32 at step
  // 69 and 0.3 again at step 70.
  const int t = (2 * step) % 140;
  return t <= 70 ? 0.3f + 0.01f * static_cast<float>(t) : 1.0f - 0.01f * static_cast<float>(t - 70);
}

CNewUIRirUraz* GetRirUrazWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIRirUraz*>(system->GetWindow(kRirUrazWindowId)) : nullptr;
}

CNewUIRirUraz::~CNewUIRirUraz() {
  if (manager_ == nullptr) return;
  for (int i = 0; i < kRirUrazImageCount; ++i) assets::DeleteBitmap(kRirUrazFirstImage + i);
  manager_->RemoveUIObj(this);
}

bool CNewUIRirUraz::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kRirUrazWindowId, this);
  x_ = x;
  y_ = y;
  for (int i = 0; i < kRirUrazImageCount; ++i)
    assets::LoadBitmap(kRirUrazFiles[i], kRirUrazFirstImage + i, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  Show(false);
  return true;
}

void CNewUIRirUraz::OpeningProcess() {
  RecordWindowStep(kRirUrazWindowId, true);
  // Each opening starts with a stopped clock, which runs only after SetTime brings a new minute.
  // The banner's fields are left as they are.
  firstByte_ = minutes_ = milliseconds_ = phase_ = 0;
  lastTick_ = 0;
  running_ = 0;
}

bool CNewUIRirUraz::ClosingProcess() {
  RecordWindowStep(kRirUrazWindowId, false);
  network::SendRequestCloseWindow();
  return true;
}

// Must run before the first StepClock. Opening sets the last tick to 0, and from there the first
// step would take the whole tick count off the milliseconds.
void CNewUIRirUraz::StartClock() { lastTick_ = client::GetClientTickCount(); }

void CNewUIRirUraz::SetTime(int firstByte, int minutes) {
  firstByte_ = firstByte;
  // A new minute starts at 60 seconds, and the next two answers with the same minute set 40 and
  // then 20. Four answers of 5 give 60000, 40000, 20000 and then no change, as the phase is back
  // at 0. Just after opening, a first answer of 0 equals the stored minute and starts nothing.
  if (minutes != minutes_) {
    milliseconds_ = 60000;
    phase_ = 1;
    running_ = 1;
  } else if (phase_ == 1) {
    milliseconds_ = 40000;
    phase_ = 2;
  } else if (phase_ == 2) {
    milliseconds_ = 20000;
    phase_ = 0;
  }
  minutes_ = minutes;
}

void CNewUIRirUraz::StepClock(uint32_t now) {
  if (running_ == 0) return;
  milliseconds_ -= static_cast<int>(now - lastTick_);
  lastTick_ = now;
  // The clock stops only in minute 0; before that, the next minute comes from SetTime.
  if (minutes_ <= 0 && milliseconds_ <= 0) {
    running_ = 0;
    milliseconds_ = 0;
    phase_ = 0;
  }
}

bool CNewUIRirUraz::StepBanner() {
  // Read as signed, the mode 0xFF that ends a banner becomes -1, so a negative mode means there is
  // none.
  const int8_t mode = static_cast<int8_t>(world::RirUrazState().ResultBannerMode);
  // A banner plays only once the end state raised it (mode 1); the mode the
  // state starts with (0) is not a banner sliding out.
  if (mode == 1) bannerArmed_ = true;
  if (mode < 0 || !bannerArmed_) return false;
  // After 400 steps the count restarts at 0 and the mode becomes 0, which makes the banner slide
  // out from its resting place.
  if (mode == 1 && ++bannerStep_ >= kBannerEndStep) {
    bannerStep_ = 0;
    world::SetRirUrazBannerMode(0);
  }
  // Each frame brings the rank word 15 nearer; from 390 it arrives after 26 frames.
  rankSlide_ = std::max(0, rankSlide_ - kBannerSlideStep);
  return true;
}

void CNewUIRirUraz::RenderBanner() {
  const world::RirUrazValues& v = world::RirUrazState();
  const int8_t mode = static_cast<int8_t>(v.ResultBannerMode);
  const int32_t image = kRirUrazFirstImage + v.ResultBannerImage;
  const float alpha = RirUrazBannerPulse(bannerStep_);
  // From step 32 on (15 * 32 = 480) the banner rests at x 150. Before that it slides in from the
  // left in mode 1: step 1 is at -314 and step 31 at 136.
  if (kBannerSlideStep * bannerStep_ > 479) {
    KitDraw().SetColor(1, 1, 1, alpha);
    Image(image, 150, 50, 329, 94, 0.640625f, 0.7265625f);
  } else if (mode == 0) {
    KitDraw().SetColor(1, 1, 1, alpha);
    Image(image, static_cast<float>(150 + kBannerSlideStep * bannerStep_), 50, 329, 94, 0.640625f, 0.7265625f);
    // The slide out ends after 32 draws. The step, the arming and the rank word are all reset here
    // so that the next banner starts afresh, and mode 0xFF stops StepBanner from going on.
    if (kBannerSlideStep * ++bannerStep_ > 479) {
      bannerStep_ = 0;
      bannerArmed_ = false;
      rankSlide_ = kRankSlideStart;
      world::SetRirUrazBannerMode(0xFF);
      // The banner's end raises the battle's result board.
      RaiseEventMapBox<CViz_Edur_Result_Set_Temple>();
    }
  } else {
    KitDraw().SetColor(1, 1, 1, alpha);
    Image(image, static_cast<float>(kBannerSlideStep * bannerStep_ - kBannerWidth), 50, 329, 94, 0.640625f,
          0.7265625f);
  }
  KitDraw().SetColor(1, 1, 1, 1);
}

void CNewUIRirUraz::RenderRankPanel() {
  const world::RirUrazValues& v = world::RirUrazState();
  Image(kRankTable, 230, 150, 196, 141, 0.76171875f, 0.546875f);
  Image(kRankWord, static_cast<float>(rankSlide_ + 250), 188, 110, 28, 0.859375f, 0.84375f);
  // The letter and the experience appear only once the word has stopped sliding.
  if (rankSlide_ != 0) return;
  // Ranks above 4 show the last letter, since the next image is already the digit 0.
  Image(kRankLetters + std::min<int>(v.Rank, 4), 370, 188, 29, 28, 0.90625f, 0.84375f);
  Image(kRankExp, 229, 235, 60, 19, 0.9375f, 0.59375f);
  int digits[kRirUrazExperienceDigits];
  RirUrazExperienceDigits(v.Experience, digits);
  // The ones come first in the array, so the digits are placed from the right, each 15 further
  // left.
  for (int i = 0; i < kRirUrazExperienceDigits; ++i)
    Image(kRankDigits + digits[i], static_cast<float>(409 - 15 * i), 235, 15, 19, 0.9375f, 0.59375f);
}

void CNewUIRirUraz::RenderBattlePanel(float dx, float dy) {
  const world::RirUrazValues& v = world::RirUrazState();
  Image(kPanel, dx + 518, dy + 278, 122, 119, 0.9375f, 0.921875f);
  for (int i = 0; i < 5; ++i) {
    const int32_t marker = RirUrazAltarMarker(v.AltarStates[static_cast<size_t>(i)]);
    if (marker != 0) Image(marker, dx + kAltarSpots[i][0], dy + kAltarSpots[i][1], 13, 13, 0.75f, 0.75f);
  }
  Image(v.RemainingCount == 0 ? kCountDoneIcon : kCountIcon, dx + 623, dy + 358, 15, 15, 0.875f, 0.875f);
  Image(kClockFrame, dx + 538, dy + 392, 104, 37, 0.8125f, 0.5625f);
  KitText().SetFont(kKitFontNormal);
  RenderTextWithColors(text::FormatTextArgs(text::GetGlobalText(kRemainingText), {v.RemainingCount}).c_str(),
                       static_cast<int>(dx + 582), static_cast<int>(dy + 359), 0, 0, kPanelTextColour, 0, 8);
  // A contract runs while an altar is being taken.
  bool contract = false;
  for (int i = 0; i < 5; ++i) contract = contract || world::IsRirUrazAltarBusy(i);
  if (contract) {
    // The delay fills by one per frame with a busy altar and drains by one without. The contract
    // row needs the full 21, so a brief contract does not flash up, and a short break costs only
    // the frames it lasted.
    contractDelay_ = std::min(contractDelay_ + 1, kContractDelayFrames);
    if (contractDelay_ >= kContractDelayFrames) {
      Image(kContractIcon, dx + 623, dy + 379, 15, 15, 0.875f, 0.875f);
      RenderTextWithColors(text::GetGlobalText(kContractText).c_str(), static_cast<int>(dx + 600),
                           static_cast<int>(dy + 380), 0, 0, kPanelTextColour, 0, 8);
      const float progress = static_cast<float>(std::clamp(v.BarPercent, 0, 100));
      // The bar is cut in width and in texture alike, so it is uncovered rather than stretched: 50
      // percent draws 34 wide from 33.5 / 128 of the image.
      TexturePart(kBar, dx + 548, dy + 388, static_cast<float>(static_cast<int>(0.68f * progress)), 8, 0, 0,
                        0.67f * progress / 128.0f, 1.0f);
    }
  } else {
    contractDelay_ = std::max(contractDelay_ - 1, 0);
  }
  if (running_ != 0 && v.State == 4) {
    // The clock advances only here, in state 4. StepClock works with time differences, so the
    // frame rate does not change its speed.
    StepClock(client::GetClientTickCount());
    if (contract) KitDraw().SetColor(1.0f, 0.3f, 0.3f, 1.0f);
    // The leading zero is a separate digit: minute 7 draws 0 at 570 and 7 at 580. The seconds do
    // the same below 10000 ms.
    if (minutes_ < 10) Digits(dx + 570, dy + 402, 0);
    Digits(dx + 580, dy + 402, minutes_);
    if (milliseconds_ < 10000) Digits(dx + 597, dy + 402, 0);
    Digits(dx + 607, dy + 402, milliseconds_ / 1000);
    KitDraw().SetColor(1, 1, 1, 1);
  } else {
    for (const float at : {570.0f, 580.0f, 597.0f, 607.0f}) Digits(dx + at, dy + 402, 0);
  }
  const float health = static_cast<float>(std::clamp(v.BossHealth, 0, 100));
  // The bar empties from the left while its right end stays at 637. At health 75, lost is 25: it
  // starts 22.25 further right, is 66.75 wide and shows the texture from 22 / 128 on for 66 / 128.
  const float lost = 100.0f - health;
  if (health > 0.0f)
    TexturePart(kStatueBar, dx + 548 + 0.89f * lost, dy + 323, 89 - 0.89f * lost, 30, 0.88f * lost / 128.0f, 0,
                      0.88f * health / 128.0f, 0.90625f);
  if (v.State == 3) {
    KitText().SetFont(kKitFontBold);
    for (const world::RirUrazHelpLine& line : world::RirUrazHelpText()) {
      // Packs the four bytes with the first one lowest, the layout the text colours use.
      const uint32_t colour = static_cast<uint32_t>(line.color[0]) | static_cast<uint32_t>(line.color[1]) << 8 |
                              static_cast<uint32_t>(line.color[2]) << 16 | static_cast<uint32_t>(line.color[3]) << 24;
      RenderTextWithColors(line.text.c_str(), static_cast<int>(line.x), static_cast<int>(line.y), 0, 0, colour,
                           0xAA000000u, 1);
    }
  }
}

bool CNewUIRirUraz::Render() {
  if (!world::IsRirUrazWorld()) return true;
  KitDraw().EnableAlphaTestWhite();
  if (StepBanner()) {
    RenderBanner();
    // The mode is read again because RenderBanner may just have ended the banner; the rank board
    // then disappears in the same frame.
    if (static_cast<int8_t>(world::RirUrazState().ResultBannerMode) >= 0) RenderRankPanel();
  }
  if (world::IsRirUrazBattleState()) {
    // The panel is laid out for 640 by 480 and keeps to the bottom right corner: at 800 by 600 the
    // shift is 160 and 120, so the panel image lands at 678, 398.
    const float dx = static_cast<float>(client::GetScreenWidth()) - 640.0f;
    const float dy = static_cast<float>(client::GetScreenHeight()) - 480.0f;
    RenderBattlePanel(dx, dy);
  }
  KitDraw().SetColor(1, 1, 1, 1);
  KitDraw().DisableAlphaBlend();
  return true;
}

void RirUrazWindowServices::OpenEventWindow() {
  if (CNewUISystem* system = CNewUISystem::GetInstance(); system != nullptr && !system->IsVisible(kRirUrazWindowId))
    system->Show(kRirUrazWindowId);
}

void RirUrazWindowServices::StartBattleClock() {
  if (CNewUIRirUraz* window = GetRirUrazWindow()) window->StartClock();
}

}  // namespace qx::ui::events
