/*
 * Keeps the invasions the client knows of, each with its remaining seconds and monster kill
 * counts, and draws them as a button, a panel that opens from it and a tooltip on the hovered
 * monster. SetInvasion has to come before the monster rows of its id, because the row calls ignore
 * an id that has no record. Update counts the time down and maintains the active count and the
 * current id, which decide whether the button shows and which record the panel takes. Mouse
 * handling and drawing both go through IsShown and PanelLayout, so click areas and picture agree.
 * Drawing a row under the pointer notes its monster type; the tooltip then requests details for
 * that type, and ReceiveMonsterInfo stores the answer for later frames.
 */
#include "ui/overhead/InvasionManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "net/requests/InvasionRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/LanguageService.h"
#include "ui/NewUISystem.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/RuntimeSystems.h"
#include "world/character/SideMatchStates.h"

namespace qx::ui::overhead {

namespace {

// Window ids that hide the button, the panel and their mouse handling while one of them is
// visible; see IsShown.
constexpr int kInvasionHidingWindows[] = {72, 65, 57};
constexpr float kInvasionTooltipWidth = 204;
// Traits are bits 1 to 15 of the 16-bit Traits field; bit 0 is not read. The first ten have a text
// line.
constexpr int kInvasionTraitCount = 15;

enum class InvLanguageKind { kPortuguese, kEnglish, kSpanish };

// With no language service, or with a code other than "Eng" and "Spn", the texts are Portuguese.
InvLanguageKind InvLanguage() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  const std::string code = service != nullptr ? service->LanguageCode() : "Por";
  if (code == "Eng") return InvLanguageKind::kEnglish;
  if (code == "Spn") return InvLanguageKind::kSpanish;
  return InvLanguageKind::kPortuguese;
}

const char* InvPick(const char* portuguese, const char* english, const char* spanish) {
  switch (InvLanguage()) {
    case InvLanguageKind::kEnglish:
      return english;
    case InvLanguageKind::kSpanish:
      return spanish;
    default:
      return portuguese;
  }
}

// Row n holds the text of trait bit n + 1. The columns are Portuguese, English, Spanish, the order
// of InvLanguageKind, and RenderTooltip indexes them by those values.
const char* const kInvasionTraitLines[10][3] = {
    {"Regenera vida", "Regenerates life", "Regenera vida"},
    {"Bloqueia golpes", "Blocks hits", "Bloquea golpes"},
    {"Medo", "Fear", "Miedo"},
    {"Glacial", "Glacial", "Glacial"},
    {"Rouba defesa e vida", "Steals defense and life", "Roba defensa y vida"},
    {"Queima em volta", "Burns around", "Quema alrededor"},
    {"Cura e invencibilidade", "Heal and invincibility", "Cura e invencibilidad"},
    {"Recupera por faixa de vida", "Recovers per life step", "Recupera por tramo de vida"},
    {"Mais fraco pelas costas", "Weaker from behind", "Mas debil por la espalda"},
    {"Fase intoc\xC3\xA1vel", "Untouchable phase", "Fase intocable"},
};

// Red sits in the lowest byte and alpha in the highest: InvRgba(255, 222, 134) gives 0xFF86DEFF.
uint32_t InvRgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
         (static_cast<uint32_t>(a) << 24);
}

void InvBox(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, true);
}

void InvBox255(float x, float y, float w, float h, int r, int g, int b, float a) {
  InvBox(x, y, w, h, static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a);
}

// The four one-unit strips lie inside the box, so a frame covers the same area as a box drawn with
// the same arguments.
void InvFrame255(float x, float y, float w, float h, int r, int g, int b, float a) {
  InvBox255(x, y, w, 1, r, g, b, a);
  InvBox255(x, y + h - 1, w, 1, r, g, b, a);
  InvBox255(x, y, 1, h, r, g, b, a);
  InvBox255(x + w - 1, y, 1, h, r, g, b, a);
}

// InvText in the colour, no background; alignment 1 left, 3 centred, 4 right in the box.
void InvText(const std::string& line, float x, float y, float w, uint32_t color, int alignment, int font = kKitFontNormal) {
  // The boxes leave texturing off; the glyphs need it back.
  KitDraw().EnableAlphaTestWhite();
  IKitTextRenderer& text = KitText();
  text.SetFont(font);
  RenderTextWithColors(line.c_str(), static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), 0, color, 0,
                       alignment);
}

// The renderer measures in window pixels, so the result is divided by the horizontal scale to get
// layout units: 120 pixels at scale 1.5 are 80 units. A scale of zero or less counts as 1, which
// avoids the division by zero.
float InvTextWidth(const std::string& line, int font = kKitFontNormal) {
  IKitTextRenderer& text = KitText();
  text.SetFont(font);
  const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
  return static_cast<float>(text.GetTextExtentPoint(line.c_str()).cx) / scale;
}

// The line cut (on a character boundary) and ended with "..." to fit the width.
std::string InvCutToWidth(const std::string& line, float width, int font = kKitFontNormal) {
  // The measuring font must be the one the line is drawn in, or the cut falls in the wrong place.
  if (InvTextWidth(line, font) <= width) return line;
  std::string cut = line;
  while (!cut.empty()) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx), so no part of a multi-byte character
    // stays at the end.
    do {
      cut.pop_back();
    } while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    // The loop stops on a lead byte (11xxxxxx) whose continuation bytes are already gone, so it
    // goes too. For C3 A3 the loop takes A3 and this line takes C3.
    if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0xC0) cut.pop_back();
    if (InvTextWidth(cut + "...", font) <= width) break;
  }
  // When nothing fits, the result is the bare "...", even if that is wider than the space.
  return cut + "...";
}

// The first row with the type decides: an empty name there ends the search and gives "?", as does
// a type with no row.
std::string InvMonsterName(int type) {
  const assets::MonsterNames& names = assets::MonsterNameTable();
  for (int i = 0; i < names.Count && i < assets::kMonsterNameRows; ++i) {
    if (names.Rows[i].Type != type) continue;
    const char* name = names.Rows[i].Name;
    // The length is bounded by the field size, so a name that fills its field without a
    // terminating zero is still read correctly.
    const size_t length = strnlen(name, assets::kMonsterNameSize);
    if (length == 0) break;
    return std::string(name, length);
  }
  return "?";
}

// Both readers take the low byte first, so 2C 01 reads as 300. They check no bounds; the caller
// must have tested the packet size.
uint16_t InvU16At(const uint8_t* p, int at) { return static_cast<uint16_t>(p[at] | (p[at + 1] << 8)); }
uint32_t InvU32At(const uint8_t* p, int at) {
  return static_cast<uint32_t>(p[at]) | (static_cast<uint32_t>(p[at + 1]) << 8) |
         (static_cast<uint32_t>(p[at + 2]) << 16) | (static_cast<uint32_t>(p[at + 3]) << 24);
}

double InvNowMs() { return client::GetClockSource().NowMs(); }


// Negative ids are refused, which keeps -1 free to mean that no invasion is current.
bool InvValidId(int id) { return id >= 0 && id < kMaxInvasionIds; }

}  // namespace

// Kills are capped per row before summing, so a surplus on one monster cannot cover for another:
// rows 12 / 10 and 0 / 10 give 10 / 20, or 50 percent.
InvasionProgress ProgressOf(const InvasionRecord& record) {
  InvasionProgress p;
  for (const InvasionMonsterRow& row : record.Monsters) {
    p.killed += std::min<int64_t>(std::max(row.Killed, 0), std::max(row.Total, 0));
    p.total += std::max(row.Total, 0);
  }
  // The division rounds down, so 199 of 200 shows 99 and 100 appears only when every row is
  // complete. With no monsters to kill the percentage is 0.
  p.percent = p.total > 0 ? static_cast<int>(100 * p.killed / p.total) : 0;
  return p;
}

// 3725 seconds give 01:02:05. Hours do not wrap into days, and a negative time reads as 00:00:00.
std::string FormatInvasionTime(int32_t seconds) {
  seconds = std::max(seconds, 0);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buffer;
}

std::string GroupThousands(int64_t value) {
  std::string digits = std::to_string(std::max<int64_t>(value, 0));
  // Works from the right, so an inserted dot never shifts a position still to come: 1234567
  // becomes 1234.567, then 1.234.567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ".");
  return digits;
}

CGMInvasionManager& CGMInvasionManager::GetInstance() {
  static CGMInvasionManager manager;
  return manager;
}

void CGMInvasionManager::Reset() {
  // The sink is moved out first because the assignment below replaces every member; a reset
  // therefore drops the records, monster details and panel state but keeps the sink.
  std::function<void(uint16_t)> sink = std::move(requestSink_);
  *this = CGMInvasionManager{};
  requestSink_ = std::move(sink);
}

// A set sink receives the requests in place of the network; an empty one lets them go to the
// network again.
void CGMInvasionManager::SetInfoRequestSink(std::function<void(uint16_t type)> sink) { requestSink_ = std::move(sink); }

// x is the centre of the button and y its top edge.
void CGMInvasionManager::SetPosition(float x, float y) {
  buttonX_ = x - kInvasionButtonWidth / 2;
  buttonY_ = y;
}

// Makes the invasion current and starts its record over. The row list is emptied, so the rows must
// be added again after each call; a known id is overwritten rather than duplicated.
void CGMInvasionManager::SetInvasion(int id, int32_t secondsLeft, const std::string& name) {
  if (!InvValidId(id)) return;
  currentId_ = id;
  InvasionRecord& record = invasions_[id];
  record.Id = id;
  record.Name = name;
  record.SecondsLeft = secondsLeft;
  record.Monsters.clear();
}

void CGMInvasionManager::AddMonsterRow(int id, int32_t type, int32_t killed, int32_t total) {
  if (!InvValidId(id)) return;
  // Looks up with find rather than the index operator, so an unknown id does not create an empty
  // record.
  auto found = invasions_.find(id);
  if (found == invasions_.end()) return;
  found->second.Monsters.push_back({type, std::max(killed, 0), total});
}

// Changes each row of the type and adds none; a type without a row is ignored.
void CGMInvasionManager::UpdateMonsterRow(int id, int32_t type, int32_t killed, int32_t total) {
  if (!InvValidId(id)) return;
  auto found = invasions_.find(id);
  if (found == invasions_.end()) return;
  for (InvasionMonsterRow& row : found->second.Monsters) {
    if (row.MonsterType != type) continue;
    row.Killed = std::max(killed, 0);
    row.Total = total;
  }
}

void CGMInvasionManager::ReceiveMonsterInfo(const uint8_t* packet, int size) {
  // The last field read is the byte at offset 46, so 47 bytes are the least that can be parsed.
  if (packet == nullptr || size < 47 || packet[0] != 0xC1) {
    ClientLogWrite("Monster information answer dropped: %d bytes, framing 0x%02X\n", size,
                   packet != nullptr && size > 0 ? packet[0] : 0);
    return;
  }
  InvasionMonsterInfo info;
  const int type = InvU16At(packet, 4);
  info.Level = InvU16At(packet, 6);
  info.Life = InvU32At(packet, 8);
  info.MinDamage = InvU32At(packet, 12);
  info.MaxDamage = InvU32At(packet, 16);
  info.Defense = InvU32At(packet, 20);
  info.MagicDefense = InvU32At(packet, 24);
  info.AttackRate = InvU32At(packet, 28);
  info.DefenseRate = InvU32At(packet, 32);
  for (int i = 0; i < 4; ++i) info.Resist[i] = packet[36 + i];
  info.AliveNow = InvU16At(packet, 40);
  info.World = InvU16At(packet, 42);
  info.Traits = InvU16At(packet, 44);
  info.Further = packet[46];
  // RequestInfoIfDue measures the age of the details from this moment.
  info.ArrivedMs = InvNowMs();
  // A newer answer for the same monster type replaces the older one.
  infos_[type] = info;
}

// The pointer leads into the manager's own map and is null for an unknown id; do not keep it
// across Reset.
const InvasionRecord* CGMInvasionManager::Find(int id) const {
  auto found = invasions_.find(id);
  return found == invasions_.end() ? nullptr : &found->second;
}

const InvasionMonsterInfo* CGMInvasionManager::FindInfo(int type) const {
  auto found = infos_.find(type);
  return found == infos_.end() ? nullptr : &found->second;
}

const InvasionRecord* CGMInvasionManager::Current() const { return currentId_ < 0 ? nullptr : Find(currentId_); }

void CGMInvasionManager::Update() {
  const double now = InvNowMs();
  // May be called every frame: calls less than 1000 ms after the last step do nothing. A negative
  // last time lets the first call through at once.
  if (lastSecondMs_ >= 0 && now - lastSecondMs_ < 1000) return;
  lastSecondMs_ = now;
  activeCount_ = 0;
  for (auto& [id, record] : invasions_) {
    // Counted before the decrement, so a record going from 1 to 0 still counts as active until the
    // next step.
    if (record.SecondsLeft > 0) {
      ++activeCount_;
      --record.SecondsLeft;
      if (currentId_ == -1) currentId_ = id;
    } else if (currentId_ == id) {
      // Letting go of an expired invasion allows another to take its place. With 2 expired and 5
      // running, 5 is taken later in this same pass; with 5 expired and 2 running, 2 was already
      // passed and is taken at the next step.
      currentId_ = -1;
    }
  }
}

// Finds the nearest running invasion by id, skipping expired ones, without wrapping round. With
// ids 1, 4 and 7 where 4 has expired, forward from 1 gives 7 and forward from 7 gives -1.
int CGMInvasionManager::Neighbour(int direction) const {
  if (direction > 0) {
    for (auto it = invasions_.upper_bound(currentId_); it != invasions_.end(); ++it)
      if (it->second.SecondsLeft > 0) return it->first;
  } else {
    for (auto it = invasions_.lower_bound(currentId_); it != invasions_.begin();) {
      --it;
      if (it->second.SecondsLeft > 0) return it->first;
    }
  }
  return -1;
}

// The pager's one-based place among the running invasions in id order: with 1 and 7 running and 4
// expired, 7 is at place 2.
int CGMInvasionManager::CurrentPosition() const {
  int position = 0;
  for (const auto& [id, record] : invasions_) {
    if (record.SecondsLeft > 0) ++position;
    if (id == currentId_) return position;
  }
  return position;
}

bool CGMInvasionManager::IsShown() const {
  // The button must fit wholly left of the game view's right edge, which can move as windows open.
  if (buttonX_ + kInvasionButtonWidth > static_cast<float>(WindowNeighbours().GameViewRight())) return false;
  if (const CNewUISystem* system = CNewUISystem::GetInstance()) {
    for (int id : kInvasionHidingWindows)
      if (system->IsVisible(static_cast<unsigned>(id))) return false;
  }
  if (world::SideMatchStates().IsDueling()) return false;
  return activeCount_ > 0;
}

// Until the first drag the panel hangs from the button and follows it; afterwards it keeps its own
// place. Rows beyond kInvasionVisibleRows add no height and are reached by scrolling. The fixed 97
// units are the 66 above the first row and 31 below the last.
InvasionPanelLayout CGMInvasionManager::PanelLayout() const {
  InvasionPanelLayout layout;
  layout.x = dragged_ ? panelX_ : buttonX_ - 36;
  layout.y = dragged_ ? panelY_ : buttonY_ + 28;
  const InvasionRecord* record = Current();
  layout.rows = record != nullptr ? std::min(static_cast<int>(record->Monsters.size()), kInvasionVisibleRows) : 0;
  layout.height = static_cast<float>(layout.rows) * kInvasionRowHeight + 97;
  return layout;
}

// Called on each frame the tooltip is drawn, so two limits hold the traffic down: details that are
// recent enough are not requested again, and an unanswered request is repeated only after the gap.
// Outdated details stay stored and visible until the new answer arrives.
void CGMInvasionManager::RequestInfoIfDue(int type, double nowMs) {
  const InvasionMonsterInfo* info = FindInfo(type);
  if (info != nullptr && nowMs - info->ArrivedMs <= kMonsterInfoMaxAgeMs) return;
  auto asked = requestedMs_.find(type);
  if (asked != requestedMs_.end() && nowMs - asked->second <= kMonsterInfoRequestGapMs) return;
  requestedMs_[type] = nowMs;
  if (requestSink_) {
    requestSink_(static_cast<uint16_t>(type));
  } else {
    network::SendRequestMonsterInfo(static_cast<uint16_t>(type));
  }
}

// Returns true while the pointer is over the button or the open panel, or while the panel is being
// dragged.
bool CGMInvasionManager::UpdateMouseEvent() {
  if (!IsShown()) {
    // A drag ends when the button hides, so it does not resume when the button comes back.
    dragging_ = false;
    return false;
  }
  const float mx = client::PointerX, my = client::PointerY;
  // Must run before the box tests below, which rely on where the press began.
  press_.Update();
  // A box clicks on a release over it whose press began in it.
  const auto clicked = [this](float x, float y, float w, float h) { return press_.ReleasedIn(x, y, w, h); };
  const InvasionRecord* record = Current();
  // The same condition as in Render, so a panel that is not drawn takes no clicks.
  const bool panelShown = open_ && record != nullptr && record->SecondsLeft > 0;
  const InvasionPanelLayout layout = PanelLayout();
  const int rows = record != nullptr ? static_cast<int>(record->Monsters.size()) : 0;

  if (panelShown) {
    if (dragging_) {
      // On release the code goes on to the tests below instead of returning, so this frame still
      // gets its normal handling.
      if (client::LeftButtonDown == 0) {
        dragging_ = false;
      } else {
        const float dx = mx - lastMouseX_, dy = my - lastMouseY_;
        // Starts from the layout position, so the first drag moves on smoothly from the place
        // under the button. The limits keep the full width on the screen and, vertically, at least
        // the 32-unit title strip, so the panel can be grabbed again.
        panelX_ = std::clamp(layout.x + dx, 0.0f, std::max(0.0f, client::GetScreenWidth() - kInvasionPanelWidth));
        panelY_ = std::clamp(layout.y + dy, 0.0f, std::max(0.0f, client::GetScreenHeight() - 32));
        dragged_ = true;
        movedDistance_ += std::fabs(dx) + std::fabs(dy);
        lastMouseX_ = mx, lastMouseY_ = my;
        return true;
      }
    } else if (client::LeftButtonPressed != 0 && CheckMouseIn(layout.x, layout.y, 196, 32)) {
      dragging_ = true;
      movedDistance_ = 0;
      lastMouseX_ = mx, lastMouseY_ = my;
      return true;
    }
  }

  // Tested before the panel, so the button still answers where the panel has been dragged over it.
  if (CheckMouseIn(buttonX_, buttonY_, kInvasionButtonWidth, kInvasionButtonHeight)) {
    if (clicked(buttonX_, buttonY_, kInvasionButtonWidth, kInvasionButtonHeight)) {
      open_ = !open_;
      scroll_ = 0;
    }
    return true;
  }
  if (!panelShown) return false;
  if (!CheckMouseIn(layout.x, layout.y, kInvasionPanelWidth, layout.height)) return false;

  if (IsKeyRelease(kKeyLeftButton)) {
    // The click area reaches two units beyond the drawn 15-unit close box on each side.
    if (clicked(layout.x + 199, layout.y + 6, 19, 19)) {
      open_ = false;
      return true;
    }
    // The footer draws its arrows under this same condition.
    if (activeCount_ > 1) {
      const float footerY = layout.y + layout.height - 24;
      const int direction = clicked(layout.x + 64, footerY, 16, 16)    ? -1
                            : clicked(layout.x + 144, footerY, 16, 16) ? 1
                                                                       : 0;
      if (direction != 0) {
        const int next = Neighbour(direction);
        // At either end of the list Neighbour gives -1 and the current invasion stays.
        if (next >= 0) {
          currentId_ = next;
          scroll_ = 0;
        }
      }
    }
  }
  // Wheel movement down goes two rows on, up goes two back. The steps are consumed here so that
  // code reading them later does not scroll as well; with a list that fits, they are left alone.
  if (client::WheelSteps != 0 && rows > kInvasionVisibleRows) {
    scroll_ += client::WheelSteps < 0 ? 2 : -2;
    scroll_ = std::clamp(scroll_, 0, rows - kInvasionVisibleRows);
    client::WheelSteps = 0;
  }
  return true;
}

void CGMInvasionManager::RenderButton(bool hovered) {
  const float x = buttonX_, y = buttonY_;
  InvBox(x + 2, y + 3, 150, 20, 0, 0, 0, 0.42f);
  InvBox255(x, y, kInvasionButtonWidth, kInvasionButtonHeight, 72, 16, 26, hovered ? 0.94f : 0.86f);
  InvFrame255(x, y, kInvasionButtonWidth, kInvasionButtonHeight, 212, 164, 76, 1.0f);
  const std::string caption = "Tempo de Invas\xC3\xA3o";
  const uint32_t color = hovered || open_ ? InvRgba(255, 240, 182) : InvRgba(255, 222, 134);
  // The caption is centred on x + 76: a width of 100 starts it at x + 26. A dark copy one unit
  // right and down goes first as its shadow.
  const float w = InvTextWidth(caption);
  InvText(caption, x + 76 - w / 2 + 1, y + 7, w, InvRgba(12, 5, 8, 225), 1);
  InvText(caption, x + 76 - w / 2, y + 6, w, color, 1);
}

// Current() must not be null here; Render checks that before calling.
void CGMInvasionManager::RenderPanel() {
  const InvasionRecord& record = *Current();
  const InvasionPanelLayout layout = PanelLayout();
  const float x = layout.x, y = layout.y, h = layout.height;
  panelHeight_ = h;
  // 1. Frame.
  InvBox(x + 4, y + 6, kInvasionPanelWidth, h, 0, 0, 0, 0.35f);
  InvBox(x + 2, y + 3, kInvasionPanelWidth, h, 0, 0, 0, 0.45f);
  InvBox(x, y, kInvasionPanelWidth, h, 0.0627f, 0.0314f, 0.0431f, 0.96f);
  InvFrame255(x, y, kInvasionPanelWidth, h, 178, 134, 62, 1.0f);
  // 3. Timer box (measured first: the title takes the space left of it).
  const std::string timer = FormatInvasionTime(record.SecondsLeft);
  // The right edge stays at x + 196 and the box grows to the left: a text 60 wide gives a box of
  // 76 starting at x + 120.
  const float timerW = std::max(50.0f, InvTextWidth(timer) + 16);
  const float timerX = x + 196 - timerW;
  InvBox255(timerX, y + 7, timerW, 17, 40, 18, 24, 0.9f);
  InvFrame255(timerX, y + 7, timerW, 17, 178, 134, 62, 0.8f);
  // The dot's opacity swings between 0.1 and 1.0, one cycle taking about 1885 ticks.
  const float pulse = 0.55f + 0.45f * std::sin(static_cast<float>(client::GetClientTickCount()) / 300.0f);
  InvBox255(timerX + 4, y + 14, 3, 3, 255, 194, 86, pulse);
  InvText(timer, timerX, y + 10, timerW, InvRgba(255, 222, 134), 3);
  // 2. Title.
  const std::string name = record.Name.empty() ? "Invas\xC3\xA3o" : record.Name;
  InvText(InvCutToWidth(name, timerX - (x + 14) - 4), x + 14, y + 10, timerX - (x + 14), InvRgba(255, 222, 134), 1);
  // 4. Close button.
  InvBox255(x + 201, y + 8, 15, 15, 72, 16, 26, 0.9f);
  InvText("x", x + 201, y + 9, 15, InvRgba(255, 228, 196), 3);
  // 5. Summary line.
  const InvasionProgress progress = ProgressOf(record);
  char line[96];
  std::snprintf(line, sizeof line, "%s %lld / %lld", InvLanguage() == InvLanguageKind::kEnglish ? "Defeated" : "Derrotados",
                static_cast<long long>(progress.killed), static_cast<long long>(progress.total));
  InvText(line, x + 12, y + 37, 150, InvRgba(204, 204, 214), 1);
  char percent[16];
  std::snprintf(percent, sizeof percent, "%d%%", progress.percent);
  InvText(percent, x + 162, y + 37, 50, progress.percent >= 100 ? InvRgba(116, 236, 166) : InvRgba(255, 220, 114), 4);
  // 6. Progress bar.
  InvBox(x + 11, y + 49, 202, 8, 0, 0, 0, 0.7f);
  // Two units per percent: 37 percent fills 74 of the 200 units.
  InvBox255(x + 12, y + 50, static_cast<float>(std::min(progress.percent * 2, 200)), 6, 238, 178, 72, 0.95f);
  // The marks are 40 units apart, at 20, 40, 60 and 80 percent.
  for (int i = 1; i <= 4; ++i) InvBox255(x + 12 + 40.0f * static_cast<float>(i), y + 49, 1, 8, 178, 134, 62, 0.8f);
  // 7. Rows.
  const int rows = static_cast<int>(record.Monsters.size());
  // Limited again on drawing because SetInvasion can shorten the list without touching the scroll
  // position.
  scroll_ = std::clamp(scroll_, 0, std::max(0, rows - kInvasionVisibleRows));
  for (int i = 0; i < layout.rows && scroll_ + i < rows; ++i) {
    const InvasionMonsterRow& row = record.Monsters[static_cast<size_t>(scroll_ + i)];
    const float ry = y + 66 + kInvasionRowHeight * static_cast<float>(i);
    const bool hovered = CheckMouseIn(x + 6, ry, 212, kInvasionRowHeight);
    if (hovered) {
      // Render reads this after the panel is drawn to decide on the tooltip.
      hoveredType_ = row.MonsterType;
      InvBox255(x + 6, ry, 212, kInvasionRowHeight, 255, 214, 112, 0.12f);
    }
    // A row with a total of zero never counts as done.
    const bool done = row.Total >= 1 && row.Killed >= row.Total;
    if (done) {
      InvBox(x + 12, ry + 6, 4, 4, 0.42f, 0.91f, 0.63f, 1.0f);
    } else if (hovered) {
      InvBox255(x + 12, ry + 6, 4, 4, 255, 214, 112, 1.0f);
    } else {
      InvBox255(x + 12, ry + 6, 4, 4, 150, 62, 40, 1.0f);
    }
    char count[48];
    std::snprintf(count, sizeof count, "%d / %d", row.Killed, row.Total);
    const float countW = InvTextWidth(count);
    const int font = hovered && !done ? kKitFontBold : kKitFontNormal;
    const uint32_t nameColor = done ? InvRgba(120, 230, 164) : hovered ? InvRgba(255, 246, 224) : InvRgba(228, 224, 218);
    // The count is measured first and the name gets what is left, less a gap of 6. It is cut in
    // the font it is drawn in, since bold text can differ in width.
    InvText(InvCutToWidth(InvMonsterName(row.MonsterType), 188 - countW - 6, font), x + 20, ry + 2, 188 - countW, nameColor, 1,
         font);
    InvText(count, x + 211 - countW - 2, ry + 2, countW + 2, done ? InvRgba(118, 232, 164) : InvRgba(255, 214, 112), 4);
    // Surplus kills stop at a full bar and a zero total gives an empty one; 5 of 20 fills 47.75 of
    // the 191 units.
    const float fill = row.Total > 0 ? std::min(1.0f, static_cast<float>(std::max(row.Killed, 0)) /
                                                          static_cast<float>(row.Total))
                                     : 0.0f;
    InvBox(x + 20, ry + 15, 191, 2, 0, 0, 0, 0.6f);
    if (done) {
      InvBox255(x + 20, ry + 15, 191 * fill, 2, 106, 232, 160, 1.0f);
    } else {
      InvBox255(x + 20, ry + 15, 191 * fill, 2, 238, 178, 72, 1.0f);
    }
  }
  // 8. Scroll bar.
  if (rows > kInvasionVisibleRows) {
    const float trackY = y + 66, trackH = kInvasionRowHeight * kInvasionVisibleRows;
    InvBox(x + 218, trackY, 3, trackH, 0, 0, 0, 0.6f);
    // The thumb shrinks with the share of visible rows but not below 14 units. Its travel is the
    // rest of the track, so the greatest scroll position puts it exactly at the bottom; the
    // condition above keeps the divisor positive.
    const float thumbH = std::max(14.0f, trackH * kInvasionVisibleRows / static_cast<float>(rows));
    const float thumbY = trackY + (trackH - thumbH) * static_cast<float>(scroll_) /
                                      static_cast<float>(rows - kInvasionVisibleRows);
    InvBox255(x + 218, thumbY, 3, thumbH, 212, 164, 76, 1.0f);
  }
  // 9. Footer.
  const float footerY = y + h - 24;
  if (activeCount_ <= 1) {
    InvText(InvPick("Passe o mouse num monstro", "Hover a monster", "Pasa el mouse sobre un monstruo"), x, footerY + 3,
         kInvasionPanelWidth, InvRgba(188, 190, 204), 3);
  } else {
    char pager[32];
    std::snprintf(pager, sizeof pager, "%d / %d", CurrentPosition(), activeCount_);
    InvText(pager, x, footerY + 3, kInvasionPanelWidth, InvRgba(188, 190, 204), 3);
    InvBox255(x + 64, footerY, 16, 16, 72, 16, 26, 0.9f);
    InvBox255(x + 144, footerY, 16, 16, 72, 16, 26, 0.9f);
    InvText("<", x + 64, footerY + 2, 16, InvRgba(255, 222, 134), 3);
    InvText(">", x + 144, footerY + 2, 16, InvRgba(255, 222, 134), 3);
  }
}

// Asks for the details if they are due and draws whatever is stored so far, so the first frames
// can show just the loading text.
void CGMInvasionManager::RenderTooltip(float panelX, float panelY) {
  const int type = hoveredType_;
  RequestInfoIfDue(type, InvNowMs());
  const InvasionMonsterInfo* info = FindInfo(type);
  int traits = 0;
  // Counts the set bits 1 to 15 to size the box: Traits 0x000A has bits 1 and 3, giving 337.5 + 26
  // + 10 = 373.5 units.
  if (info != nullptr)
    for (int bit = 1; bit <= kInvasionTraitCount; ++bit) traits += (info->Traits >> bit) & 1;
  const float screenH = client::GetScreenHeight();
  const float h = std::min(337.5f + 13.0f * static_cast<float>(traits) + 10.0f, screenH - 8);
  // Left of the panel where it fits, 204 wide plus a gap of 8, otherwise right of it with the same
  // gap.
  const float x = panelX - 212 >= 0 ? panelX - 212 : panelX + kInvasionPanelWidth + 8;
  const float y = std::clamp(panelY, 0.0f, std::max(0.0f, screenH - h));
  InvBox(x + 2, y + 3, kInvasionTooltipWidth, h, 0, 0, 0, 0.45f);
  InvBox(x, y, kInvasionTooltipWidth, h, 0.0627f, 0.0314f, 0.0431f, 0.96f);
  InvFrame255(x, y, kInvasionTooltipWidth, h, 178, 134, 62, 1.0f);
  if (info == nullptr) {
    InvText(InvPick("Carregando...", "Loading...", "Cargando..."), x, y + 12, kInvasionTooltipWidth, InvRgba(204, 204, 214), 3);
    return;
  }
  const bool english = InvLanguage() == InvLanguageKind::kEnglish;
  InvText(InvMonsterName(type), x + 10, y + 10, 130, InvRgba(255, 222, 134), 1, kKitFontBold);
  char level[32];
  std::snprintf(level, sizeof level, english ? "Lv. %d" : "Nv. %d", info->Level);
  InvText(level, x + 134, y + 10, 60, InvRgba(255, 222, 134), 4);
  // The model preview's place (the upper part), then the stat lines.
  InvBox(x + 10, y + 28, kInvasionTooltipWidth - 20, 150, 0, 0, 0, 0.35f);
  float ly = y + 186;
  // Each call moves ly down 15 units, so the order of the calls is the order on the screen. The
  // nine lines run from y + 186 to y + 321, and the traits start 4 lower.
  const auto stat = [&](const char* label, const std::string& value, uint32_t color) {
    InvText(label, x + 10, ly, 100, InvRgba(188, 190, 204), 1);
    InvText(value, x + 94, ly, 100, color, 4);
    ly += 15;
  };
  stat(InvPick("Vida", "Life", "Vida"), GroupThousands(info->Life), InvRgba(255, 134, 146));
  stat(InvPick("Dano", "Damage", "Dano"), GroupThousands(info->MinDamage) + " ~ " + GroupThousands(info->MaxDamage),
       InvRgba(255, 214, 108));
  stat(InvPick("Defesa", "Defense", "Defensa"), GroupThousands(info->Defense), InvRgba(132, 204, 255));
  stat(InvPick("Defesa m\xC3\xA1gica", "Magic defense", "Defensa magica"), GroupThousands(info->MagicDefense),
       InvRgba(136, 222, 240));
  stat(InvPick("Taxa de ataque", "Attack rate", "Tasa de ataque"), GroupThousands(info->AttackRate), InvRgba(234, 230, 222));
  stat(InvPick("Taxa de defesa", "Defense rate", "Tasa de defensa"), GroupThousands(info->DefenseRate),
       InvRgba(234, 230, 222));
  char resist[48];
  std::snprintf(resist, sizeof resist, "%d / %d / %d / %d", info->Resist[0], info->Resist[1], info->Resist[2],
                info->Resist[3]);
  stat(InvPick("Resist. gelo/ven./raio/fogo", "Res. ice/poison/light./fire", "Res. hielo/ven./rayo/fuego"), resist,
       InvRgba(212, 220, 234));
  stat(InvPick("Vivos agora", "Alive now", "Vivos ahora"), GroupThousands(info->AliveNow),
       info->AliveNow >= 1 ? InvRgba(116, 236, 166) : InvRgba(234, 230, 222));
  stat("Mapa", info->World == 0xFFFF ? std::string("-") : world::GetMapManager().GetWorldName(info->World),
       InvRgba(234, 230, 222));
  ly += 4;
  // The column of kInvasionTraitLines, taken from the enum's numeric values; reordering
  // InvLanguageKind would pick the wrong language.
  const int language = static_cast<int>(InvLanguage()) == 1 ? 1 : static_cast<int>(InvLanguage()) == 2 ? 2 : 0;
  for (int bit = 1; bit <= kInvasionTraitCount; ++bit) {
    if (((info->Traits >> bit) & 1) == 0) continue;
    // Where the screen height has limited the box, the traits that no longer fit are left out.
    if (ly + 13 > y + h) break;
    // The table ends at bit 10, so this test keeps the index in range. Higher bits still take
    // their 13 units, matching the height reserved above.
    if (bit <= 10) {
      InvBox255(x + 12, ly + 5, 3, 3, 255, 216, 124, 1.0f);
      InvText(kInvasionTraitLines[bit - 1][language], x + 20, ly, kInvasionTooltipWidth - 30, InvRgba(255, 216, 124), 1);
    }
    ly += 13;
  }
}

void CGMInvasionManager::Render() {
  // Cleared on every frame, even a hidden one, because RenderPanel sets it only for a row under
  // the pointer.
  hoveredType_ = -1;
  if (!IsShown()) return;
  const bool hovered = CheckMouseIn(buttonX_, buttonY_, kInvasionButtonWidth, kInvasionButtonHeight);
  RenderButton(hovered);
  const InvasionRecord* record = Current();
  if (!open_ || record == nullptr || record->SecondsLeft <= 0) return;
  RenderPanel();
  // Drawn after the whole panel so that the tooltip lies on top of it.
  if (hoveredType_ >= 0) {
    const InvasionPanelLayout layout = PanelLayout();
    RenderTooltip(layout.x, layout.y);
  }
  // The last thing drawn may have been a box, which leaves texturing off, so the state is restored
  // for what is drawn next.
  KitDraw().EnableAlphaTestWhite();
}

}  // namespace qx::ui::overhead
