/*
 * Draws the quest window and turns mouse and key input into quest actions. Both UpdateMouseEvent
 * and Render rebuild the visible rows from the shared QuestSystemState, so scrolling, folding and
 * filtering change only that state and show at the next draw. Positions are written as
 * window-relative numbers in the drawing code and again in the mouse code, and the two must be
 * changed together. Reward items are collected while the detail lines are drawn and rendered as 3D
 * models at the end, over their frames.
 */
#include "ui/quest/NewUIQuestSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/TopBar.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/quest/QuestDetailLayout.h"
#include "ui/quest/QuestTexts.h"

namespace qx::ui::quest {

namespace {

constexpr int kQuestBookClickSound = 25;

// Indexes into kQuestSprites, so the order must match that table. A name ending in 0 starts a run
// whose variants follow it: kSpriteButton0 is 10, the plain button, and 11 is its lit form. The
// next name skips the run by adding its length.
enum QuestSprite {
  kSpriteWindow,
  kSpriteDetailPane0,
  kSpriteSectionBar = kSpriteDetailPane0 + 5,
  kSpriteRowSelect,
  kSpriteObjectiveRow0,
  kSpriteButton0 = kSpriteObjectiveRow0 + 2,
  kSpriteItemFrame = kSpriteButton0 + 2,
  kSpriteIconFrame,
  kSpriteBadge,
  kSpriteRewardRow,
  kSpritePin0,
  kSpriteWorldArrow0 = kSpritePin0 + 2,
  kSpriteFilterBox0 = kSpriteWorldArrow0 + 2,
  kSpriteCloseX0 = kSpriteFilterBox0 + 2,
  kSpriteBulletHeader = kSpriteCloseX0 + 2,
  kSpriteBulletReward,
  kSpriteRewardIcon,
  kSpriteExpIcon,
  kSpriteZenIcon,
  kSpriteScrollUp,
  kSpriteScrollThumb,
  kSpriteScrollDown,
  kSpriteCount,
};

struct QuestSpriteRect {
  float u, v, uw, vh;  // texels
  float w, h;          // drawn size
};

// One row for each QuestSprite, in enum order. A row left out would not fail to compile: the later
// sprites would shift and the last would become all zeros. Texel size and drawn size are separate,
// so a detail pane of 566 x 579 texels is drawn at 355 x 328.
constexpr QuestSpriteRect kQuestSprites[kSpriteCount] = {
    {0, 0, 1072, 685, 670, 428},
    {0, 690, 566, 579, 355, 328},
    {568, 690, 566, 579, 355, 328},
    {1136, 690, 566, 579, 355, 328},
    {0, 1275, 566, 579, 355, 328},
    {568, 1275, 566, 579, 355, 328},
    {1076, 0, 518, 19, 320, 14},
    {1596, 21, 338, 22, 228, 14},
    {1076, 45, 435, 16, 274, 12},
    {1513, 45, 435, 16, 274, 12},
    {1513, 63, 173, 35, 108, 20},
    {1863, 63, 173, 35, 108, 20},
    {1780, 137, 118, 116, 21, 21},
    {1900, 137, 117, 116, 21, 21},
    {1426, 100, 147, 26, 52, 13},
    {1076, 21, 518, 19, 274, 23},
    {1328, 274, 16, 18, 10, 11},
    {1346, 274, 16, 18, 10, 11},
    {1472, 274, 19, 19, 11, 11},
    {1493, 274, 19, 19, 11, 11},
    {1556, 274, 22, 22, 13, 13},
    {1580, 274, 22, 22, 13, 13},
    {1628, 274, 22, 22, 14, 14},
    {1652, 274, 22, 22, 14, 14},
    {1739, 274, 14, 16, 9, 11},
    {1739, 274, 14, 16, 11, 14},
    {1755, 274, 39, 41, 14, 14},
    {1796, 274, 20, 14, 16, 11},
    {1818, 274, 14, 14, 12, 12},
    {1834, 274, 16, 16, 10, 10},
    {1870, 274, 16, 38, 10, 24},
    {1906, 274, 16, 16, 10, 10},
};

// Red sits in the low byte and alpha is full: (255, 214, 120) gives 0xFF78D6FF. The channels are
// not masked, so a value above 255 would spill into the next one; the pulsing colours below are
// chosen to end at 255 or less.
constexpr uint32_t QuestRgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}

std::string QuestWindowLang(const char* portuguese, const char* english, const char* spanish) {
  return client::SelectLanguageText(portuguese, english, spanish);
}

// Takes screen positions, so callers add x_ and y_ themselves, unlike Sprite, which adds them. The
// font is selected first because the text call has no font argument.
void QuestWindowText(const std::string& text, int x, int y, int w, int h, uint32_t colour, int font, int align) {
  KitText().SetFont(font);
  RenderTextWithColors(text.c_str(), x, y, w, h, colour, 0, align);
}

// Also takes screen positions. It leaves its own colour set in the draw layer, which is why
// callers go back to white before drawing sprites or text.
void QuestFill(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
}

// The points quests' glow: one cycle every 1.4 seconds.
float QuestPulse() {
  // The factor is two pi divided by 1400, so the sine closes exactly where the remainder wraps and
  // the glow does not jump. At 350 ms the result is 1, at 1050 ms it is 0.
  const uint32_t t = client::GetClientTickCount();
  return 0.5f + 0.5f * std::sin(static_cast<float>(t % 1400) * 0.0044879895f);
}

bool IsPointsQuest(int32_t questId) {
  const std::set<int32_t>& points = GetQuestSystemState().pointsQuests;
  return points.count(questId) != 0;
}

bool IsWorldCollapsed(uint16_t world) {
  const std::vector<uint16_t>& collapsed = GetQuestSystemState().collapsedWorlds;
  return std::find(collapsed.begin(), collapsed.end(), world) != collapsed.end();
}

// The name may fill all 48 bytes with no terminator, so its length is bounded by the array.
std::string QuestName(const std::array<char, 48>& name) { return std::string(name.data(), strnlen(name.data(), name.size())); }

// A list shorter than the view gives a negative max, which is treated as 0: with 5 rows too few,
// any value becomes 0.
int ClampQuestScroll(int value, int max) { return std::max(0, std::min(value, std::max(0, max))); }

// Decides how the action button looks. The press handler in UpdateMouseEvent spells out the same
// conditions, so a change to one needs the same change in the other.
bool QuestActionEnabled(const QuestDetail& detail) {
  switch (detail.state) {
    case kQuestNew: return detail.canAccept != 0;
    case kQuestActive: return true;
    // A finished quest that must be handed in at an NPC is enabled only while the hero is at that
    // NPC.
    case kQuestReady: return detail.turnInAtNpc == 0 || detail.atQuestNpc != 0;
    default: return false;
  }
}

}  // namespace

// Null when there is no window system, when the window is not made yet, or when the object under
// this id has another type.
CNewUIQuestSystem* GetQuestSystemWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIQuestSystem*>(system->GetWindow(kQuestSystemWindowId)) : nullptr;
}

CNewUIQuestSystem::~CNewUIQuestSystem() {
  // The manager was given a raw pointer in Create, so the window must take itself out before it is
  // gone.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIQuestSystem::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kQuestSystemWindowId, this);
  UpdatePosition();
  Show(false);
  return true;
}

void CNewUIQuestSystem::UpdatePosition() {
  // The main frame's height at the HUD's scale of 1.
  const float x = client::GetScreenWidth() * 0.5f - 335.0f;
  // Half of the 670 x 428 window is taken from the centre of the screen, with 184 units kept free
  // at the bottom. At 1280 x 720 this gives x = 640 - 335 = 305 and y = 268 - 214 = 54, before the
  // top bar is considered.
  const float y = (client::GetScreenHeight() - (180.0f + 4.0f)) * 0.5f - 214.0f;
  x_ = std::max(0, static_cast<int>(x));
  // Under the top bar, which the window reaching the screen's top would cover.
  y_ = hud::TopBelowTopBar(std::max(0, static_cast<int>(y)));
}

void CNewUIQuestSystem::OpeningProcess() {
  RecordWindowStep(kQuestSystemWindowId, true);
  // Window pixels, for a person (or a run) reading the log.
  ClientLogWrite("[QUEST] quest window opens at %d,%d\r\n", x_, y_);
}

// Hit test in window-relative units, the same numbers that Sprite takes.
bool CNewUIQuestSystem::In(int x, int y, int w, int h) const {
  return CheckMouseIn(static_cast<float>(x_ + x), static_cast<float>(y_ + y), static_cast<float>(w),
                      static_cast<float>(h));
}

void CNewUIQuestSystem::Sprite(int sprite, float x, float y, float alpha) {
  const QuestSpriteRect& s = kQuestSprites[sprite];
  RenderImageScaledAlpha(kQuestSystemTexture, static_cast<float>(x_) + x, static_cast<float>(y_) + y, s.w, s.h, s.u,
                         s.v, s.uw, s.vh, alpha);
}

// The subtraction is unsigned, so it stays right when the tick counter wraps. actionSent_ keeps
// the first action from being measured against a tick that no action set.
bool CNewUIQuestSystem::Throttled() const {
  return actionSent_ && client::GetClientTickCount() - lastActionTick_ < kQuestActionPacingMs;
}

void CNewUIQuestSystem::MarkThrottled() {
  lastActionTick_ = client::GetClientTickCount();
  actionSent_ = true;
}

// The shared way out for Escape, the X and the Close button. The NPC is left before the window
// hides, and npcMode is cleared so that a second close does not send the leave again.
void CNewUIQuestSystem::CloseQuestWindow() {
  QuestSystemState& state = GetQuestSystemState();
  if (state.npcMode != 0) {
    SendQuestAction(kQuestActionLeaveNpc, 0);
    state.npcMode = 0;
  }
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kQuestSystemWindowId);
  audio::PlaySoundEffect(kQuestBookClickSound);
  ClientLogWrite("[QUEST] quest window closed\r\n");
}

bool CNewUIQuestSystem::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (!IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  CloseQuestWindow();
  // False marks the key as handled here; an invisible window or another key gives true.
  return false;
}

// The first test that matches handles the event and returns false; true comes back when the window
// is hidden or the pointer is outside it and nothing matched. The order matters: a running drag
// comes before new presses, and the catch-all for the whole window comes last.
bool CNewUIQuestSystem::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  QuestSystemState& state = GetQuestSystemState();
  const bool press = IsKeyPress(kKeyLeftButton);
  if (press && In(638, 12, 14, 14)) {
    CloseQuestWindow();
    return false;
  }
  std::vector<QuestListRow> rows;
  BuildQuestListRows(rows);
  // Largest first row of the list; zero or negative when all rows fit, and the scroll bar tests
  // below rely on that.
  const int listMax = static_cast<int>(rows.size()) - kQuestListVisibleRows;
  const int detailLines = static_cast<int>(state.detailLines.size());
  const int detailMax = detailLines - kQuestDetailVisibleLines;
  // One wheel event moves one row whatever its number of steps. The steps are then cleared so that
  // they do not scroll anything else.
  if (client::WheelSteps != 0 && In(16, 57, 278, 255)) {
    state.listScroll = ClampQuestScroll(state.listScroll + (client::WheelSteps > 0 ? -1 : 1), listMax);
    client::WheelSteps = 0;
    return false;
  }
  // 1 is the list's thumb, 2 the detail's. While the button is held the drag keeps the mouse even
  // outside the bar, and on release the event goes on to the tests below.
  if (state.scrollDrag != 0) {
    if (client::LeftButtonDown != 0) {
      const bool list = state.scrollDrag == 1;
      const int range = list ? listMax : detailMax;
      // The thumb is 24 high, so 79 and 137 are the track tops 67 and 125 plus half a thumb, and
      // 211 and 203 are the track heights 235 and 227 less a whole one. The thumb's middle thus
      // follows the pointer: 105.5 units below the list's start gives 0.5, and with a range of 20
      // that is row 10.
      const float ratio = (client::PointerY - static_cast<float>(y_ + (list ? 79 : 137))) / (list ? 211.0f : 203.0f);
      if (range > 0) {
        const int scroll = static_cast<int>(std::lround(std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(range)));
        (list ? state.listScroll : state.detailScroll) = scroll;
      }
      return false;
    }
    state.scrollDrag = 0;
  }
  if (press && listMax > 0 && In(284, 67, 10, 235)) {
    // The press only starts the drag; the position is taken by the branch above at the next event.
    state.scrollDrag = 1;
    return false;
  }
  // With at least one line more than fits, detailMax is 1 or higher, so the arrows and the track
  // have somewhere to go.
  if (press && state.detailValid != 0 && detailLines >= kQuestDetailVisibleLines + 1) {
    if (In(643, 125, 10, 227)) {
      state.scrollDrag = 2;
      return false;
    }
    if (In(643, 115, 10, 10)) {
      if (state.detailScroll > 0) --state.detailScroll;
      return false;
    }
    if (In(643, 352, 10, 10)) {
      if (state.detailScroll < detailMax) ++state.detailScroll;
      return false;
    }
  }
  if (press && listMax >= 1) {
    if (In(284, 57, 10, 10)) {
      if (state.listScroll > 0) --state.listScroll;
      return false;
    }
    if (In(284, 302, 10, 10)) {
      if (state.listScroll < listMax) ++state.listScroll;
      return false;
    }
  }
  if (press) {
    for (int i = 0; i < kQuestListVisibleRows && state.listScroll + i < static_cast<int>(rows.size()); ++i) {
      const int r = 57 + 15 * i;
      if (!In(16, r, 264, 15)) continue;
      const QuestListRow& row = rows[static_cast<size_t>(state.listScroll + i)];
      // A negative index marks a world heading, which has no quest behind it, so it must be
      // handled before the index is used. A press folds or unfolds the world; if the list gets
      // shorter, RenderQuestList pulls the scroll back.
      if (row.questIndex < 0) {
        std::vector<uint16_t>& collapsed = state.collapsedWorlds;
        const auto at = std::find(collapsed.begin(), collapsed.end(), row.world);
        if (at != collapsed.end())
          collapsed.erase(at);
        else
          collapsed.push_back(row.world);
        audio::PlaySoundEffect(kQuestBookClickSound);
        return false;
      }
      const QuestEntry& quest = state.quests[static_cast<size_t>(row.questIndex)];
      // The pin lies inside the row's own area, so it is tested before selection; otherwise
      // pinning would also select the quest. Only active and finished quests have a pin, as in the
      // drawing.
      if ((quest.state == kQuestActive || quest.state == kQuestReady) && In(264, r, 14, 15)) {
        if (!Throttled()) {
          SendQuestAction(kQuestActionPin, quest.questId);
          MarkThrottled();
          audio::PlaySoundEffect(kQuestBookClickSound);
        }
        // A press that comes too soon is still swallowed, so it does not fall through to selecting
        // the row.
        return false;
      }
      // Pressing the quest already shown sends nothing, unless its detail is not there, in which
      // case it is asked for again. The detail scroll goes back to the top because the next quest
      // may have fewer lines.
      if (quest.questId != state.selectedQuest || state.detailValid == 0) {
        state.selectedQuest = quest.questId;
        state.detailScroll = 0;
        SendQuestAction(kQuestActionSelect, quest.questId);
        audio::PlaySoundEffect(kQuestBookClickSound);
      }
      return false;
    }
    for (int c = 0; c < kQuestCategories; ++c) {
      // Three boxes to a column: c = 4 is column 1, row 1, at x = 129 and y = 351.
      // RenderQuestFilters uses the same formula.
      if (!In(20 + 109 * (c / 3), 333 + 18 * (c % 3), 103, 14)) continue;
      state.categoryFilter[static_cast<size_t>(c)] = state.categoryFilter[static_cast<size_t>(c)] != 0 ? 0 : 1;
      // The filter changes the number of rows, so the old scroll position no longer points at the
      // same quest.
      state.listScroll = 0;
      audio::PlaySoundEffect(kQuestBookClickSound);
      return false;
    }
  }
  if (state.detailValid != 0) {
    if (client::WheelSteps != 0 && In(302, 49, 355, 328)) {
      state.detailScroll = ClampQuestScroll(state.detailScroll + (client::WheelSteps > 0 ? -1 : 1), detailMax);
      client::WheelSteps = 0;
      return false;
    }
    // Works on the quest in state.detail, the one on screen, and not on selectedQuest, which may
    // already name another.
    if (press && In(316, 386, 108, 20)) {
      const QuestDetail& detail = state.detail;
      uint8_t action = 0;
      if (detail.state == kQuestNew && detail.canAccept != 0)
        action = kQuestActionAccept;
      else if (detail.state == kQuestReady && (detail.turnInAtNpc == 0 || detail.atQuestNpc != 0))
        action = kQuestActionComplete;
      else if (detail.state == kQuestActive)
        action = kQuestActionAbandon;
      // Zero means the state offers no action: a completed quest, one that cannot be accepted, or
      // one to be handed in elsewhere. The press is swallowed all the same.
      if (action != 0 && !Throttled()) {
        SendQuestAction(action, detail.questId);
        MarkThrottled();
        audio::PlaySoundEffect(kQuestBookClickSound);
      }
      return false;
    }
  }
  if (press && In(535, 386, 108, 20)) {
    CloseQuestWindow();
    return false;
  }
  // Whatever no control used stops at the window. The right button and the wheel are shared input
  // state, so they are cleared here to keep them from acting on what lies behind.
  if (In(0, 0, kQuestWindowWidth, kQuestWindowHeight)) {
    client::RightButtonPressed = 0;
    client::WheelSteps = 0;
    return false;
  }
  return true;
}

bool CNewUIQuestSystem::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  const auto atlasLoaded = [] {
    const assets::BitmapEntry* atlas = assets::CGlobalBitmap::GetInstance().FindTexture(kQuestSystemTexture);
    return atlas != nullptr && atlas->ImageWidth > 0;
  };
  // Tried once for this window, so a missing picture does not cause a load on every frame; the
  // plain panel frame is drawn in its place.
  if (!atlasTried_) {
    atlasTried_ = true;
    if (!atlasLoaded())
      assets::LoadBitmap(kQuestSystemAtlas, kQuestSystemTexture, kKitFilterLinear, kKitWrapClampToEdge, true);
  }
  if (atlasLoaded())
    Sprite(kSpriteWindow, 0, 0);
  else
    RenderPanelFrameEx(x_, y_, kQuestWindowWidth, kQuestWindowHeight, 0);
  QuestWindowText(QuestWindowLang("Sistema de Quests", "Quest System", "Sistema de Misiones"), x_, y_ + 15,
                  kQuestWindowWidth, 20, QuestRgb(235, 235, 235), kKitFontBold, 3);
  Sprite(In(638, 12, 14, 14) ? kSpriteCloseX0 + 1 : kSpriteCloseX0, 638, 12);
  RenderQuestList();
  RenderQuestFilters();
  RenderQuestDetail();
  // Must follow RenderQuestDetail, which fills the model list for this frame.
  RenderQuestRewardItems();
  // Puts back alpha test, white and no blending, since the fills and the item models drawn above
  // may have left other settings.
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  draw.DisableAlphaBlend();
  return true;
}

void CNewUIQuestSystem::RenderQuestList() {
  QuestSystemState& state = GetQuestSystemState();
  std::vector<QuestListRow> rows;
  BuildQuestListRows(rows);
  const int maxScroll = static_cast<int>(rows.size()) - kQuestListVisibleRows;
  // Folding, filtering or a new quest list can leave the scroll past the end. With fewer rows than
  // the view maxScroll is negative and the scroll becomes 0.
  if (state.listScroll > maxScroll) state.listScroll = std::max(0, maxScroll);
  if (rows.empty()) {
    // No rows has two causes that the player should be able to tell apart: the filters hide
    // everything, or there are no quests at all.
    const std::string hint =
        !state.quests.empty()
            ? QuestWindowLang("Nenhuma quest neste filtro.", "No quests in this filter.", "No hay misiones en este filtro.")
            : QuestWindowLang("Nenhuma quest disponível agora.", "No quests available right now.",
                              "No hay misiones disponibles ahora.");
    QuestWindowText(hint, x_ + 16, y_ + 167, 264, 0, QuestRgb(170, 170, 170), kKitFontNormal, 3);
    return;
  }
  const float pulse = QuestPulse();
  for (int i = 0; i < kQuestListVisibleRows && state.listScroll + i < static_cast<int>(rows.size()); ++i) {
    const QuestListRow& row = rows[static_cast<size_t>(state.listScroll + i)];
    const int r = 57 + 15 * i;
    const bool hovered = In(16, r, 264, 15);
    if (row.questIndex < 0) {
      // The first arrow is for a folded world, the second for an open one.
      Sprite(IsWorldCollapsed(row.world) ? kSpriteWorldArrow0 : kSpriteWorldArrow0 + 1, 18, static_cast<float>(r + 2));
      QuestWindowText(GetQuestWorldName(row.world), x_ + 36, y_ + r + 2, 0, 0,
                      hovered ? QuestRgb(255, 236, 170) : QuestRgb(245, 214, 120), kKitFontBold, 1);
      continue;
    }
    const QuestEntry& quest = state.quests[static_cast<size_t>(row.questIndex)];
    const bool selected = quest.questId == state.selectedQuest;
    // The selected row gets the full bar and a hovered one a faint bar; when both hold, selected
    // wins.
    if (selected || hovered) Sprite(kSpriteRowSelect, 34, static_cast<float>(r), selected ? 1.0f : 0.4f);
    const std::string name = QuestName(quest.name);
    if (IsPointsQuest(quest.questId)) {
      // The glow is a fill, a thin line above and below, and a solid edge on the left. The fill's
      // alpha runs from 0.08 to 0.22 with the pulse, the lines' from 0.25 to 0.6, while the edge
      // stays at 0.9.
      QuestFill(static_cast<float>(x_ + 34), static_cast<float>(y_ + r), 228, 14, 1.0f, 0.72f, 0.18f,
                0.08f + 0.14f * pulse);
      QuestFill(static_cast<float>(x_ + 34), static_cast<float>(y_ + r + 1), 228, 1, 1.0f, 0.85f, 0.35f,
                0.25f + 0.35f * pulse);
      QuestFill(static_cast<float>(x_ + 34), static_cast<float>(y_ + r + 13), 228, 1, 1.0f, 0.85f, 0.35f,
                0.25f + 0.35f * pulse);
      QuestFill(static_cast<float>(x_ + 34), static_cast<float>(y_ + r), 2, 14, 1.0f, 0.8f, 0.25f, 0.9f);
      KitDraw().SetColor(1, 1, 1, 1);
      // The pulse peaks at 1, so the text goes from (230, 180, 50) to (255, 220, 110) and no
      // channel passes 255.
      QuestWindowText(GetQuestPointsTag() + " " + name, x_ + 40, y_ + r + 2, 0, 0,
                      QuestRgb(230 + static_cast<int>(25 * pulse), 180 + static_cast<int>(40 * pulse),
                               50 + static_cast<int>(60 * pulse)),
                      kKitFontBold, 1);
    } else {
      const QuestColour c = GetQuestCategoryColor(quest.category);
      QuestWindowText(GetQuestTag(quest.category, quest.repeatKind) + " " + name, x_ + 38, y_ + r + 2, 0, 0,
                      QuestRgb(c.red, c.green, c.blue), selected ? kKitFontBold : kKitFontNormal, 1);
    }
    // A finished quest shows both a badge and a pin. The badge ends at 206 + 52 = 258, before the
    // pin's area begins at 264.
    if (quest.state == kQuestReady || quest.state == kQuestNew) {
      Sprite(kSpriteBadge, 206, static_cast<float>(r + 1));
      QuestWindowText(GetQuestStateBadge(quest.state), x_ + 206, y_ + r + 3, 52, 0,
                      quest.state == kQuestReady ? QuestRgb(114, 229, 102) : QuestRgb(255, 204, 76), kKitFontBold, 3);
    }
    if (quest.state == kQuestActive || quest.state == kQuestReady) {
      const bool pinHovered = In(264, r, 14, 15);
      Sprite(quest.pinned != 0 ? kSpritePin0 + 1 : kSpritePin0, 266, static_cast<float>(r + 2),
             quest.pinned != 0 || pinHovered ? 1.0f : 0.6f);
      if (pinHovered) {
        const std::string tip = quest.pinned != 0
                                    ? QuestWindowLang("Soltar da tela", "Unpin from screen", "Quitar de la pantalla")
                                    : QuestWindowLang("Fixar na tela", "Pin to screen", "Fijar en pantalla");
        RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, tip.c_str());
      }
    }
  }
  // At least one hidden row also means the thumb's division below is not by zero. With 20 hidden
  // rows and scroll 5 the thumb stands at 67 + 5 / 20 * 211 = 119.75.
  if (maxScroll >= 1) {
    QuestFill(static_cast<float>(x_ + 287), static_cast<float>(y_ + 67), 4, 235, 0, 0, 0, 0.6f);
    KitDraw().SetColor(1, 1, 1, 1);
    Sprite(kSpriteScrollUp, 284, 57);
    Sprite(kSpriteScrollDown, 284, 302);
    Sprite(kSpriteScrollThumb, 284,
           67.0f + static_cast<float>(state.listScroll) / static_cast<float>(maxScroll) * 211.0f);
  }
}

void CNewUIQuestSystem::RenderQuestFilters() {
  const QuestSystemState& state = GetQuestSystemState();
  for (int c = 0; c < kQuestCategories; ++c) {
    const int bx = 20 + 109 * (c / 3), by = 333 + 18 * (c % 3);
    const bool shown = state.categoryFilter[static_cast<size_t>(c)] == 1;
    Sprite(shown ? kSpriteFilterBox0 + 1 : kSpriteFilterBox0, static_cast<float>(bx), static_cast<float>(by));
    const bool hovered = In(bx, by, 103, 14);
    const QuestColour colour = GetQuestCategoryColor(c);
    // A hidden category keeps its colour but darker: a channel of 200 becomes 110.
    const float factor = shown ? 1.0f : 0.55f;
    QuestWindowText(GetQuestCategoryName(c), x_ + bx + 18, y_ + by + 1, 0, 0,
                    QuestRgb(static_cast<int>(colour.red * factor), static_cast<int>(colour.green * factor),
                             static_cast<int>(colour.blue * factor)),
                    hovered ? kKitFontBold : kKitFontNormal, 1);
  }
  char counter[96];
  // Each translation must keep two %d, active first and maximum second, because the arguments are
  // the same for all. The string made by QuestWindowLang lives until the call ends, so its c_str()
  // is still valid here, and a longer text is cut at the buffer.
  std::snprintf(counter, sizeof counter,
                QuestWindowLang("Quests: %d / %d", "Quest Count: %d / %d", "Misiones: %d / %d").c_str(),
                state.activeQuests, state.maxQuests);
  QuestWindowText(counter, x_ + 24, y_ + 397, 268, 0, QuestRgb(225, 225, 225), kKitFontNormal, 4);
  if (state.npcMode != 0)
    QuestWindowText(QuestWindowLang("Quests deste NPC", "This NPC's quests", "Misiones de este NPC"), x_ + 24, y_ + 397,
                    0, 0, QuestRgb(255, 214, 120), kKitFontBold, 1);
}

void CNewUIQuestSystem::RenderQuestDetail() {
  // Emptied before any early return, so items of a quest no longer shown are not drawn again.
  rewardModels_.clear();
  QuestSystemState& state = GetQuestSystemState();
  // There are five panes, so a category above 4, or no detail at all, falls back to the first. The
  // same number later picks the category's name and colour in the subtitle.
  const int k = state.detailValid != 0 && state.detail.category <= 4 ? state.detail.category : 0;
  Sprite(kSpriteDetailPane0 + k, 302, 49);
  // The Close button is drawn before the early return below, so it is there without a chosen quest
  // too.
  Sprite(In(535, 386, 108, 20) ? kSpriteButton0 + 1 : kSpriteButton0, 535, 386);
  QuestWindowText(QuestWindowLang("Fechar", "Close", "Cerrar"), x_ + 535, y_ + 391, 108, 0, QuestRgb(255, 255, 255),
                  kKitFontBold, 3);
  if (state.detailValid == 0) {
    if (!state.quests.empty())
      QuestWindowText(
          QuestWindowLang("Escolha uma quest na lista.", "Choose a quest from the list.", "Elige una misión de la lista."),
          x_ + 302, y_ + 219, 355, 0, QuestRgb(170, 170, 170), kKitFontNormal, 3);
    return;
  }
  // The lines are rebuilt when the detail is marked as changed, not on each frame; the scroll
  // limits in UpdateMouseEvent count these same lines.
  if (state.detailDirty != 0) {
    BuildQuestDetailLines();
    ClientLogWrite("[QUEST] quest window shows quest %d in %d lines\r\n", state.detail.questId,
                   static_cast<int>(state.detailLines.size()));
  }
  const QuestDetail& detail = state.detail;
  const bool points = IsPointsQuest(detail.questId);
  const std::string name = QuestName(detail.name);
  if (points) {
    const float pulse = QuestPulse();
    QuestFill(static_cast<float>(x_ + 322), static_cast<float>(y_ + 57), 315, 26, 1.0f, 0.72f, 0.18f,
              0.1f + 0.16f * pulse);
    KitDraw().SetColor(1, 1, 1, 1);
    QuestWindowText(name, x_ + 302, y_ + 59, 355, 22,
                    QuestRgb(235 + static_cast<int>(20 * pulse), 190 + static_cast<int>(35 * pulse),
                             70 + static_cast<int>(60 * pulse)),
                    kKitFontBig, 3);
  } else {
    QuestWindowText(name, x_ + 302, y_ + 59, 355, 22, QuestRgb(90, 215, 120), kKitFontBig, 3);
  }
  // The repeat kind is taken from the quest's entry in the list. It stays 0 when the quest is not
  // in the list or its kind is above 4.
  int repeatKind = 0;
  for (const QuestEntry& quest : state.quests)
    if (quest.questId == detail.questId) {
      repeatKind = quest.repeatKind <= 4 ? quest.repeatKind : 0;
      break;
    }
  const QuestColour kc = GetQuestCategoryColor(k);
  const std::string subtitle = GetQuestCategoryShortName(k) + "  ·  " + GetQuestWorldName(detail.world) + "  ·  " +
                               GetQuestRepeatLabel(repeatKind, points);
  QuestWindowText(subtitle, x_ + 302, y_ + 82, 355, 0, QuestRgb(kc.red, kc.green, kc.blue), kKitFontNormal, 3);

  const int lines = static_cast<int>(state.detailLines.size());
  for (int i = 0; i < kQuestDetailVisibleLines && state.detailScroll + i < lines; ++i)
    RenderDetailLine(state.detailLines[static_cast<size_t>(state.detailScroll + i)], 318, 120 + 13 * i);
  if (lines > kQuestDetailVisibleLines) {
    // Positive inside this branch, so the thumb's division is by 1 or more.
    const int maxScroll = lines - kQuestDetailVisibleLines;
    QuestFill(static_cast<float>(x_ + 646), static_cast<float>(y_ + 125), 4, 227, 0, 0, 0, 0.6f);
    KitDraw().SetColor(1, 1, 1, 1);
    Sprite(kSpriteScrollUp, 643, 115);
    Sprite(kSpriteScrollDown, 643, 352);
    Sprite(kSpriteScrollThumb, 643,
           125.0f + static_cast<float>(state.detailScroll) / static_cast<float>(maxScroll) * 203.0f);
  }
  RenderActionArea();
}

// Draws one prepared line by its kind: 0 plain text, 1 a section heading, 2 an objective, 3 a
// reward. x and y are window-relative: sprites take them as they are, while text needs x_ and y_
// added.
void CNewUIQuestSystem::RenderDetailLine(const QuestDetailLine& line, int x, int y) {
  const QuestSystemState& state = GetQuestSystemState();
  const uint32_t colour = QuestRgb(line.red, line.green, line.blue);
  switch (line.kind) {
    case 0:
      QuestWindowText(line.text, x_ + x, y_ + y - 5, 0, 0, colour, line.bold != 0 ? kKitFontBold : kKitFontNormal, 1);
      return;
    case 1:
      Sprite(kSpriteSectionBar, static_cast<float>(x - 8), static_cast<float>(y - 6));
      Sprite(kSpriteBulletHeader, static_cast<float>(x - 4), static_cast<float>(y - 5));
      QuestWindowText(line.text, x_ + x + 9, y_ + y - 4, 0, 0, colour, kKitFontBold, 1);
      return;
    case 2: {
      // The line holds only an index into the objectives, so one that does not fit the current
      // list draws nothing; rewards are guarded the same way.
      if (line.index < 0 || line.index >= static_cast<int>(state.objectives.size())) return;
      const QuestObjective& o = state.objectives[static_cast<size_t>(line.index)];
      // A quest not yet accepted never shows an objective as finished, even when the counts would
      // allow it.
      const bool finished = state.detail.state != kQuestNew && o.current >= o.required;
      Sprite(kSpriteObjectiveRow0 + line.index % 2, static_cast<float>(x + 6), static_cast<float>(y - 5));
      QuestWindowText(line.text, x_ + x + 10, y_ + y - 4, 0, 0, finished ? QuestRgb(120, 235, 110) : QuestRgb(90, 200, 130),
                      kKitFontNormal, 1);
      // Progress beyond the goal is cut for display: 12 of 10 reads 10 / 10.
      const std::string count = FormatQuestNumber(std::min(o.current, o.required)) + " / " + FormatQuestNumber(o.required);
      QuestWindowText(count, x_ + x, y_ + y - 4, 276, 0, finished ? QuestRgb(120, 235, 110) : QuestRgb(225, 225, 225),
                      kKitFontNormal, 4);
      return;
    }
    case 3: {
      if (line.index < 0 || line.index >= static_cast<int>(state.rewards.size())) return;
      const QuestReward& w = state.rewards[static_cast<size_t>(line.index)];
      Sprite(kSpriteRewardRow, static_cast<float>(x + 6), static_cast<float>(y - 5));
      const float fx = static_cast<float>(x + 8), fy = static_cast<float>(y - 4);
      // An item reward is only framed here and its model queued with screen coordinates, because
      // the 3D drawing runs in its own pass later. The extra 1 puts the model just inside the
      // frame's edge.
      if (w.type == 5) {
        Sprite(kSpriteItemFrame, fx, fy);
        QuestRewardModel model;
        model.x = static_cast<float>(x_) + fx + 1;
        model.y = static_cast<float>(y_) + fy + 1;
        // The item type is value1 times 512 plus value2: 12 and 15 give 6159. It is worked out in
        // 64 bits and then clamped, so large values cannot overflow the int.
        model.itemType = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(w.value1) * 512 + w.value2, -1, 0x7FFFFFFF));
        model.level = w.level;
        model.excellent = w.excellent != 0;
        model.clipX = static_cast<float>(x_) + fx, model.clipY = static_cast<float>(y_) + fy;
        model.clipW = model.clipH = 21;
        rewardModels_.push_back(model);
      } else {
        Sprite(kSpriteIconFrame, fx, fy);
        // The offsets roughly centre icons of different sizes in the 21 x 21 frame: the 12 x 12
        // one sits at 5, 5 and the 14 x 14 one at 4, 4.
        if (w.type == 1 || w.type == 2 || w.type == 10)
          Sprite(kSpriteExpIcon, fx + 3, fy + 6);
        else if (w.type == 3)
          Sprite(kSpriteZenIcon, fx + 5, fy + 5);
        else if (w.type == 7 || w.type == 8)
          Sprite(kSpriteBulletReward, fx + 5, fy + 4);
        else
          Sprite(kSpriteRewardIcon, fx + 4, fy + 4);
      }
      std::string label, value;
      FormatQuestRewardRow(w, label, value);
      if (!label.empty()) {
        QuestWindowText(label, x_ + x + 36, y_ + y, 0, 0, QuestRgb(255, 214, 120), kKitFontNormal, 1);
        const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
        KitText().SetFont(kKitFontNormal);
        // The value starts 4 units after the label, so the label has to be measured, with its own
        // font selected first. The measured width is divided by the UI scale to match the window's
        // units: 90 at scale 1.5 is 60, which puts the value at x + 100. A scale of zero or less
        // counts as 1.
        const int labelUnits = static_cast<int>(static_cast<float>(KitText().GetTextExtentPoint(label.c_str()).cx) / scale);
        QuestWindowText(value, x_ + x + 36 + labelUnits + 4, y_ + y, 0, 0, QuestRgb(255, 255, 255), kKitFontNormal, 1);
      } else {
        QuestWindowText(value, x_ + x + 36, y_ + y, 0, 0, QuestRgb(235, 225, 190), kKitFontNormal, 1);
      }
      return;
    }
    default: return;
  }
}

// Draws the button that the press handler reads at 316, 386 with size 108 x 20; caption and action
// both follow from the detail's state. A completed quest gets a text in place of the button, and
// an unknown state gets nothing.
void CNewUIQuestSystem::RenderActionArea() {
  const QuestDetail& detail = GetQuestSystemState().detail;
  std::string caption, tooltip;
  switch (detail.state) {
    case kQuestNew: caption = QuestWindowLang("Aceitar Quest", "Accept Quest", "Aceptar Misión"); break;
    case kQuestActive:
      caption = QuestWindowLang("Abandonar Quest", "Abandon Quest", "Abandonar Misión");
      // The warning shows while the pointer is on the button, before the press, since the press
      // sends the abandon request without asking again.
      tooltip = QuestWindowLang("Abandonar zera o progresso desta quest.", "Abandoning resets this quest's progress.",
                                "Abandonar reinicia el progreso de esta misión.");
      break;
    case kQuestReady:
      caption = QuestWindowLang("Concluir Quest", "Complete Quest", "Completar Misión");
      // Says why the button is dim: the quest is done but has to be handed in at its NPC.
      if (!QuestActionEnabled(detail))
        tooltip = QuestWindowLang("Entregue esta quest no NPC.", "Turn in this quest at the NPC.",
                                  "Entrega esta misión al NPC.");
      break;
    case kQuestCompleted:
      QuestWindowText(QuestWindowLang("Quest concluída!", "Quest completed!", "¡Misión completada!"), x_ + 316, y_ + 391,
                      108, 0, QuestRgb(120, 235, 110), kKitFontBold, 3);
      return;
    default: return;
  }
  const bool enabled = QuestActionEnabled(detail);
  const bool over = In(316, 386, 108, 20);
  // A disabled button does not light up under the pointer and is drawn fainter.
  Sprite(enabled && over ? kSpriteButton0 + 1 : kSpriteButton0, 316, 386, enabled ? 1.0f : 0.45f);
  QuestWindowText(caption, x_ + 316, y_ + 391, 108, 0, enabled ? QuestRgb(255, 255, 255) : QuestRgb(140, 140, 140),
                  kKitFontBold, 3);
  if (over && !tooltip.empty())
    RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, tooltip.c_str());
}

void CNewUIQuestSystem::RenderQuestRewardItems() {
  if (rewardModels_.empty()) return;
  // The models share one begin and end pair, and with no rewards queued the 3D mode is not entered
  // at all.
  BeginItem3DRender();
  for (const QuestRewardModel& model : rewardModels_)
    RenderItem3DClipped(model.x, model.y, model.size, model.size, model.itemType, model.level * 8,
                        model.excellent ? 1 : 0, 0, false);
  EndItem3DRender();
}

void RegisterQuestSystemWindow() {
  // The maker reports through created whether Create worked and hands over the window in either
  // case, so the receiver owns it and has to look at the flag.
  SetWindowMaker(kQuestSystemWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIQuestSystem>();
    created = window->Create(manager);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::quest
