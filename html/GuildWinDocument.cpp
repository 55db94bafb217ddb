/*
 * Draws the guild manager through an HTML document and turns the mouse over it into guild actions.
 * Render rebuilds the model data, opens the document on the first successful pass and afterwards
 * pushes the model only when its signature differs, then draws emblem and tooltip on top.
 * ProcessGuildWinInput feeds the mouse to the document, whose click handler fills a queue that is
 * run in the same call. Both sides meet in the shared guild manager state, which input changes and
 * the next Render reads.
 */
#include "html/GuildWinDocument.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "html/GuildWinData.h"
#include "html/RmlHost.h"
#include "html/RmlInput.h"
#include "html/RmlPanelCalls.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/social/GuildActions.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qxrml {

namespace {

namespace guild = qx::ui::guild;

constexpr char kGuildActAttribute[] = "gm-act";
constexpr char kGuildTipAttribute[] = "gm-tip";
constexpr int kGuildLeftButton = 1, kGuildRightButton = 2;
constexpr size_t kGuildTooltipLimit = 199;

}  // namespace

std::string GuildWinTooltipText(const std::string& tip) {
  if (tip.rfind("req:", 0) == 0) {
    // atoi yields 0 for text without digits, so a bare "req:" reads slot 0; the range check has to
    // come before the array access.
    const int i = std::atoi(tip.c_str() + 4);
    if (i < 0 || i >= guild::kGuildRequirementSlots) return {};
    const guild::GuildRankRequirement& req = guild::GetGuildManagerState().upgradeRequirements[static_cast<size_t>(i)];
    if (req.count == 0) return {};
    // Item attributes are indexed in blocks of 512 per group: group 14, index 13 gives 14 * 512 +
    // 13 = 7181.
    const char* name = qx::world::CGMItemMng::GetInstance().GetItemAttribute(req.itemGroup * 512 + req.itemIndex).Name;
    char text[256];
    std::snprintf(text, sizeof text, "%s x%d (no seu inventário)", name[0] != 0 ? name : "Item", req.count);
    return text;
  }
  if (tip == "up") return "Usa o zen do Guild Zen Warehouse e os itens do seu inventário.";
  if (tip == "tax0") return "Parte do zen pego do chão pelos membros.";
  if (tip == "tax1") return "Parte do zen das vendas ao NPC.";
  if (tip == "tax2") return "Parte do zen dos prêmios de evento (Rarav Overar, Vurir Arozuz).";
  return {};
}

GuildWinDocument::GuildWinDocument(std::function<bool()> layerActive) : layerActive_(std::move(layerActive)) {
  // Calling an empty std::function throws, so the fallback lets InUse call it unchecked.
  if (!layerActive_) layerActive_ = [] { return IsActive(); };
}

bool GuildWinDocument::InUse() {
  // A failed opening is final for this object: failed_ is never reset, so Render does not try
  // again.
  return !failed_ && layerActive_() && PanelCalls().IsPanelEnabled(kGuildWinDocument);
}

bool GuildWinDocument::Render() {
  if (!InUse()) return false;
  IRmlPanelCalls& calls = PanelCalls();
  Data data;
  BuildGuildWinData(data);
  std::string signature;
  signature.reserve(4096);
  GuildDataSignature(data, signature);
  if (opened_) {
    if (signature != lastSignature_) calls.UpdateModel(kGuildWinModel, data);
  } else {
    // An already visible document is not opened again, but still gets the current model and the
    // click handler below.
    if (!calls.IsDocumentVisible(kGuildWinDocument) &&
        !calls.OpenDocumentWithModel(kGuildWinDocument, kGuildWinModel, data)) {
      failed_ = true;
      ClientLogWrite("[RMLUI] GuildWin could not be opened; the guild manager draws the classic way\r\n");
      return false;
    }
    calls.UpdateModel(kGuildWinModel, data);
    calls.ShowDocument(kGuildWinDocument, true);
    // The handler keeps this, so the object must live as long as clicks can arrive. Only button 0
    // with a non-empty value is queued.
    calls.SetClickHandler(kGuildWinDocument, kGuildActAttribute,
                          [this](const std::string&, const std::string& value, int button) {
                            if (button == 0 && !value.empty()) pending_.push_back(value);
                          });
    opened_ = true;
  }
  lastSignature_ = signature;
  LogGardenShown(data);
  calls.RenderContext(kGuildWinDocument);
  RenderEmblem();
  RenderTooltip();
  return true;
}

void GuildWinDocument::LogGardenShown(Data& data) {
  const guild::GuildManagerState& s = guild::GetGuildManagerState();
  if (!s.gardenOpen) {
    // Forgetting the last text makes the next opening of the garden log again, even with the same
    // content.
    gardenShown_.clear();
    return;
  }
  const int rows = static_cast<int>(data["Shop"].array.size());
  // shopScroll counts from 0 and the log from 1: scroll 4 with 6 rows reads "goods 5-10".
  const int first = rows > 0 ? s.shopScroll + 1 : 0;
  char shown[384];
  std::snprintf(shown, sizeof shown, "goods %d-%d of %d, %s, purchase choice: %s", first, s.shopScroll + rows,
                static_cast<int>(s.shopItems.size()), data["BudgetText"].string.c_str(),
                data["BuyPopup"].boolValue ? data["BuyName"].string.c_str() : "none");
  if (gardenShown_ == shown) return;
  gardenShown_ = shown;
  ClientLogWrite("[GUILD] guild garden shows %s\r\n", shown);
}

void GuildWinDocument::RenderEmblem() {
  const guild::GuildManagerState& s = guild::GetGuildManagerState();
  if (s.gardenOpen || s.currentTab != 0 || !guild::HeroHasGuild() || !guild::HeroHasGuildMark()) return;
  // The guild's downloaded emblem, or its mark while it has none.
  const guild::GuildCanvas& canvas = guild::GetGuildCanvas();
  constexpr float kSide = 19.418804f, kHalf = 9.709402f;
  qx::ui::IKitDrawLayer& draw = qx::ui::KitDraw();
  draw.SetColor(1, 1, 1, 1);
  draw.EnableAlphaTest(true);
  // The constants give the emblem's centre relative to the canvas origin; taking off half the side
  // yields the top left corner, about 463.49, 94.04.
  const float x = canvas.originX + 473.20343f - kHalf, y = canvas.originY + 103.74701f - kHalf;
  const guild::GuildEmblemDrawer emblem = guild::GetGuildEmblemDrawer();
  // The mark is drawn both when no drawer is set and when the drawer returns false.
  if (emblem == nullptr || !emblem(qx::world::Hero->GuildMarkIndex, x, y, kSide, kSide))
    qx::ui::social::RenderHeroGuildMark(x, y, kSide, kSide);
}

void GuildWinDocument::RenderTooltip() {
  const std::string tip = PanelCalls().GetHoverAttribute(kGuildWinDocument, kGuildTipAttribute);
  if (tip.empty()) return;
  std::string text = GuildWinTooltipText(tip);
  if (text.empty()) return;
  if (text.size() > kGuildTooltipLimit) text.resize(kGuildTooltipLimit);
  qx::ui::RenderTooltipBox(static_cast<int>(qx::client::PointerX) + 14, static_cast<int>(qx::client::PointerY) + 10,
                           text.c_str());
}

bool GuildWinDocument::ProcessGuildWinInput() {
  using namespace qx::client;
  guild::GuildManagerState& s = guild::GetGuildManagerState();
  const guild::GuildCanvas& canvas = guild::GetGuildCanvas();
  constexpr float kS = guild::kGuildCanvasScale;
  const bool mayManage = guild::HeroMayManageGuild();
  // A running tax drag owns the mouse: until the button is up the document sees none of it, so
  // dragging across other elements cannot click them.
  if (s.taxDragIndex >= 0) {
    if (LeftButtonDown == 0) {
      s.taxDragIndex = -1;
    } else {
      // Maps the pointer along the 144 unit track to the nearest step from 0 to 10: at 37% of the
      // track, 3.7 + 0.5 truncates to 4. Positions beyond either end are clamped before the cast
      // to uint8_t.
      const float v = std::trunc((PointerX - (canvas.originX + 478 * kS)) / (144 * kS) * 10 + 0.5f);
      s.taxEdit[static_cast<size_t>(s.taxDragIndex)] = static_cast<uint8_t>(v < 0 ? 0 : v > 10 ? 10 : v);
      s.taxDirty = true;
    }
    return false;
  }
  if (!s.gardenOpen && !s.noticePopupOpen && s.currentTab == 2 && mayManage && qx::ui::IsKeyPress(kGuildLeftButton)) {
    for (int i = 0; i < 3; ++i) {
      // The three sliders lie 42 canvas units apart, at 158, 200 and 242. A press only picks the
      // slider; its value follows from the next call while the button is held.
      const float gx = std::trunc(canvas.originX + 470 * kS), gy = std::trunc(canvas.originY + (158 + 42 * i) * kS);
      if (qx::ui::CheckMouseIn(gx, gy, 123, 20)) {
        s.taxDragIndex = i;
        return false;
      }
    }
  }
  // The document takes window pixels, while the CheckMouseIn tests use the unscaled pointer units.
  const int px = static_cast<int>(UiScaleX * PointerX), py = static_cast<int>(UiScaleY * PointerY);
  const bool leftUp = qx::ui::IsKeyRelease(kGuildLeftButton);
  // Clicks left from earlier are dropped, so only those ProcessMouse raises now are run.
  pending_.clear();
  static const std::vector<std::string> kAttributes = {kGuildActAttribute};
  const bool over = ProcessMouse(px, py, qx::ui::IsKeyPress(kGuildLeftButton), leftUp,
                                 qx::ui::IsKeyPress(kGuildRightButton), qx::ui::IsKeyRelease(kGuildRightButton), 0,
                                 &kAttributes, kGuildWinDocument);
  const bool inside = qx::ui::CheckMouseIn(std::trunc(canvas.originX), std::trunc(canvas.originY), 560, 463);
  if (inside && WheelSteps != 0 && !s.noticePopupOpen && s.pendingBuyId == 0) {
    guild::ScrollGuildList(WheelSteps > 0 ? -1 : +1);
    // Using up the wheel keeps later readers from scrolling on the same steps.
    WheelSteps = 0;
  }
  // Focus is dropped before the actions run, so one that sets it in this same click keeps it.
  if (leftUp) s.depositFocused = false;
  std::vector<std::string> actions;
  // Swapping empties the member first, so a click queued while an action runs cannot disturb the
  // loop.
  actions.swap(pending_);
  for (const std::string& action : actions) {
    ClientLogWrite("[GUILD] guild manager action %s\r\n", action.c_str());
    guild::RunGuildAction(action);
    qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
    // An action may close the window; the remaining ones are then dropped.
    if (system == nullptr || !system->IsVisible(guild::kGuildManagerWindowId)) return false;
  }
  // True is returned only when the pointer is off both the document and the window's rectangle.
  if (!over && !inside) return true;
  if (qx::ui::IsKeyPress(kGuildRightButton)) {
    // Clears the right click so that code reading these flags later does not act on it too.
    RightButtonPressed = 0;
    RightButtonDown = 0;
    RightButtonReleased = 0;
  }
  return false;
}

void RegisterGuildWinDocument() {
  // Static storage keeps the registered pointer and the click handler's this valid until the
  // program ends.
  static GuildWinDocument document;
  qx::ui::guild::SetGuildManagerDocument(&document);
}

}  // namespace qxrml
