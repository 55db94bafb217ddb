/*
 * Draws the party search window and reacts to it in the same pass: each button is painted, tested
 * against this frame's left press and acted on at once. One tab gathers the conditions and
 * password of a new party, the other lists the parties received and joins the selected one, going
 * through a password prompt when the party has one. The open tab, the prompt, the selection and
 * the first row shown are members that Render, the mouse handler and the key handler share, so a
 * change made in one steers the others.
 */
#include "ui/party/NewUIPartySearch.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/InputState.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "net/requests/PartySearchRequests.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/WindowFrame.h"
#include "ui/party/PartySearchState.h"

namespace qx::ui::party {

// The position of a name is also its bit in classMask_, so reordering the names changes what the
// mask sent to the server means.
const char* const kPartySearchClassNames[kPartySearchClasses] = {
    "Dark Wizard", "Dark Knight", "Fairy Elf", "Magic Gladiator", "Dark Lord", "Summoner", "Rage Fighter"};

namespace {

constexpr int kPartySearchAlignLeft = 1;
constexpr int kPartySearchAlignCentre = 3;

// Packs opaque colours with red in the lowest byte: 221, 167, 60 becomes 0xFF3CA7DD.
constexpr uint32_t PartyRgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | b << 16 | g << 8 | r; }
constexpr uint32_t kPartyGold = PartyRgb(221, 167, 60);
constexpr uint32_t kPartyLight = PartyRgb(241, 237, 228);
constexpr uint32_t kPartyGrey = PartyRgb(179, 170, 152);

// The font is set on every call, so the text does not depend on what was drawn before it. Centred
// text needs a real width; left-aligned calls may pass 0.
void PartyText(const std::string& text, int x, int y, int width, uint32_t colour, int alignment = kPartySearchAlignLeft) {
  if (text.empty()) return;
  KitText().SetFont(kKitFontBold);
  RenderTextWithColors(text.c_str(), x, y, width, 0, colour, 0, alignment);
}

// Reads the press without using it up, so every area tested later in the same frame sees it too.
// Code that must stop after a press has to return or recheck its state, as Render does.
bool PartyPressedIn(int x, int y, int w, int h) {
  return client::LeftButtonPressed != 0 &&
         CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// A password as the player sees it: one star a character.
std::string PartyMasked(const std::string& text) { return std::string(text.size(), '*'); }

}  // namespace

// Null as well when the id belongs to a window of another type.
CNewUIPartySearch* GetPartySearchWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIPartySearch*>(system->GetWindow(kPartySearchWindowId)) : nullptr;
}

// The manager holds a bare pointer to this window, so it has to be taken out before the object
// goes.
CNewUIPartySearch::~CNewUIPartySearch() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

// A null manager fails before anything is registered. The window starts hidden and is shown by
// whoever opens it.
bool CNewUIPartySearch::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kPartySearchWindowId, this);
  x_ = x;
  y_ = y;
  Show(false);
  return true;
}

// Decides between the picture and the plain drawing. The picture is loaded on first need and
// attempted once only, so a missing file does not cost a load every frame; the answer is then
// taken from the texture itself, and a failed load falls back to plain rectangles.
bool CNewUIPartySearch::UsesPartySearchAtlas() {
  if (GetHudLook() != 6) return false;
  const auto loaded = [] {
    const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_PARTYSEARCH_UI);
    return entry != nullptr && entry->ImageWidth > 0;
  };
  if (!atlasTried_ && !loaded()) {
    atlasTried_ = true;
    assets::LoadBitmap(kPartySearchPicture, assets::BITMAP_PARTYSEARCH_UI, kKitFilterLinear, kKitWrapClampToEdge, false);
  }
  return loaded();
}

// When the system knows this very object under the window id, hiding goes through the system; an
// instance outside it just drops its own visible flag.
void CNewUIPartySearch::Hide() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system != nullptr && system->GetWindow(kPartySearchWindowId) == this)
    system->Hide(kPartySearchWindowId);
  else
    Show(false);
}

// Draws the button and returns whether it was pressed this frame, so calling it is what makes it
// appear. The label is centred for text 12 high: a height of 22 puts it 5 below the top.
bool CNewUIPartySearch::FlatButton(int x, int y, int width, int height, const char* label, bool highlighted) {
  const bool over = CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                 static_cast<float>(height));
  const bool lit = highlighted || over;
  FillColorRect(x, y, width, height, lit ? 0.8f : 0.62f, lit ? 0.13f : 0.09f, lit ? 0.13f : 0.09f, 0.96f);
  OutlineColorRect(x, y, width, height, 0.8f, 0.3f, 0.25f, 0.9f);
  PartyText(label, x, y + (height - 12) / 2, width, lit ? kPartyLight : kPartyGold, kPartySearchAlignCentre);
  return PartyPressedIn(x, y, width, height);
}

// Two arrows 14 wide stand at x and x + 56 with the value between them. A step is cut at the limit
// rather than refused: with a maximum of 400 and a step of 5, 398 goes to 400. The number is drawn
// after the arrows, so it shows the new value in the same frame.
void CNewUIPartySearch::RangeSpinner(int x, int y, int& value, int minimum, int maximum, int step) {
  for (int side = 0; side < 2; ++side) {
    const int bx = side == 0 ? x : x + 56;
    FillColorRect(bx, y, 14, 16, 0.137f, 0.102f, 0.102f, 0.9f);
    OutlineColorRect(bx, y, 14, 16, 0.867f, 0.655f, 0.235f, 0.8f);
    PartyText(side == 0 ? "<" : ">", bx, y + 2, 14, kPartyGold, kPartySearchAlignCentre);
    if (PartyPressedIn(bx, y, 14, 16)) value = side == 0 ? std::max(value - step, minimum) : std::min(value + step, maximum);
  }
  FillColorRect(x + 15, y, 40, 16, 0.082f, 0.055f, 0.055f, 0.9f);
  PartyText(std::to_string(value), x + 15, y + 2, 40, kPartyLight, kPartySearchAlignCentre);
}

// The close box differs in place and size between the two looks, so each branch tests its own.
// Either may hide the window while Render is still running.
void CNewUIPartySearch::RenderFrame(bool atlas) {
  if (atlas) {
    RenderWindowFrame(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                      static_cast<float>(height_), "Procurar Party", true);
    if (PartyPressedIn(x_ + width_ - 17, y_ + 3, 12, 12)) Hide();
    return;
  }
  FillColorRect(x_, y_, width_, height_, 0.08f, 0.06f, 0.06f, 0.95f);
  OutlineColorRect(x_, y_, width_, height_, 0.6f, 0.45f, 0.2f, 0.9f);
  PartyText("Procurar Party", x_, y_ + 12, width_, kPartyGold, kPartySearchAlignCentre);
  PartyText("X", x_ + width_ - 24, y_ + 8, 0, PartyRgb(179, 170, 152));
  if (PartyPressedIn(x_ + width_ - 24, y_ + 8, 18, 18)) Hide();
}

bool CNewUIPartySearch::Render() {
  if (!IsVisible()) return true;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  const bool atlas = UsesPartySearchAtlas();
  RenderFrame(atlas);
  // The close box may just have hidden the window; stopping here keeps the same press from
  // reaching the controls below. Blending is switched off on this exit as on the others.
  if (!IsVisible()) {
    draw.DisableAlphaBlend();
    return true;
  }
  // The prompt takes the place of the tabs instead of lying over them, so a press on it cannot
  // also hit a row or button behind it.
  if (promptOpen_) {
    RenderPrompt();
    draw.DisableAlphaBlend();
    return true;
  }
  // The 34 pixels are a margin of 14 on each side and a gap of 6. A window 334 wide gets tabs of
  // 150, at 14..164 and 170..320.
  const int tabWidth = (width_ - 34) / 2;
  if (FlatButton(x_ + 14, y_ + 32, tabWidth, 22, "Criar Party", createTab_)) createTab_ = true;
  // The first tab's press is already applied here, so only one tab is lit as chosen. Each press on
  // this tab asks for the list again, even when it is already open.
  if (FlatButton(x_ + 20 + tabWidth, y_ + 32, tabWidth, 22, "Procurar Party", !createTab_)) {
    createTab_ = false;
    network::SendPartySearchList();
  }
  if (createTab_)
    RenderCreateTab();
  else
    RenderSearchTab(atlas);
  draw.DisableAlphaBlend();
  return true;
}

// The output is overwritten on every call, so one variable can serve all rows if it is read before
// the next call. The enabled flag only changes the colours: a press on a greyed box is still
// reported, and the caller must ignore it.
void CNewUIPartySearch::RenderToggleRow(int a, int row, const char* label, bool on, bool enabled, bool classRow,
                                        bool& pressed) {
  const int barWidth = width_ - 68;
  FillColorRect(a, row, barWidth, 18, 0.137f, 0.102f, 0.102f, classRow ? (enabled ? 0.7f : 0.4f) : 0.8f);
  if (classRow)
    OutlineColorRect(a, row, barWidth, 18, 0.35f, 0.29f, 0.25f, 0.6f);
  else
    OutlineColorRect(a, row, barWidth, 18, 0.867f, 0.655f, 0.235f, 0.55f);
  const uint32_t colour = !classRow ? kPartyLight : enabled ? PartyRgb(225, 225, 225) : PartyRgb(120, 120, 120);
  PartyText(label, a, row + 3, barWidth, colour, kPartySearchAlignCentre);
  // The tick box stands 6 pixels to the right of the bar and is the only part that reacts; a press
  // on the label does nothing.
  const int bx = a + width_ - 62, by = row + 1;
  if (on)
    FillColorRect(bx, by, 16, 16, 0.08f, 0.34f, 0.25f, 0.9f);
  else
    FillColorRect(bx, by, 16, 16, 0.1f, 0.09f, 0.09f, 0.9f);
  OutlineColorRect(bx, by, 16, 16, 0.35f, 0.29f, 0.25f, 0.75f);
  if (on) PartyText("x", bx, by + 2, 16, PartyRgb(52, 211, 153), kPartySearchAlignCentre);
  pressed = PartyPressedIn(bx, by, 16, 16);
}

void CNewUIPartySearch::RenderCreateTab() {
  const int a = x_ + 22, b = y_ + 66;
  const PartySearchSettings& limits = GetPartySearchSettings();
  PartyText("Senha", a, b + 3, 0, kPartyLight);
  FillColorRect(a + 84, b, 190, 18, 0.082f, 0.055f, 0.055f, 0.95f);
  OutlineColorRect(a + 84, b, 190, 18, 0.35f, 0.29f, 0.25f, 0.8f);
  PartyText(PartyMasked(createPassword_), a + 90, b + 2, 0, kPartyLight);
  PartyText("Mín.", a + 88, b + 30, 70, kPartyGrey, kPartySearchAlignCentre);
  PartyText("Máx.", a + 184, b + 30, 70, kPartyGrey, kPartySearchAlignCentre);
  struct SpinRow {
    int dy;
    const char* label;
    int* low;
    int* high;
    int maximum, step;
  };
  // The rows hold pointers to the window's own members, so the spinners change the settings
  // directly. The upper limits come from the current search settings, and the lower limit is 0
  // throughout.
  const SpinRow rows[] = {{48, "Nível", &minLevel_, &maxLevel_, limits.maxLevel, 5},
                          {70, "Reset", &minReset_, &maxReset_, limits.maxReset, 1},
                          {92, "MR", &minMasterReset_, &maxMasterReset_, limits.maxMasterReset, 1}};
  for (const SpinRow& r : rows) {
    PartyText(r.label, a, b + r.dy + 2, 0, kPartyLight);
    RangeSpinner(a + 90, b + r.dy, *r.low, 0, r.maximum, r.step);
    RangeSpinner(a + 186, b + r.dy, *r.high, 0, r.maximum, r.step);
  }
  bool pressed = false;
  RenderToggleRow(a, b + 122, "Só Guild", guildOnly_ != 0, true, false, pressed);
  if (pressed) {
    guildOnly_ = guildOnly_ != 0 ? 0 : 1;
    // The two guild conditions exclude each other: switching one on clears the other, while both
    // may be off.
    if (guildOnly_ != 0) guildOrAlliance_ = 0;
  }
  RenderToggleRow(a, b + 144, "Guild ou Aliança", guildOrAlliance_ != 0, true, false, pressed);
  if (pressed) {
    guildOrAlliance_ = guildOrAlliance_ != 0 ? 0 : 1;
    if (guildOrAlliance_ != 0) guildOnly_ = 0;
  }
  RenderToggleRow(a, b + 166, "Só Classe", classOnly_ != 0, true, false, pressed);
  if (pressed) classOnly_ = classOnly_ != 0 ? 0 : 1;
  int row = b + 192;
  for (int j = 0; j < kPartySearchClasses; ++j, row += 22) {
    // Bit j of the mask is class j. A mask of 5 ticks the first and third class, and pressing the
    // third flips bit 2 and leaves 1.
    RenderToggleRow(a, row, kPartySearchClassNames[j], (classMask_ >> j & 1) != 0, classOnly_ != 0, true, pressed);
    // The boxes respond only while the class condition is on. Switching it off keeps the mask, so
    // the earlier choice returns when it is switched on again.
    if (pressed && classOnly_ != 0) classMask_ ^= 1 << j;
  }
  // After the loop row is one step past the last class; taking 22 off returns to that class, and
  // 30 more puts the button 12 pixels under its bar.
  if (FlatButton(a, row - 22 + 30, 120, 24, "Criar", false)) {
    network::PartySearchConditions c;
    // The members are ints and are narrowed to the field sizes of the request here. Seven class
    // bits fit the 8-bit mask.
    c.minLevel = static_cast<uint16_t>(minLevel_), c.maxLevel = static_cast<uint16_t>(maxLevel_);
    c.minReset = static_cast<uint16_t>(minReset_), c.maxReset = static_cast<uint16_t>(maxReset_);
    c.minMasterReset = static_cast<uint16_t>(minMasterReset_), c.maxMasterReset = static_cast<uint16_t>(maxMasterReset_);
    c.guildOnly = static_cast<uint8_t>(guildOnly_), c.guildOrAlliance = static_cast<uint8_t>(guildOrAlliance_);
    c.classOnly = static_cast<uint8_t>(classOnly_), c.classMask = static_cast<uint8_t>(classMask_);
    // The creation goes out before the list request, so that the list asked for can already hold
    // the new party.
    network::SendPartySearchCreate(createPassword_, c);
    createTab_ = false;
    network::SendPartySearchList();
  }
}

void CNewUIPartySearch::RenderSearchTab(bool atlas) {
  const int a = x_ + 14, b = y_ + 62, w = width_ - 28;
  if (FlatButton(a, b, 90, 20, "Atualizar", false)) network::SendPartySearchList();
  // The setting is tested before the button is called, so the button is neither drawn nor
  // pressable while following is not allowed.
  if (GetPartySearchSettings().followAllowed != 0 && FlatButton(a + 100, b, 90, 20, "Follow", false))
    network::SendPartyFollowAll();
  const int count = PartySearchCount();
  const auto& entries = GetPartySearchEntries();
  // The rest of the list or the rows that fit, whichever is less. If the list is now shorter than
  // the first row this is negative, and the loop below reads no entry.
  const int shown = std::min(count - firstRow_, VisibleRows(atlas));
  if (atlas) {
    PartyText("Membros", a, b + 28, 45, kPartyGold, kPartySearchAlignCentre);
    PartyText("Líder  /  Mapa", a + 51, b + 28, 0, kPartyGold);
    PartyText("Senha", a + w - 26, b + 28, 26, kPartyGold, kPartySearchAlignCentre);
  } else {
    FillColorRect(a, b + 26, w, 15, 0.42f, 0.31f, 0.1f, 0.8f);
    PartyText("Líder", a + 4, b + 28, 0, kPartyGold);
    PartyText("Mapa", a + 130, b + 28, 0, kPartyGold);
    PartyText("Memb", a + 190, b + 28, 0, kPartyGold);
    PartyText("Senha", a + 250, b + 28, 0, kPartyGold);
  }
  for (int i = 0; i < shown; ++i) {
    const int index = firstRow_ + i;
    const PartySearchEntry& e = entries[static_cast<size_t>(index)];
    const bool selected = index == selected_;
    char members[16], map[16];
    std::snprintf(members, sizeof(members), "%d/%d", e.members, e.maxMembers);
    if (atlas) {
      const int line = y_ + 112 + 26 * i;
      // The picture holds four row styles 86 pixels apart, chosen by full (1) and selected (2). A
      // full and selected party adds up to 3 and starts at 258.
      const float v = static_cast<float>((e.Full() ? 1 : 0) + (selected ? 2 : 0)) * 86.0f;
      const float ax = static_cast<float>(a), ay = static_cast<float>(line - 6);
      // The row is drawn in three pieces. The two ends keep their proportions at 24 high (160 * 24
      // / 84 is about 45.71, 94 * 24 / 84 about 26.86), and the middle stretches over whatever
      // width is left.
      RenderImageScaled(assets::BITMAP_PARTYSEARCH_UI, ax, ay, 45.714287f, 24, 0, v, 160, 84);
      RenderImageScaled(assets::BITMAP_PARTYSEARCH_UI, ax + 45.714287f, ay, static_cast<float>(w) - 45.714287f - 26.857143f, 24,
                        160, v, 506, 84);
      RenderImageScaled(assets::BITMAP_PARTYSEARCH_UI, ax + static_cast<float>(w) - 26.857143f, ay, 26.857143f, 24, 666, v, 94,
                        84);
      PartyText(members, a, line, 45, e.Full() ? PartyRgb(150, 150, 150) : PartyRgb(230, 235, 255),
                kPartySearchAlignCentre);
      PartyText(e.leaderName.data(), a + 51, line, 0, selected ? PartyRgb(255, 220, 120) : kPartyLight);
      std::snprintf(map, sizeof(map), "mapa %d", e.map);
      PartyText(map, a + 155, line, 0, kPartyGrey);
      PartyText(e.hasPassword != 0 ? "SIM" : "-", a + w - 26, line, 26,
                e.hasPassword != 0 ? PartyRgb(255, 210, 90) : PartyRgb(170, 175, 185), kPartySearchAlignCentre);
      // This row's colours were chosen before the press, so it lights up in the next frame, while
      // the details under the list follow at once.
      if (PartyPressedIn(a, line - 6, w, 24)) selected_ = index;
    } else {
      const int line = y_ + 110 + 18 * i;
      FillColorRect(a, line - 3, w, 17, selected ? 0.42f : 0.137f, selected ? 0.31f : 0.102f, selected ? 0.1f : 0.102f,
                    0.7f);
      PartyText(e.leaderName.data(), a + 4, line, 0, selected ? kPartyGold : kPartyLight);
      std::snprintf(map, sizeof(map), "%d", e.map);
      PartyText(map, a + 130, line, 0, kPartyGrey);
      PartyText(members, a + 190, line, 0, kPartyGrey);
      PartyText(e.hasPassword != 0 ? "SIM" : "-", a + 252, line, 0, e.hasPassword != 0 ? kPartyGold : kPartyGrey);
      // The test is 18 high although the bar is 17, matching the distance between rows so that no
      // press falls between two of them.
      if (PartyPressedIn(a, line - 3, w, 18)) selected_ = index;
    }
  }
  if (count == 0) PartyText("Nenhuma party. Use a aba Criar Party.", a + 4, y_ + 112, 0, kPartyGrey);
  // The selection is a position in the list, not a party, and a newer list may be shorter; this
  // keeps the lookup below within the entries.
  if (selected_ < 0 || selected_ >= count) return;
  const PartySearchEntry& e = entries[static_cast<size_t>(selected_)];
  char ranges[96];
  std::snprintf(ranges, sizeof(ranges), "Lv %d-%d  RS %d-%d  MR %d-%d", e.minLevel, e.maxLevel, e.minReset, e.maxReset,
                e.minMasterReset, e.maxMasterReset);
  PartyText(ranges, a + 4, y_ + height_ - 60, 0, kPartyGrey);
  if (FlatButton(x_ + width_ - 114, y_ + height_ - 44, 100, 24, "Entrar", false)) {
    if (e.hasPassword != 0) {
      promptOpen_ = true;
      // The prompt remembers the party's id rather than its row, so a list that changes while the
      // password is typed cannot redirect the join. The field is emptied to drop what an earlier
      // prompt left.
      joinPartyId_ = static_cast<int>(e.partyId);
      promptPassword_.clear();
    } else {
      network::SendPartySearchJoin(e.partyId, "");
    }
  }
}

void CNewUIPartySearch::RenderPrompt() {
  const int bx = x_ + (width_ - 240) / 2, by = y_ + (height_ - 96) / 2;
  FillColorRect(bx, by, 240, 96, 0.11f, 0.11f, 0.14f, 0.98f);
  OutlineColorRect(bx, by, 240, 96, 0.85f, 0.55f, 0.3f, 0.95f);
  PartyText("Senha da party:", bx, by + 12, 240, PartyRgb(255, 220, 170), kPartySearchAlignCentre);
  FillColorRect(bx + 30, by + 34, 180, 18, 0.08f, 0.08f, 0.1f, 0.95f);
  OutlineColorRect(bx + 30, by + 34, 180, 18, 0.5f, 0.5f, 0.55f, 0.8f);
  PartyText(PartyMasked(promptPassword_), bx + 36, by + 37, 0, kPartyLight);
  // The password is sent as typed, even when empty, and the prompt closes without waiting for an
  // answer.
  if (FlatButton(bx + 20, by + 68, 90, 22, "Entrar", false)) {
    network::SendPartySearchJoin(static_cast<uint32_t>(joinPartyId_), promptPassword_);
    promptOpen_ = false;
  }
  if (FlatButton(bx + 130, by + 68, 90, 22, "Cancelar", false)) promptOpen_ = false;
}

// True leaves the mouse to others and false keeps it for this window. A left button held over the
// window returns false but its press is not cleared, because Render still has to find it for the
// buttons.
bool CNewUIPartySearch::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  const bool atlas = GetHudLook() == 6;
  if (!createTab_ && !promptOpen_ && client::WheelSteps != 0 &&
      CheckMouseIn(static_cast<float>(x_ + 14), static_cast<float>(y_ + 88), static_cast<float>(width_ - 28), 288)) {
    // The last first row that still fills the view: 20 parties with 10 visible give 10. The floor
    // at 0 keeps the clamp's bounds in order when the list is shorter than the view.
    const int last = std::max(0, PartySearchCount() - VisibleRows(atlas));
    // Moves one row per call however many steps the wheel reports, down the list for a negative
    // count; the steps are then used up.
    firstRow_ = std::clamp(firstRow_ + (client::WheelSteps < 1 ? 1 : -1), 0, last);
    client::WheelSteps = 0;
  }
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                    static_cast<float>(height_)))
    return true;
  if (client::RightButtonPressed != 0) {
    client::RightButtonPressed = 0;
    return false;
  }
  return client::LeftButtonDown == 0;
}

// Works on key codes, which for digits and letters equal their ASCII characters, so letters arrive
// as capitals. Returns true for any key it handles, even if a full or empty text stays unchanged,
// so that the key is still withheld from the hot keys.
bool CNewUIPartySearch::TypeInto(std::string& text) {
  bool typed = false;
  if (IsKeyPress(static_cast<int>(client::platform::VK_BACK))) {
    if (!text.empty()) text.pop_back();
    typed = true;
  }
  for (int key = '0'; key <= '9'; ++key)
    if (IsKeyPress(key)) {
      if (text.size() < kPartySearchPasswordChars) text.push_back(static_cast<char>(key));
      typed = true;
    }
  for (int key = 'A'; key <= 'Z'; ++key)
    if (IsKeyPress(key)) {
      if (text.size() < kPartySearchPasswordChars) text.push_back(static_cast<char>(key));
      typed = true;
    }
  return typed;
}

bool CNewUIPartySearch::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  // Escape closes one layer at a time: the prompt first, and the window on the next press.
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    if (promptOpen_)
      promptOpen_ = false;
    else
      Hide();
    return false;
  }
  // A password being typed keeps its keys: none of them reaches the hot keys.
  if (promptOpen_) return !TypeInto(promptPassword_);
  // The creation tab has no focus to set: while it is open, every digit, letter and backspace goes
  // to its password.
  if (createTab_) return !TypeInto(createPassword_);
  return true;
}

// Only stores how to build the window; the system runs the maker later. The result of Create is
// reported through the flag, and the object is handed over in either case.
void RegisterPartySearchWindow() {
  SetWindowMaker(kPartySearchWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIPartySearch>();
    created = window->Create(manager, 120, 70);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::party
