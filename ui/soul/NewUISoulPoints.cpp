#include "ui/soul/NewUISoulPoints.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::soul {

namespace {

constexpr int kClickSound = 25;
constexpr float kTabX[kSoulTabs] = {21, 210, 401, 592};
constexpr const char* kTabNames[kSoulTabs] = {"Ataque", "Defesa", "Suporte", "Diversos"};
constexpr float kLevelRowY[kSoulNodeLevels] = {398, 492, 585};
constexpr const char* kLevelMarks[kSoulNodeLevels] = {"40", "70", "100"};
struct Region {
  float u, v, w, h;
};
constexpr Region kColumnBackground[kSoulTabs] = {
    {1209, 0, 264, 626}, {0, 885, 264, 626}, {530, 885, 264, 626}, {1474, 0, 264, 626}};
// Design x of the four node buttons of a column, after its x.
constexpr float kNodeButtonX[4] = {34, 65, 176, 207};
constexpr SoulEdit kNodeButtonEdit[4] = {SoulEdit::Revert, SoulEdit::StepDown, SoulEdit::StepUp, SoulEdit::Maximum};

bool g_picturesTried = false;

float D(float design) { return design * kSoulScale; }
float ColumnX(int column) { return 62.0f + 272.0f * static_cast<float>(column); }

bool Usable(int32_t texture) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(texture);
  return entry != nullptr && entry->ImageWidth > 0;
}

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | b << 16 | g << 8 | r; }

void Text(const char* text, float x, float y, int width, uint32_t colour, int font, int alignment) {
  KitText().SetFont(font);
  RenderTextWithColors(text, static_cast<int>(x), static_cast<int>(y), width, 0, colour, 0, alignment);
}

void EnsurePictures() {
  if (g_picturesTried) return;
  g_picturesTried = true;
  for (auto [picture, texture] : {std::pair{kSoulWindowPicture, assets::BITMAP_SOUL_UI},
                                  std::pair{kSoulIconPicture, assets::BITMAP_SOUL_ICONS}}) {
    if (Usable(texture)) continue;
    if (!assets::LoadBitmap(picture, texture, kKitFilterLinear, kKitWrapClampToEdge, false))
      ClientLogWrite("[SOUL] %s missing: the window is not drawn\r\n", picture);
  }
}

std::string FormatLevelCost(const SoulNode& node, int levels) {
  int64_t sum = 0;
  for (int k = 0; k < std::min(levels, kSoulNodeLevels); ++k) sum += node.costs[k];
  return std::to_string(sum);
}

}  // namespace

CNewUISoulPoints* GetSoulPointsWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUISoulPoints*>(system->GetWindow(kSoulPointsWindowId)) : nullptr;
}

CNewUISoulPoints::~CNewUISoulPoints() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

bool CNewUISoulPoints::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kSoulPointsWindowId, this);
  Place();
  Show(false);
  return true;
}

void CNewUISoulPoints::Place() {
  const float width = client::GetScreenWidth(), height = client::GetScreenHeight();
  const float hudFactor = hud::CurrentHudMetrics().scale;
  x_ = static_cast<int>(width * 0.5f - 276.92f);
  y_ = std::max(0, static_cast<int>((height - (hudFactor * 180.0f + 4.0f)) * 0.5f - 202.4f));
}

void CNewUISoulPoints::OpeningProcess() {
  Place();
  plan_.Open();
}

void CNewUISoulPoints::Hide() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system != nullptr && system->GetWindow(kSoulPointsWindowId) == this)
    system->Hide(kSoulPointsWindowId);
  else
    Show(false);
}

bool CNewUISoulPoints::PicturesUsable() const { return Usable(assets::BITMAP_SOUL_UI) && Usable(assets::BITMAP_SOUL_ICONS); }

bool CNewUISoulPoints::InUi(float ux, float uy, int w, int h) const {
  return CheckMouseIn(static_cast<float>(x_ + static_cast<int>(ux)), static_cast<float>(y_ + static_cast<int>(uy)),
                      static_cast<float>(w), static_cast<float>(h));
}

bool CNewUISoulPoints::ClickedIn(float ux, float uy, int w, int h) const {
  return InUi(ux, uy, w, h) && press_.BeganIn(static_cast<float>(x_ + static_cast<int>(ux)),
                                              static_cast<float>(y_ + static_cast<int>(uy)), static_cast<float>(w),
                                              static_cast<float>(h));
}

int CNewUISoulPoints::ColumnNode(int column) const {
  const SoulPointsState& state = GetSoulPointsState();
  int seen = 0;
  for (int n = 0; n < SoulPlanNodeCount(); ++n) {
    if (state.nodes[static_cast<size_t>(n)].tab != tab_) continue;
    if (seen++ == column) return n;
  }
  return -1;
}

std::string CNewUISoulPoints::RedistributionLabel() const {
  const int64_t cost = GetSoulPointsState().resetCost;
  if (plan_.ResetPending()) return "Confirmar? (" + FormatSoulPrice(cost) + ")";
  if (cost < 1) return "Redistribuir";
  return "Redistribuir (" + FormatSoulPrice(cost) + ")";
}

bool CNewUISoulPoints::Update() {
  plan_.Update();
  if (IsVisible() != shownLogged_) {
    shownLogged_ = IsVisible();
    const SoulPointsState& state = GetSoulPointsState();
    if (shownLogged_) EnsurePictures();
    if (shownLogged_)
      ClientLogWrite("[SOUL] window open at %d,%d: %d node(s), %d free point(s)%s\r\n", x_, y_,
                     static_cast<int>(state.nodes.size()), state.freePoints,
                     PicturesUsable() ? "" : ", pictures missing");
    else
      ClientLogWrite("[SOUL] window closed\r\n");
  }
  return true;
}

bool CNewUISoulPoints::Render() {
  tooltip_.clear();
  if (!IsVisible()) return true;
  EnsurePictures();
  if (!PicturesUsable()) return true;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderImageScaled(assets::BITMAP_SOUL_UI, x, y, D(1204), D(880), 2, 2, 1202, 878);
  for (int t = 0; t < kSoulTabs; ++t) {
    const float v = t == tab_ ? 1602.0f : InUi(D(kTabX[t]), 36.34f, 84, 20) ? 1557.0f : 1512.0f;
    RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(kTabX[t]), y + D(79), D(184), D(44), 0, v, 184, 44);
  }
  for (int i = 0; i < 4; ++i) {
    const Region& back = kColumnBackground[tab_];
    RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(ColumnX(i)), y + D(137), D(264), D(626), back.u, back.v,
                            back.w, back.h);
    const int node = ColumnNode(i);
    if (node >= 0) RenderColumn(i, node);
  }
  RenderTexts();
  RenderBottomButtons();
  FindTooltip();
  if (!tooltip_.empty())
    RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10,
                     tooltip_.c_str());
  draw.DisableAlphaBlend();
  return true;
}

void CNewUISoulPoints::RenderColumn(int i, int n) {
  const SoulNode& node = GetSoulPointsState().nodes[static_cast<size_t>(n)];
  const int planned = plan_.Planned(n), applied = std::clamp(node.level, 0, kSoulNodeLevels);
  const int most = plan_.MaxAffordableLevel(n);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_), c = ColumnX(i);
  const uint32_t iconTint = planned < 1 ? 0xFFBFBFBFu : 0xFFFFFFFFu;
  RenderImageColored(assets::BITMAP_SOUL_ICONS, x + D(c + 100), y + D(176.28f), D(64), D(64), iconTint, 92.0f * i,
                     92.0f * static_cast<float>(tab_), 92, 92);
  RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + 80.16f), y + D(155), D(103.68f), D(106.56f), 1209, 627, 144,
                          148);
  const auto button = [&](float dx, float u, float v, float alpha) {
    if (alpha >= 1)
      RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + dx), y + D(197), D(28), D(28), u, v, 28, 28);
    else
      RenderImageScaledAlpha(assets::BITMAP_SOUL_UI, x + D(c + dx), y + D(197), D(28), D(28), u, v, 28, 28, alpha);
  };
  const auto over = [&](float dx) { return InUi(D(c + dx), 90.62f, 12, 12); };
  button(34, 1826, planned > applied ? 366.0f : 424.0f, 1);
  button(65, 1739, 366, planned > applied ? 1.0f : 0.35f);
  if (planned >= most)
    button(176, 1739, 424, 1);
  else if (over(176))
    button(176, 1826, 395, 1);
  else
    button(176, 1855, 366, 1);
  if (planned >= most)
    button(207, 1768, 366, 1);
  else
    button(207, over(207) ? 1768.0f : 1739.0f, 395, 1);

  RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + 115), y + D(405), D(28), D(349), 1739, 0, 28, 331);
  if (planned >= 1) {
    const float rowY = kLevelRowY[std::min(planned, kSoulNodeLevels) - 1];
    RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + 121), y + D(409), D(16), D(rowY - 272), 265, 1557, 16, 300);
    RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + 120), y + D(rowY + 128), D(18), D(18), 1769, 310, 18, 18);
  }
  for (int l = 0; l < kSoulNodeLevels; ++l) {
    const float rowY = kLevelRowY[l] + 105;
    RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + 146), y + D(rowY), D(80), D(64), 1354, 627, 80, 64);
    const int q = (i + 4 * tab_) * 3 + l;
    const uint32_t tint = l < planned ? 0xFFFFFFFFu : 0xFF737373u;
    RenderImageColored(assets::BITMAP_SOUL_ICONS, x + D(c + 168), y + D(rowY + 6), D(52), D(52), tint,
                       368.0f + 52.0f * static_cast<float>(q % 12), 52.0f * static_cast<float>(q / 12), 52, 52);
    if (l >= planned)
      RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(c + 178.5f), y + D(rowY + 14), D(31), D(36), 1435, 627, 31,
                              36);
  }
}

void CNewUISoulPoints::RenderTexts() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const SoulPointsState& state = GetSoulPointsState();
  Text("Soul System", x, y + 18, 553, 0xFFFFFFFFu, kKitFontBold, 3);
  for (int t = 0; t < kSoulTabs; ++t) Text(kTabNames[t], x + D(kTabX[t]), y + 42.8f, 84, 0xFFFFFFFFu, kKitFontNormal, 3);
  char line[64];
  std::snprintf(line, sizeof line, "Soul Points restantes: %lld", static_cast<long long>(plan_.AvailablePoints()));
  Text(line, x + 368, y + 42.8f, 170, Rgb(110, 190, 255), kKitFontNormal, 3);
  if (!state.loaded)
    Text("Carregando...", x, y + 193.7f, 553, Rgb(220, 220, 220), kKitFontNormal, 3);
  else if (!state.enabled)
    Text("Soul Points está desativado no servidor.", x, y + 193.7f, 553, Rgb(255, 110, 90), kKitFontNormal, 3);
  for (int i = 0; i < 4; ++i) {
    const int node = ColumnNode(i);
    if (node >= 0) RenderColumnTexts(i, node);
  }
}

void CNewUISoulPoints::RenderColumnTexts(int i, int n) {
  const SoulNode& node = GetSoulPointsState().nodes[static_cast<size_t>(n)];
  const int planned = plan_.Planned(n), applied = std::clamp(node.level, 0, kSoulNodeLevels);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_), c = ColumnX(i);
  Text(node.name.c_str(), x + D(c), y + 132.5f, 121, Rgb(255, 176, 60), kKitFontBold, 3);
  const int value = planned >= 1 ? node.values[std::min(planned, kSoulNodeLevels) - 1] : 0;
  Text(FormatSoulValue(node.bonusType, value).c_str(), x + D(c), y + 144.5f, 121, 0xFFFFFFFFu, kKitFontNormal, 3);
  Text(FormatLevelCost(node, planned).c_str(), x + D(c + 93), y + 156.9f, 36,
       planned > applied ? Rgb(120, 255, 140) : Rgb(110, 190, 255), kKitFontNormal, 3);
  for (int l = 0; l < kSoulNodeLevels; ++l)
    Text(kLevelMarks[l], x + D(c + 60), y + D(kLevelRowY[l] + 130), 20, Rgb(140, 140, 140), kKitFontNormal, 4);
}

void CNewUISoulPoints::RenderBottomButtons() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const bool overReset = InUi(25.3f, 368, 99, 20);
  RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(55), y + D(800), D(216), D(44), 1474, overReset ? 717.0f : 762.0f,
                          216, 44);
  Text(RedistributionLabel().c_str(), x + D(55), y + D(813), 99, 0xFFFFFFFFu, kKitFontNormal, 3);
  struct Button {
    float designX, uiX;
    const char* label;
    float normalV;
    uint32_t colour;
  };
  const Button buttons[3] = {
      {559, 257.14f, "Cancelar", 1647, Rgb(220, 220, 220)},
      {760, 349.6f, "OK", 1647, plan_.PendingCost() >= 1 ? Rgb(120, 255, 140) : Rgb(220, 220, 220)},
      {961, 442.06f, "Fechar", 1782, 0xFFFFFFFFu},
  };
  for (const Button& b : buttons) {
    const float v = InUi(b.uiX, 368, 84, 20) ? 1737.0f : b.normalV;
    RenderImageScaled(assets::BITMAP_SOUL_UI, x + D(b.designX), y + D(800), D(184), D(44), 0, v, 184, 44);
    Text(b.label, x + D(b.designX), y + D(813), 84, b.colour, kKitFontNormal, 3);
  }
}

void CNewUISoulPoints::FindTooltip() {
  const SoulPointsState& state = GetSoulPointsState();
  char text[160];
  for (int i = 0; i < 4; ++i) {
    const int n = ColumnNode(i);
    if (n < 0) continue;
    const SoulNode& node = state.nodes[static_cast<size_t>(n)];
    const float c = ColumnX(i);
    const int planned = plan_.Planned(n);
    if (InUi(D(c + 80), 71.3f, 47, 50)) {
      const int value = planned >= 1 ? node.values[std::min(planned, kSoulNodeLevels) - 1] : 0;
      std::snprintf(text, sizeof text, "%s - nível %d/3: %s", node.name.c_str(), planned,
                    FormatSoulBonus(node.bonusType, value).c_str());
      tooltip_ = text;
    }
    for (int l = 0; l < kSoulNodeLevels; ++l) {
      if (!InUi(D(c + 146), D(kLevelRowY[l] + 105), 36, 29)) continue;
      std::snprintf(text, sizeof text, "%s - nível %d (marca %s): %s | custo %d ponto(s)", node.name.c_str(), l + 1,
                    kLevelMarks[l], FormatSoulBonus(node.bonusType, node.values[l]).c_str(), node.costs[l]);
      tooltip_ = text;
    }
  }
}

bool CNewUISoulPoints::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  press_.Update();
  // Without its pictures no button is drawn, so none answers a click. The
  // click is the key table's release frame, one per press: the button
  // globals' release stays visible for as long as the pointer rests where it
  // happened, and the press that clicked is forgotten, so no later frame of
  // it steps a node again.
  if (IsKeyRelease(kKeyLeftButton) && PicturesUsable() && ClickButton()) {
    client::LeftButtonReleased = 0;
    press_.Forget();
    return false;
  }
  if (!InUi(0, 0, kSoulWidth, kSoulHeight)) return true;
  if (client::RightButtonPressed != 0) {
    client::RightButtonPressed = 0;
    client::RightButtonDown = 0;
  }
  return false;
}

bool CNewUISoulPoints::ClickButton() {
  for (int t = 0; t < kSoulTabs; ++t) {
    if (!ClickedIn(D(kTabX[t]), 36.34f, 84, 20)) continue;
    tab_ = t;
    audio::PlaySoundEffect(kClickSound);
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    const int n = ColumnNode(i);
    if (n < 0) continue;
    for (int b = 0; b < 4; ++b) {
      if (!ClickedIn(D(ColumnX(i) + kNodeButtonX[b]), 90.62f, 12, 12)) continue;
      if (plan_.Edit(n, kNodeButtonEdit[b])) audio::PlaySoundEffect(kClickSound);
      return true;
    }
  }
  if (ClickedIn(25.3f, 368, 99, 20)) {
    plan_.ClickRedistribution();
  } else if (ClickedIn(257.14f, 368, 84, 20)) {
    plan_.CancelPlan();
  } else if (ClickedIn(349.6f, 368, 84, 20)) {
    // A plan still being applied keeps the click silent.
    if (plan_.Applying()) return true;
    plan_.ConfirmPlan();
  } else if (ClickedIn(442.06f, 368, 84, 20)) {
    Hide();
  } else {
    return false;
  }
  audio::PlaySoundEffect(kClickSound);
  return true;
}

bool CNewUISoulPoints::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (!IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  Hide();
  audio::PlaySoundEffect(kClickSound);
  return false;
}

void RegisterSoulPointsWindow() {
  // A state that arrived switched off keeps the window shut in this phase.
  GetWindowSystemHooks().soulPhaseLocked = [] {
    const SoulPointsState& state = GetSoulPointsState();
    return state.loaded && !state.enabled;
  };
  // The character sheet's soul icon and tooltip read the applied levels.
  character::CharacterSheetHooks& sheet = character::GetCharacterSheetHooks();
  sheet.soulState = [] {
    const SoulPointsState& state = GetSoulPointsState();
    character::SoulSystemState out;
    out.received = state.loaded;
    out.systemOn = state.enabled;
    out.freePoints = state.freePoints;
    for (const SoulNode& node : state.nodes) {
      if (node.level < 1) continue;
      character::SoulBonus& bonus = out.bonuses.emplace_back();
      bonus.id = node.bonusType;
      bonus.rank = std::min(node.level, kSoulNodeLevels);
      for (int k = 0; k < kSoulNodeLevels; ++k) bonus.values[k] = node.values[k];
    }
    return out;
  };
  sheet.formatSoulBonus = [](int bonusType, int value) { return FormatSoulBonus(bonusType, value); };
  SetWindowMaker(kSoulPointsWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUISoulPoints>();
    created = window->Create(manager);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::soul
