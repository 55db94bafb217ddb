/*
 * Runs the options window in one of three looks: the HTML document, the panel or a tabbed fallback
 * drawn here from plain rectangles. Render and UpdateMouseEvent choose the look in the same order,
 * so drawing and input agree. Opening loads the option values and fills the lists; controls then
 * change members, option tables or the working copy of the post-processing settings. Update writes
 * changed client options back and commits that copy, so most switches take effect a frame later.
 * Resolution, scale and window mode changes all pass through ApplyResolutionAndRescale, and
 * closing calls the save hook.
 */
#include "ui/OptionWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/IniFile.h"
#include "app/InputState.h"
#include "app/LowSpecMode.h"
#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "app/ResolutionList.h"
#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/RegistryStore.h"
#include "text/LayoutCheck.h"
#include "text/UIRenderText.h"
#include "ui/ChatInputBox.h"
#include "ui/ClientOptionTables.h"
#include "ui/NewUIManager.h"
#include "ui/SettingsCatalog.h"
#include "ui/UIWindowMgr.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "ui/overhead/NameSelection.h"

namespace qx::ui {

namespace {

constexpr int kOptionClickSound = 25;
constexpr int kOptionEscapeKey = 27;
// Units SetPos keeps free at the bottom of the screen. Half of them, 25.5, is how far the window
// stands above the true middle.
constexpr int kOptionBottomBar = 51;
// Page origin relative to the window's corner. Check rows and choice boxes store places relative
// to this point, so moving it moves their drawing and their click areas together.
constexpr int kOptionPageLeft = 102, kOptionPageTop = 36;
constexpr int kOptionCloseLeft = 364, kOptionCloseTop = 6, kOptionCloseSize = 14;
// Tabs are stacked downwards from the page top: with a step of 26 they start at 36, 62, 88 and
// 114, and a height of 22 leaves 4 units between two of them.
constexpr int kOptionTabLeft = 10, kOptionTabStep = 26, kOptionTabWidth = 72, kOptionTabHeight = 22;
constexpr int kOptionCheckWidth = 86, kOptionCheckHeight = 14, kOptionCheckBox = 10;
// Measured from the page's left edge, not the window's. Drawing and dragging both use these two,
// so the knob stays under the pointer.
constexpr int kOptionSliderLeft = 72, kOptionSliderWidth = 150;
constexpr int kOptionBarWidth = 146;
constexpr int kOptionListRow = 14;
// The size handed to ReloadFonts when the list stands on the automatic entry, which is stored as
// 0.
constexpr int kOptionDefaultFontSize = 22;
constexpr char kOptionConfigKey[] = "SOFTWARE\\Halvor\\Za2\\Config";

// The bytes are UTF-8. The literal is split after \xAD because a hex escape takes every hex digit
// that follows, and the "d" of the caption would be read as part of it.
constexpr const char* kOptionTabCaptions[kOptionTabCount] = {"Geral", "V\xC3\xAD" "deo", "Extra", "Efeitos"};

// Packs red into the lowest byte and alpha into the highest. The window's gold (255, 204, 26, 255)
// becomes 0xFF1ACCFF. Components have to lie in 0 to 255, since a larger one would spill into its
// neighbour.
uint32_t OptionTextColor(int r, int g, int b, int a) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(r);
}

// An untextured rectangle in an RGBA colour; texturing is on again
// afterwards for the texts.
void OptionColorRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(r, g, b, a);
  layer.ColorRect(x, y, w, h, 0.0f, 0, true);
  layer.SetColor(1, 1, 1, 1);
  layer.EnableAlphaTest(true);
}

// Font, colour and background are set on the shared text renderer before each text, so a call does
// not depend on what was drawn before it, and they stay set afterwards.
void OptionText(int x, int y, const std::string& text, int width, int height, int align, uint32_t color, int font) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetTextColor(color);
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text.c_str(), width, height, align);
}

bool OptionMouseIn(int x, int y, int w, int h) {
  return CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// Press and repeat are separate key states, so both are asked: the frame the button goes down
// counts as held, and so do the frames after it.
bool OptionLeftHeld() { return IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton); }

}  // namespace

// A check box of a page: its name, place on the page, caption and the value it shows.
struct CNewUIOptionWindow::CheckRow {
  // The binding decides where a row's value lives and what its index means: a window byte, a
  // display flag, an entry of the graphics table or a post-processing switch. kShowNames has a
  // single value and ignores the index.
  enum Binding { kWindowByte, kDisplayFlag, kGraphicsFlag, kShowNames, kPostSwitch };
  int page;
  // Identifies the row in the log and in CheckBoxPlace, so it has to be unique in the table: the
  // lookup stops at the first match.
  const char* name;
  int x, y;
  const char* caption;
  Binding binding;
  int index;
};

namespace {

using OptionRow = CNewUIOptionWindow::CheckRow;

// The window bytes by WindowByte's index.
constexpr int kByteAuto = 0, kByteWhisper = 1, kByteHelp = 2, kByteEffect = 3, kByteRenderSet = 4, kByteTerrain = 5,
              kByteObjects = 6, kByteBlood = 7, kBytePvp = 8;

}  // namespace

namespace {

// The post-processing switches by their kPostSwitch index.
constexpr int kPostEnable = 0, kPostSsao = 1, kPostBloom = 2, kPostRealistic = 3, kPostSharpen = 4, kPostFxaa = 5,
              kPostDof = 6, kPostWater = 7, kPostOutline = 8, kPostShadow = 9;

// The copy's switch of a kPostSwitch index other than "Cores realistas".
bool& OptionPostSwitchField(OptionPostProcessSettings& s, int index) {
  // The default branch answers for kPostSharpen and for any index not listed. kPostRealistic would
  // land there too, so callers have to handle it first, as CheckRowValue and SetCheckRowValue do
  // with realisticColours_.
  switch (index) {
    case kPostEnable: return s.PostProcessEnable;
    case kPostSsao: return s.SSAOEnable;
    case kPostBloom: return s.BloomEnable;
    case kPostFxaa: return s.FXAAEnable;
    case kPostDof: return s.DOFEnable;
    case kPostWater: return s.WaterFogEnable;
    case kPostOutline: return s.OutlineEnable;
    case kPostShadow: return s.ShadowEnable;
    default: return s.SharpenEnable;
  }
}

// Both drawing and clicking walk this table, so a new entry needs no other code when its binding
// exists. Columns start at 4, 94 and 184, 90 apart, while a click area is 86 wide, which keeps
// neighbours from overlapping.
const OptionRow kOptionCheckRows[] = {
    {0, "#automatic", 4, 20, "Ataque autom\xC3\xA1tico", OptionRow::kWindowByte, kByteAuto},
    {0, "#beepsound", 4, 38, "Som de sussurro", OptionRow::kWindowByte, kByteWhisper},
    {0, "#helpslide", 4, 56, "Dicas na tela", OptionRow::kWindowByte, kByteHelp},
    {2, "#effect", 4, 124, "Efeitos", OptionRow::kWindowByte, kByteEffect},
    {2, "#renderset", 94, 124, "Equipamentos", OptionRow::kWindowByte, kByteRenderSet},
    {2, "#terrain", 184, 124, "Terreno", OptionRow::kWindowByte, kByteTerrain},
    {2, "#objects", 4, 142, "Objetos", OptionRow::kWindowByte, kByteObjects},
    {2, "#blood_screen", 94, 142, "Tela de sangue", OptionRow::kWindowByte, kByteBlood},
    {2, "#x_shadow", 184, 142, "Sombra no texto", OptionRow::kDisplayFlag, kDisplayUiShadow},
    {2, "#hide_name", 4, 182, "Mostrar nomes", OptionRow::kShowNames, 0},
    {2, "#automatic_pvp", 94, 182, "PVP com CTRL", OptionRow::kWindowByte, kBytePvp},
    {2, "#x_fps", 184, 182, "Mostrar FPS", OptionRow::kDisplayFlag, kDisplayShowFps},
    {2, "#x_expfloat", 4, 200, "EXP flutuante", OptionRow::kDisplayFlag, kDisplayExpFloat},
    {2, "#x_ring", 184, 200, "Anel do Helper", OptionRow::kDisplayFlag, kDisplayHelperRing},
    {2, "#x_quest", 4, 218, "Lista de Quests", OptionRow::kDisplayFlag, kDisplayQuestTrack},
    {2, "#x_sprite", 94, 218, "Efeitos r\xC3\xA1pidos", OptionRow::kDisplayFlag, kDisplaySpriteInstancing},
    {3, "#fx_on", 4, 20, "Ativar efeitos visuais", OptionRow::kPostSwitch, kPostEnable},
    {3, "#fx_fxaa", 4, 44, "Bordas suaves", OptionRow::kPostSwitch, kPostFxaa},
    {3, "#fx_ssao", 94, 44, "Sombra de contato", OptionRow::kPostSwitch, kPostSsao},
    {3, "#fx_dof", 184, 44, "Desfoque do fundo", OptionRow::kPostSwitch, kPostDof},
    {3, "#fx_bloom", 4, 62, "Brilho (bloom)", OptionRow::kPostSwitch, kPostBloom},
    {3, "#fx_real", 94, 62, "Cores realistas", OptionRow::kPostSwitch, kPostRealistic},
    {3, "#fx_sharp", 184, 62, "Nitidez", OptionRow::kPostSwitch, kPostSharpen},
    {3, "#fx_water", 4, 80, "N\xC3\xA9voa da \xC3\xA1gua", OptionRow::kPostSwitch, kPostWater},
    {3, "#fx_outline", 94, 80, "Contorno do alvo", OptionRow::kPostSwitch, kPostOutline},
    {3, "#fx_csm", 184, 98, "Sombras reais", OptionRow::kPostSwitch, kPostShadow},
    {3, "#fx_tgpu", 184, 80, "Ch\xC3\xA3o na GPU", OptionRow::kGraphicsFlag, 0},
    {3, "#fx_tdyn", 4, 98, "Luz no ch\xC3\xA3o", OptionRow::kGraphicsFlag, 1},
    {3, "#fx_tpbr", 94, 98, "Ch\xC3\xA3o realista", OptionRow::kGraphicsFlag, 2},
};

const CNewUIOptionWindow::CheckRow* OptionCheckRows(size_t& count) {
  count = std::size(kOptionCheckRows);
  return kOptionCheckRows;
}

// The leading decimal digits of a text; 0 when it does not begin with a number.
int OptionLeadingNumber(const std::string& text) {
  // "144" gives 144, and a text starting with a letter gives 0. Digits stop being taken once the
  // value is above 100000, so the result is at most 1000009 and the multiplication cannot
  // overflow.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    if (value > 100000) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// ---- List boxes ----

bool OptionChoiceBox::SelectValue(int value) {
  // The first entry with the value wins. When no entry has it the selection stays as it was and
  // the answer is false, so a value missing from the list leaves the earlier choice on display.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].first == value) {
      selected = static_cast<int>(i);
      return true;
    }
  return false;
}

int OptionChoiceBox::SelectedValue() const {
  // -1 stands for no selection, which also covers an empty list and an index past its end.
  return selected >= 0 && selected < static_cast<int>(items.size()) ? items[static_cast<size_t>(selected)].first : -1;
}

const std::string& OptionChoiceBox::SelectedText() const {
  // The method returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNone;
  return selected >= 0 && selected < static_cast<int>(items.size()) ? items[static_cast<size_t>(selected)].second
                                                                     : kNone;
}

// ---- Construction and placement ----

CNewUIOptionWindow::CNewUIOptionWindow() {
  // The order of the boxes is fixed across the class: 0 resolution, 1 font size, 2 frame limit, 3
  // window mode. HandleChoiceBoxes picks the action by this index. Places are relative to the
  // page, and the lists stay empty until FillChoiceBoxes.
  Show(false);
  choiceBoxes_[0].x = 4, choiceBoxes_[0].y = 34, choiceBoxes_[0].width = 120;
  choiceBoxes_[1].x = 4, choiceBoxes_[1].y = 72, choiceBoxes_[1].width = 60;
  choiceBoxes_[2].x = 74, choiceBoxes_[2].y = 72, choiceBoxes_[2].width = 50;
  choiceBoxes_[3].x = 4, choiceBoxes_[3].y = 140, choiceBoxes_[3].width = 120;
}

CNewUIOptionWindow::~CNewUIOptionWindow() {
  // The manager holds a plain pointer to this window, so it has to be taken out before the object
  // is gone.
  Unregister();
  // The catalogue's items are bound to this window's values.
  SettingsCatalog().clear();
}

bool CNewUIOptionWindow::Create(CNewUIObjManager* manager, int /*x*/, int /*y*/) {
  if (manager == nullptr) return false;
  // Leaves an earlier manager first, so a second Create does not leave the window registered
  // twice. A null manager is refused before this point and changes nothing.
  Unregister();
  manager_ = manager;
  manager_->AddUIObj(kOptionWindowId, this);
  SetPos();
  Show(false);
  return true;
}

void CNewUIOptionWindow::Unregister() {
  // Clearing the pointer afterwards makes a second call harmless, which matters because both
  // Create and the destructor come through here.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIOptionWindow::SetPos() {
  // Centres the window in UI units, cutting fractions off. It is called again after a resolution
  // change, so a place the window was moved to is replaced by the centre. The panel look is then
  // laid out anew, provided the catalogue has items.
  x_ = static_cast<int>((client::GetScreenWidth() - static_cast<float>(kOptionWindowWidth)) / 2.0f);
  y_ = static_cast<int>((client::GetScreenHeight() - static_cast<float>(kOptionBottomBar + kOptionWindowHeight)) / 2.0f);
  if (!SettingsCatalog().empty()) LayoutPanel();
}

void CNewUIOptionWindow::BuildControls() {
  // Values are loaded on the first call alone. A later call just refreshes the lists' selections
  // and keeps option values that are already being edited.
  if (!controlsBuilt_) {
    LoadClientOptions();
    LoadGraphicsOptions();
    LoadPostProcessCopy();
  }
  FillChoiceBoxes();
  controlsBuilt_ = true;
}

// The lists read the resolution table, config.ini and the frame limit, so
// they are filled when the window is first shown rather than at start-up.
void CNewUIOptionWindow::FillChoiceBoxes() {
  client::ClientWindowContext& context = client::GetClientWindowContext();
  // Entries are added once, since a second pass would append the same resolutions and font sizes
  // again. The selections at the end of the method are not guarded and follow the current values
  // on each call.
  if (!listsFilled_) {
    listsFilled_ = true;
    for (const client::ResolutionInfo& entry : context.Resolutions().Entries())
      choiceBoxes_[0].items.emplace_back(entry.index, entry.name);
    // An entry's number in this list is its position, not its size: 0 is automatic and the sizes
    // count from 1. The size itself is read from the entry's text, here and in WriteUserFontSize.
    choiceBoxes_[1].items.emplace_back(0, "Autom\xC3\xA1tico");
    int value = 1;
    for (const std::string& size : context.Resolutions().FontSizes()) choiceBoxes_[1].items.emplace_back(value++, size);
    choiceBoxes_[2].items = {{1, "Auto"}, {30, "30"}, {60, "60"}, {120, "120"}, {144, "144"}, {240, "240"}, {244, "244"}};
    choiceBoxes_[3].items = {{1, "Janela"}, {0, "Janela sem borda"}, {2, "Tela cheia"}};
    // The stored size picks its entry, read from the file as the fonts read it.
    const int stored = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FONT", "UserFontSize", 0);
    // Automatic is the fallback: it stays selected when the stored size is 0 or is not among the
    // sizes offered.
    choiceBoxes_[1].selected = 0;
    for (size_t i = 1; i < choiceBoxes_[1].items.size(); ++i)
      if (std::atoi(choiceBoxes_[1].items[i].second.c_str()) == stored) choiceBoxes_[1].selected = static_cast<int>(i);
  }
  // These three are looked up again on every call, so a resolution, frame limit or window mode
  // changed outside the window shows correctly at the next opening.
  choiceBoxes_[0].SelectValue(context.SelectedResolutionIndex());
  choiceBoxes_[2].SelectValue(client::ReadFrameLimitConfig());
  choiceBoxes_[3].SelectValue(client::WindowMode);
}

// ---- Option values ----

int CNewUIOptionWindow::GetRenderLevel() const {
  // The low-spec level is a ceiling, and a negative one means no ceiling. With 1 as ceiling and 3
  // chosen the result is 1; with -1 it is 3. renderLevel_ keeps the player's choice, so it returns
  // when the ceiling goes.
  const int lowSpec = client::LowSpecRenderLevel();
  return lowSpec >= 0 && lowSpec < renderLevel_ ? lowSpec : renderLevel_;
}

bool* CNewUIOptionWindow::WindowByte(int which) {
  // The order has to match the kByte constants, since the index is used directly: 0 is auto attack
  // and 8 is PVP with CTRL. An index outside the array gives null.
  bool* const bytes[] = {&autoAttackOn_, &whisperSoundOn_, &helpSlideOn_, &effectOn_,    &renderSetOn_,
                         &terrainOn_,    &objectsOn_,      &bloodScreenOn_, &pvpWithCtrl_};
  return which >= 0 && which < static_cast<int>(std::size(bytes)) ? bytes[which] : nullptr;
}

bool CNewUIOptionWindow::IsOptionSwitchOn(int index) const {
  // Only switches 0 to 6 are reachable through this pair of methods. The blood screen and PVP
  // bytes, 7 and 8, read as false here and are ignored by SetOptionSwitch. The const_cast serves a
  // read and changes nothing.
  if (index < 0 || index > kByteObjects) return false;
  return *const_cast<CNewUIOptionWindow*>(this)->WindowByte(index);
}

void CNewUIOptionWindow::SetOptionSwitch(int index, bool on) {
  if (index >= 0 && index <= kByteObjects) *WindowByte(index) = on;
}

void CNewUIOptionWindow::SetOptionFlags(uint8_t flags) {
  // Bit n sets switch n, and a cleared bit turns its switch off. Flags of 0x05 turn on auto attack
  // (bit 0) and the screen tips (bit 2) and turn off the other five; bit 7 is not looked at.
  for (int bit = 0; bit <= kByteObjects; ++bit) SetOptionSwitch(bit, (flags >> bit & 1) != 0);
}

bool CNewUIOptionWindow::CheckRowValue(const CheckRow& row) {
  // The value is fetched from its owner on each call instead of being kept in the row, so the
  // drawn check mark follows changes made elsewhere.
  switch (row.binding) {
    case CheckRow::kWindowByte: return *WindowByte(row.index);
    case CheckRow::kDisplayFlag: return DisplayFlag(row.index).value != 0;
    case CheckRow::kGraphicsFlag: return GraphicsOptionTable()[static_cast<size_t>(row.index)].value != 0;
    case CheckRow::kShowNames: return overhead::CharacterNamesShown();
    case CheckRow::kPostSwitch:
      return row.index == kPostRealistic ? realisticColours_ : OptionPostSwitchField(postProcess_, row.index);
  }
  return false;
}

void CNewUIOptionWindow::SetCheckRowValue(const CheckRow& row, bool on) {
  switch (row.binding) {
    case CheckRow::kWindowByte: *WindowByte(row.index) = on; break;
    case CheckRow::kDisplayFlag: DisplayFlag(row.index).value = on ? 1 : 0; break;
    case CheckRow::kGraphicsFlag: GraphicsOptionTable()[static_cast<size_t>(row.index)].value = on ? 1 : 0; break;
    case CheckRow::kShowNames: overhead::SetCharacterNamesShown(on); break;
    case CheckRow::kPostSwitch:
      if (row.index == kPostRealistic)
        realisticColours_ = on;
      else
        OptionPostSwitchField(postProcess_, row.index) = on;
      // Without this mark the next Update would take the copy for untouched, read the settings
      // over it and lose the change. With it, Update saves the copy instead.
      postProcessChanged_ = true;
      break;
  }
  ClientLogWrite("> Option %s set to %d.\r\n", row.name, on ? 1 : 0);
}

bool CNewUIOptionWindow::CheckBoxPlace(const std::string& name, int& x, int& y) const {
  // The place is relative to the window's corner, so the caller adds the window's position. It is
  // found whatever page is showing. An unknown name gives false and leaves x and y as they were.
  size_t count = 0;
  const CheckRow* rows = OptionCheckRows(count);
  for (size_t i = 0; i < count; ++i)
    if (name == rows[i].name) {
      x = kOptionPageLeft + rows[i].x;
      y = kOptionPageTop + rows[i].y;
      return true;
    }
  return false;
}

// ---- The window's display settings ----

void CNewUIOptionWindow::ApplyDisplayChange(bool fontReload, bool windowModeChanged) {
  // The selected resolution is applied again even though it has not changed, because that path
  // also rebuilds the text renderer and moves the windows. The flag is raised before it so that it
  // is already set while the resolution is applied. A changed window mode turns skipPlacement off.
  if (fontReload) client::UiFontForceReload = true;
  ApplyResolutionAndRescale(client::GetClientWindowContext().SelectedResolutionIndex(), !windowModeChanged);
}

void CNewUIOptionWindow::ApplyResolutionAndRescale(int index, bool skipPlacement) {
  // The windows re-anchor from the size they were placed for, so it is read before the change.
  const double oldWidth = client::GetScreenWidth();
  const double oldHeight = client::GetScreenHeight();
  client::GetClientWindowContext().ApplyResolution(index, skipPlacement);
  // The text back end's raster is sized for the screen it was made for.
  if (!text::CUIRenderText::GetInstance().Create(0))
    ClientLogWrite("[OPTIONS] the text renderer could not be made again for %ux%u\r\n", client::WindowPixelWidth,
                   client::WindowPixelHeight);
  // The warp list's table and rows follow the window's size; it goes back to its corner.
  if (CNewUIMoveCommandWindow* warps = GetMoveCommandWindow()) warps->RebuildList(1, 1);
  // Has to follow ApplyResolution, since it centres the window from the screen size in force at
  // the time of the call.
  SetPos();
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  // Receives the old size as arguments, because by now the screen functions answer with the new
  // one.
  system->Rescale(oldWidth, oldHeight);
  if (CNewUI3DRenderMng* items = system->Get3DRenderMng())
    items->SetScreenSize(static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight));
}

void CNewUIOptionWindow::SetWindowMode(int mode) {
  // A mode other than the three known ones is dropped before anything is stored or selected.
  if (mode != client::kWindowModeBorderless && mode != client::kWindowModeCaption &&
      mode != client::kWindowModeExclusiveFullscreen)
    return;
  // Stored before the comparison with the running mode, so choosing the mode already in use still
  // records it but does not rebuild the display.
  client::platform::WriteDwordOrLog(client::platform::GetRegistry(), kOptionConfigKey, "WindowMode",
                                   static_cast<uint32_t>(mode));
  choiceBoxes_[3].SelectValue(mode);
  if (mode == client::WindowMode) return;
  client::WindowMode = mode;
  ClientLogWrite("> Window mode %d.\r\n", mode);
  ApplyDisplayChange(false, true);
}

void CNewUIOptionWindow::WriteResolution() {
  client::ClientWindowContext& context = client::GetClientWindowContext();
  // The list's text is turned back into a table index by name, and that index is what gets
  // compared, stored and applied.
  const int index = context.FindResolutionIndex(choiceBoxes_[0].SelectedText());
  // A name the table does not hold would select no entry of it.
  if (index < 0) {
    ClientLogWrite("[OPTIONS] resolution \"%s\" is not in the resolution list\r\n", choiceBoxes_[0].SelectedText().c_str());
    return;
  }
  if (index == client::g_Preferences.Resolution) return;
  // The preference and the screen follow only a successful write, so the running resolution does
  // not drift from the stored one when the registry refuses.
  if (!client::platform::WriteDwordOrLog(client::platform::GetRegistry(), kOptionConfigKey, "Resolution",
                                         static_cast<uint32_t>(index)))
    return;
  client::g_Preferences.Resolution = index;
  ApplyResolutionAndRescale(index, false);
  ClientLogWrite("> Resolution %d.\r\n", index);
}

void CNewUIOptionWindow::WriteUserFontSize() {
  // The automatic entry begins with a letter and gives 0. That 0 is what gets stored, while the
  // fonts are rebuilt at 22. Choosing "18" would store 18 and rebuild at 18.
  const int size = OptionLeadingNumber(choiceBoxes_[1].SelectedText());
  // Written through the cache so that a later cached read gives the new size.
  clientconfig::SetCustomConfigInt("FONT", "UserFontSize", size);
  client::UiFontForceReload = true;
  client::GetClientWindowContext().ReloadFonts(size < 1 ? kOptionDefaultFontSize : size);
  // The rebuild refilled the chat input line's font at its new size.
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    if (CNewUIChatInputBox* chat = system->GetChatInputBox()) chat->SetFont(client::UiFontNormal);
}

// ---- Slots ----

void CNewUIOptionWindow::OpeningProcess() {
  // Each opening starts on the first page with no drag under way. The values are loaded before the
  // lists, the layout and the snapshot, so the snapshot is taken from what was just read and not
  // from the previous visit.
  currentPage_ = 0;
  draggedScaled_ = -1;
  LoadClientOptions();
  LoadGraphicsOptions();
  LoadPostProcessCopy();
  FillChoiceBoxes();
  for (OptionChoiceBox& box : choiceBoxes_) box.open = false;
  panel_.Reset();
  // It opens where it stands (the middle of the screen), or at the free
  // place nearest to it.
  float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // x and y go in as the wished place and come back as the free one. They are taken over only on
  // success; otherwise the window opens where it stood.
  if (TakeFreePlaceForOpening(static_cast<float>(kOptionWindowWidth),
                              static_cast<float>(kOptionWindowHeight), {kOptionWindowId}, x, y)) {
    x_ = static_cast<int>(x);
    y_ = static_cast<int>(y);
  }
  if (!SettingsCatalog().empty()) LayoutPanel();
  TakeSnapshot();
  if (UsesPanelLook()) panel_.LogPlace();
  // Converts UI units to pixels for the log: a left edge of 100 at a horizontal scale of 1.5 is
  // logged as 150.
  ClientLogWrite("> Options window opened; window on screen at %d,%d, %d x %d.\r\n",
                 static_cast<int>(std::lround(x_ * client::UiScaleX)), static_cast<int>(std::lround(y_ * client::UiScaleY)),
                 static_cast<int>(std::lround(kOptionWindowWidth * client::UiScaleX)),
                 static_cast<int>(std::lround(kOptionWindowHeight * client::UiScaleY)));
}

bool CNewUIOptionWindow::ClosingProcess() {
  // Lists and the slider drag are ended here so that none of them is still active when the window
  // is next shown.
  for (OptionChoiceBox& box : choiceBoxes_) box.open = false;
  panel_.CloseDropDown();
  draggedScaled_ = -1;
  // The hook may be unset, and calling an empty std::function throws, so it is tested first.
  const WindowSystemHooks& hooks = GetWindowSystemHooks();
  if (hooks.saveGameOptions) hooks.saveGameOptions();
  ClientLogWrite("> Options window closed.\r\n");
  return true;
}

void CNewUIOptionWindow::Close() {
  // Adds the click sound to Hide, for closings the player asks for with Escape or the close box.
  Hide();
  audio::PlaySoundEffect(kOptionClickSound);
}

void CNewUIOptionWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kOptionWindowId);
}

void CNewUIOptionWindow::LoadPostProcessCopy() {
  const OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
  // Read into a local first: when there is no hook or the read fails, the working copy, its change
  // mark and the loaded mark stay as they were.
  OptionPostProcessSettings current;
  if (!hooks.read || !hooks.read(current)) return;
  postProcessChanged_ = false;
  postProcess_ = current;
  // One switch stands for two settings and shows on only when both are on. Tone mapping on with
  // colour grading off therefore shows as off.
  realisticColours_ = current.ToneMappingEnable && current.ColorGradeEnable;
  postProcessLoaded_ = true;
}

// A switch a control changed is saved and applied on the next frame; with
// none changed the copy follows the settings, so a change made elsewhere (a
// script, another window) is shown here and never overwritten by it.
void CNewUIOptionWindow::CommitPostProcessWhenChanged() {
  const OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
  // Until one read has succeeded the copy holds default values, and saving it would put those over
  // the player's settings.
  if (!postProcessLoaded_ || !hooks.save) return;
  if (!postProcessChanged_) {
    LoadPostProcessCopy();
    return;
  }
  CommitPostProcess();
}

void CNewUIOptionWindow::SetRealisticColours(bool on) {
  // The copy's own two fields are not touched here; CommitPostProcess fills them from this value.
  realisticColours_ = on;
  postProcessChanged_ = true;
}

void CNewUIOptionWindow::CommitPostProcess() {
  // Cleared before the save, so the next Update goes back to following the settings unless a
  // control changes something again.
  postProcessChanged_ = false;
  // Both fields get the switch's value whichever control caused the commit. If tone mapping was on
  // and colour grading off, the first saved change to any switch therefore turns both off.
  postProcess_.ToneMappingEnable = realisticColours_;
  postProcess_.ColorGradeEnable = realisticColours_;
  // The screen-space shadow replaces the contact shadow.
  if (postProcess_.SSAOEnable) postProcess_.ContactShadowIntensity = 0.0f;
  const OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
  if (hooks.save) hooks.save(postProcess_);
}

void CNewUIOptionWindow::PreviewPostProcess() {
  // The change mark is left alone, so a preview neither saves the copy nor cancels a save that is
  // waiting.
  const OptionPostProcessHooks& hooks = GetOptionPostProcessHooks();
  if (hooks.preview) hooks.preview(postProcess_);
}

bool CNewUIOptionWindow::Update() {
  // While a panel slider is active the post-processing step below is skipped altogether. That also
  // holds back its reload, which would otherwise replace the value being dragged with the saved
  // one.
  WriteBackChangedClientOptions();
  // A dragged slider previews; its release commits.
  if (GraphicsOptionsLoaded() && !panel_.SliderActive()) CommitPostProcessWhenChanged();
  return true;
}

bool CNewUIOptionWindow::UpdateKeyEvent() {
  // Escape undoes one layer at a time: an open panel drop-down, then an open list of the tabbed
  // look, then the window itself. False tells the caller that the key was used.
  if (!IsVisible() || !IsKeyPress(kOptionEscapeKey)) return true;
  if (panel_.CloseDropDown()) return false;
  for (OptionChoiceBox& box : choiceBoxes_)
    if (box.open) {
      box.open = false;
      return false;
    }
  Close();
  return false;
}

bool CNewUIOptionWindow::UpdateMouseEvent() {
  // The HTML host feeds the document every mouse event.
  if (UsesSettingsDocument()) return true;
  // False means the window used the mouse. The panel look does its own handling, so everything
  // after this line belongs to the tabbed look.
  if (UsesPanelLook()) return HandlePanelMouse();
  // ClickIn reads this state, so it is updated once per event before any of the checks below.
  pressOrigin_.Update();
  if (currentPage_ == 2 && HandleScaledSliders()) return false;
  // The button is drawn at 178 from the page's left edge: 102 + 178 = 280. It is offered on the
  // third page alone, and a change of its place in RenderTabPage has to be repeated here.
  if (currentPage_ == 2 && ClickIn(x_ + 280, y_ + 276, 90, 18)) {
    RestoreTabbedDefaults();
    audio::PlaySoundEffect(kOptionClickSound);
    return false;
  }
  // Asked before the tabs and the close box, because an open list takes every mouse event and a
  // click on it must not reach a control underneath.
  if (currentPage_ == 1 && HandleChoiceBoxes()) return false;
  for (int tab = 0; tab < kOptionTabCount; ++tab)
    if (ClickIn(x_ + kOptionTabLeft, y_ + kOptionPageTop + kOptionTabStep * tab, kOptionTabWidth, kOptionTabHeight) &&
        tab != currentPage_) {
      currentPage_ = tab;
      audio::PlaySoundEffect(kOptionClickSound);
      ClientLogWrite("> Options page %d shown.\r\n", tab);
      return false;
    }
  if (HandleCheckRows()) return false;
  if (ClickIn(x_ + kOptionCloseLeft, y_ + kOptionCloseTop, kOptionCloseSize, kOptionCloseSize)) {
    Close();
    return false;
  }
  if (currentPage_ == 0) HandleGeneralBars();
  // The general page's bars do not end the event themselves. They lie inside the window, so this
  // test reports the mouse as used for them as well.
  return !OptionMouseIn(x_, y_, kOptionWindowWidth, kOptionWindowHeight);
}

// Takes screen positions in UI units. The answer comes from pressOrigin_, not from the pointer
// alone, so UpdateMouseEvent has to have run its update for the current frame.
bool CNewUIOptionWindow::ClickIn(int x, int y, int w, int h) const {
  return pressOrigin_.ReleasedIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                 static_cast<float>(h));
}

bool CNewUIOptionWindow::HandleCheckRows() {
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  size_t count = 0;
  const CheckRow* rows = OptionCheckRows(count);
  for (size_t i = 0; i < count; ++i) {
    const CheckRow& row = rows[i];
    // Different pages use the same places: the first and the last page both have a row at 4, 20.
    // Without this test one click would switch a row that is not on show.
    if (row.page != currentPage_) continue;
    if (!ClickIn(x_ + kOptionPageLeft + row.x, y_ + kOptionPageTop + row.y, kOptionCheckWidth, kOptionCheckHeight))
      continue;
    SetCheckRowValue(row, !CheckRowValue(row));
    audio::PlaySoundEffect(kOptionClickSound);
    return true;
  }
  return false;
}

bool CNewUIOptionWindow::HandleChoiceBoxes() {
  const int px = x_ + kOptionPageLeft, py = y_ + kOptionPageTop;
  for (int which = 0; which < 4; ++which) {
    OptionChoiceBox& box = choiceBoxes_[which];
    // At most one list is open at a time, since an open one returns before the code that opens
    // another.
    if (!box.open) continue;
    // An open list takes every event until a release closes it.
    if (!IsKeyRelease(kKeyLeftButton)) return true;
    // Any release closes the list. One on a row also selects it; one elsewhere leaves the
    // selection and the setting unchanged.
    box.open = false;
    for (size_t i = 0; i < box.items.size(); ++i) {
      // Rows hang from the lower edge of the box, 14 units each, so row 2 covers 28 to 41 units
      // below it. RenderChoiceBoxes uses the same sum.
      if (!ClickIn(px + box.x, py + box.y + box.height + kOptionListRow * static_cast<int>(i), box.width,
                   kOptionListRow))
        continue;
      box.selected = static_cast<int>(i);
      // Runs after the new selection is set, because the first two actions read the choice from
      // the box itself.
      switch (which) {
        case 0: WriteResolution(); break;
        case 1: WriteUserFontSize(); break;
        case 2: client::WriteFrameLimitConfig(box.SelectedValue()); break;
        default: SetWindowMode(box.SelectedValue()); break;
      }
      audio::PlaySoundEffect(kOptionClickSound);
      break;
    }
    return true;
  }
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  // A box without entries does not open, as its list would have no row to click.
  for (OptionChoiceBox& box : choiceBoxes_)
    if (!box.items.empty() && ClickIn(px + box.x, py + box.y, box.width, box.height)) {
      box.open = true;
      audio::PlaySoundEffect(kOptionClickSound);
      return true;
    }
  return false;
}

bool CNewUIOptionWindow::HandleScaledSliders() {
  const int b = x_ + kOptionPageLeft;
  ScaledOptionArray& table = ScaledOptionTable();
  for (int i = 0; i < kScaledOptionCount; ++i) {
    ScaledOption& option = table[static_cast<size_t>(i)];
    // 53 is the page top 36 plus the 17 that RenderScaledSliders adds, with 21 units per slider,
    // so both methods have to change together.
    const int top = y_ + 53 + 21 * i;
    // The area runs from 66 to 228 while the track runs from 72 to 222. The 6 spare units on each
    // side make both ends easy to reach, and clamping the fraction turns them into the minimum and
    // maximum.
    const bool over = OptionMouseIn(b + 66, top - 2, 162, 18);
    // A drag starts on the press frame and belongs to this slider until the release, even when the
    // pointer leaves its row. The other sliders are blocked meanwhile by the same member.
    if (draggedScaled_ < 0 && over && IsKeyPress(kKeyLeftButton)) draggedScaled_ = i;
    const bool dragging = draggedScaled_ == i;
    int value = option.value;
    if (dragging && OptionLeftHeld()) {
      const float fraction =
          std::clamp((client::PointerX - static_cast<float>(b + kOptionSliderLeft)) / kOptionSliderWidth, 0.0f, 1.0f);
      const int range = option.maximum - option.minimum;
      // Rounds to the nearest step by adding half a step and cutting the remainder. With minimum
      // 50, maximum 150 and step 5, a fraction of 0.43 gives 43 + 2 = 45, no remainder, and the
      // value 95. The step has to be at least 1, as it divides.
      const int j = static_cast<int>(std::lround(fraction * static_cast<float>(range))) + option.step / 2;
      value = option.minimum + j - j % option.step;
    } else if (draggedScaled_ < 0 && over && client::WheelSteps != 0) {
      value += client::WheelSteps > 0 ? option.step : -option.step;
      // The turn is used up here so that no later code scrolls or changes something with it in the
      // same frame.
      client::WheelSteps = 0;
    }
    // Needed after rounding as well as after the wheel: with a range of 100 and a step of 40 the
    // track's end rounds to 120, beyond the maximum.
    value = std::clamp(value, option.minimum, option.maximum);
    if (value != option.value) {
      option.value = value;
      // A plain number is saved at each change. The other kinds rebuild the display, too heavy for
      // each frame of a drag, so they wait for the release; a wheel turn has no release and
      // applies at once.
      if (option.kind == kScaledKindNumber) {
        clientconfig::SetCustomConfigInt(option.section, option.key, value);
      } else if (!dragging) {
        clientconfig::SetCustomConfigInt(option.section, option.key, value);
        ApplyDisplayChange(option.kind == kScaledKindTooltip, false);
      }
    }
    if (dragging && !OptionLeftHeld()) {
      draggedScaled_ = -1;
      // The table already holds the dragged value, so the saved one is read to find out whether
      // the drag changed anything. Ending where it began skips the rebuild and just plays the
      // click.
      if (option.kind != kScaledKindNumber &&
          option.value != clientconfig::ReadConfigIntCached(option.section, option.key, option.defaultValue)) {
        clientconfig::SetCustomConfigInt(option.section, option.key, option.value);
        ApplyDisplayChange(option.kind == kScaledKindTooltip, false);
      }
      audio::PlaySoundEffect(kOptionClickSound);
      return true;
    }
    if (dragging) return true;
  }
  return false;
}

void CNewUIOptionWindow::RestoreTabbedDefaults() {
  bool tooltipChanged = false;
  // The call reports through tooltipChanged whether the fonts have to be loaded again. The display
  // is applied once at the end, and only when a value that needs it has changed.
  const bool displayChanged = RestoreScaledAndFlagDefaults(tooltipChanged);
  overhead::SetCharacterNamesShown(true);
  if (displayChanged) ApplyDisplayChange(tooltipChanged, false);
}

void CNewUIOptionWindow::HandleGeneralBars() {
  // The bars' left edge: the page's 102 plus 4. The mouse areas begin 6 units before it and end 6
  // after the bar's 146, so 0 and the top level are easy to hit.
  const int u = x_ + 106;
  const int mouseX = static_cast<int>(client::PointerX);
  if (OptionMouseIn(x_ + 100, y_ + 130, 158, 18)) {
    int level = volumeLevel_;
    if (client::WheelSteps != 0) {
      level += client::WheelSteps > 0 ? 1 : -1;
      client::WheelSteps = 0;
    }
    if (OptionLeftHeld()) {
      const int dx = mouseX - u;
      // Level 0 needs the pointer at or left of the edge. Past it the bar has ten parts: dx 14
      // gives 1, dx 15 gives 2, dx 73 gives 6, and dx 146 would give 11, which is cut to 10. A
      // held button overrides a wheel turn of the same frame.
      level = dx <= 0 ? 0 : std::min(10, 1 + dx * 10 / kOptionBarWidth);
    }
    level = std::clamp(level, 0, 10);
    // The audio service is called just on a change, since a held button comes through here every
    // frame.
    if (level != volumeLevel_) {
      volumeLevel_ = level;
      audio::SetMasterVolumeLevel(level);
    }
  }
  if (OptionMouseIn(x_ + 100, y_ + 174, 158, 18)) {
    int level = renderLevel_;
    if (client::WheelSteps != 0) {
      level += client::WheelSteps > 0 ? 1 : -1;
      client::WheelSteps = 0;
    }
    // Five parts for levels 0 to 4: dx 29 gives 0 and dx 30 gives 1. The right margin gives 5 and
    // is clamped to 4. This is the chosen level; GetRenderLevel may still answer lower.
    if (OptionLeftHeld()) level = (mouseX - u) * 5 / kOptionBarWidth;
    renderLevel_ = std::clamp(level, 0, 4);
  }
}

// ---- Drawing ----

namespace {

void RenderOptionHeading(int x, int y, int width, const char* text) {
  OptionText(x, y, text, 0, 0, 1, OptionTextColor(255, 204, 26, 255), kKitFontBold);
  OptionColorRect(static_cast<float>(x), static_cast<float>(y + 13), static_cast<float>(width), 1, 1, 0.8f, 0.1f, 0.3f);
}

void RenderOptionNote(int x, int y, int width, const char* text) {
  OptionText(x, y, text, width, 14, 1, OptionTextColor(150, 150, 150, 255), kKitFontNormal);
}

}  // namespace

void RenderOptionSliderBar(float x, float y, float width, float height, float fraction, int segments) {
  OptionColorRect(x - 1, y - 1, width + 2, height + 2, 0.1f, 0.16f, 0.28f, 1);
  OptionColorRect(x, y, width, height, 0.03f, 0.05f, 0.1f, 1);
  // A fraction outside 0 to 1 is cut, so the fill stays inside the frame.
  const float fill = std::clamp(fraction, 0.0f, 1.0f) * width;
  if (fill > 0.0f) {
    OptionColorRect(x, y, fill, height / 2, 0.35f, 0.62f, 1, 1);
    OptionColorRect(x, y + height / 2, fill, height - height / 2, 0.05f, 0.3f, 0.9f, 1);
  }
  // Dividers lie between the parts, so five segments get four of them, and 0 or 1 gives a plain
  // bar such as the volume's.
  for (int i = 1; i < segments; ++i)
    OptionColorRect(x + static_cast<float>(i) * width / static_cast<float>(segments) - 1, y, 2, height, 0, 0, 0, 1);
}

bool CNewUIOptionWindow::UsesPanelLook() { return !SettingsCatalog().empty() && IsPanelLookAvailable(); }

bool CNewUIOptionWindow::UsesSettingsDocument() const {
  const OptionSettingsDocumentHooks& hooks = GetOptionSettingsDocumentHooks();
  // Both hooks are tested before enabled is called, because calling an empty std::function throws.
  // An empty catalogue rules the document out without asking the host.
  return !SettingsCatalog().empty() && hooks.enabled && hooks.update && hooks.enabled();
}

void CNewUIOptionWindow::UpdateSettingsDocument() {
  const OptionSettingsDocumentHooks& hooks = GetOptionSettingsDocumentHooks();
  if (hooks.update) hooks.update(*this);
}

bool CNewUIOptionWindow::Render() {
  // The document gets its frame from the drawing call, so it advances only while the window is
  // rendered.
  if (UsesSettingsDocument()) {
    UpdateSettingsDocument();
    return true;
  }
  if (UsesPanelLook()) {
    RenderPanel();
    return true;
  }
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderTabFrame();
  RenderTabPage();
  // The page has already drawn the closed boxes. Open lists get a second pass after everything
  // else, so they cover the lines and boxes below them.
  if (currentPage_ == 1) RenderChoiceBoxes(true);
  layer.SetColor(1, 1, 1, 1);
  layer.DisableAlphaBlend();
  return true;
}

void CNewUIOptionWindow::RenderTabFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // Under the sixth HUD look the window stands on the new-window frame, whose
  // picture hides the windows under it; the translucent body is the other
  // looks' own.
  const bool skinned = RenderPanelFrame(x, y, kOptionWindowWidth, kOptionWindowHeight);
  if (!skinned) {
    OptionColorRect(x - 1, y - 1, kOptionWindowWidth + 2, kOptionWindowHeight + 2, 0.45f, 0.35f, 0.12f, 0.9f);
    OptionColorRect(x, y, kOptionWindowWidth, kOptionWindowHeight, 0.02f, 0.02f, 0.03f, 0.92f);
    OptionColorRect(x, y, kOptionWindowWidth, 26, 0.12f, 0.08f, 0.03f, 0.95f);
    OptionColorRect(x, y + 26, kOptionWindowWidth, 1, 1, 0.8f, 0.1f, 0.55f);
    OptionColorRect(x + 92, y + 36, 1, 258, 1, 0.8f, 0.1f, 0.25f);
  } else {
    OptionColorRect(x + 92, y + 36, 1, 258, 0.23f, 0.31f, 0.38f, 0.8f);
  }
  const int cx = x_ + kOptionCloseLeft, cy = y_ + kOptionCloseTop;
  if (OptionMouseIn(cx, cy, kOptionCloseSize, kOptionCloseSize))
    OptionColorRect(static_cast<float>(cx), static_cast<float>(cy), kOptionCloseSize, kOptionCloseSize, 0.6f, 0, 0, 0.9f);
  OptionText(x_, y_ + 7, "Op\xC3\xA7\xC3\xB5" "es", kOptionWindowWidth, 0, 3, OptionTextColor(255, 204, 26, 255),
             kKitFontBold);
  OptionText(cx, cy + 1, "X", kOptionCloseSize, 0, 3, OptionTextColor(230, 230, 230, 255), kKitFontBold);
}

void CNewUIOptionWindow::RenderTabPage() {
  // The tab strip.
  for (int tab = 0; tab < kOptionTabCount; ++tab) {
    // The same rectangle is tested in UpdateMouseEvent, so a change of the strip's layout goes
    // through the shared constants.
    const int tx = x_ + kOptionTabLeft, ty = y_ + kOptionPageTop + kOptionTabStep * tab;
    const bool selected = tab == currentPage_;
    if (selected)
      OptionColorRect(static_cast<float>(tx), static_cast<float>(ty), kOptionTabWidth, kOptionTabHeight, 0.3f, 0.22f,
                      0.06f, 0.95f);
    else
      OptionColorRect(static_cast<float>(tx), static_cast<float>(ty), kOptionTabWidth, kOptionTabHeight, 0.16f, 0.13f,
                      0.06f, 0.95f);
    OptionText(tx, ty + 5, kOptionTabCaptions[tab], kOptionTabWidth, 0, 3,
               selected ? OptionTextColor(255, 204, 26, 255) : OptionTextColor(200, 200, 200, 255), kKitFontNormal);
  }
  // b and a are the page's corner on the screen. Offsets from a match the mouse areas counted from
  // y_: the volume bar at a + 98 is y_ + 134, inside the area from 130 to 148.
  const int b = x_ + kOptionPageLeft, a = y_ + kOptionPageTop;
  const uint32_t white = OptionTextColor(255, 255, 255, 255);
  char value[32];
  switch (currentPage_) {
    case 0:
      RenderOptionHeading(b, a, 270, "Jogo");
      RenderOptionHeading(b, a + 80, 270, "Volume");
      RenderOptionSliderBar(static_cast<float>(b + 4), static_cast<float>(a + 98), kOptionBarWidth, 10,
                            static_cast<float>(volumeLevel_) / 10.0f, 0);
      std::snprintf(value, sizeof(value), "%d/10", volumeLevel_);
      OptionText(b + 156, a + 96, value, 114, 14, 4, white, kKitFontNormal);
      RenderOptionHeading(b, a + 124, 270, "Efeitos");
      RenderOptionSliderBar(static_cast<float>(b + 4), static_cast<float>(a + 142), kOptionBarWidth, 10,
                            static_cast<float>(GetRenderLevel() + 1) / 5.0f, 5);
      // Levels 0 to 4 are shown as 1 to 5, so the lowest still fills one segment; level 2 reads
      // "3/5" and fills 60 percent. The level in force is shown, which a low-spec ceiling can hold
      // below the one chosen with the mouse.
      std::snprintf(value, sizeof(value), "%d/5", GetRenderLevel() + 1);
      OptionText(b + 156, a + 140, value, 114, 14, 4, white, kKitFontNormal);
      RenderOptionNote(b + 4, a + 157, 262, "Menos efeitos = mais FPS");
      break;
    case 1: {
      const uint32_t label = OptionTextColor(200, 200, 200, 255);
      RenderOptionHeading(b, a, 270, "Tela");
      OptionText(b + 4, a + 20, "Resolu\xC3\xA7\xC3\xA3o", 0, 0, 1, label, kKitFontNormal);
      OptionText(b + 4, a + 58, "Fonte", 0, 0, 1, label, kKitFontNormal);
      OptionText(b + 74, a + 58, "FPS", 0, 0, 1, label, kKitFontNormal);
      RenderOptionNote(b + 4, a + 104, 262, "A resolu\xC3\xA7\xC3\xA3o muda na hora.");
      OptionText(b + 4, a + 124, "Modo de tela", 0, 0, 1, label, kKitFontNormal);
      RenderChoiceBoxes(false);
      break;
    }
    case 2:
      RenderOptionHeading(b, a, 270, "Escala e desempenho");
      RenderScaledSliders();
      RenderOptionHeading(b, a + 106, 270, "Gr\xC3\xA1" "ficos");
      RenderOptionHeading(b, a + 164, 270, "Interface");
      {
        const bool over = OptionMouseIn(b + 178, y_ + 276, 90, 18);
        if (over)
          OptionColorRect(static_cast<float>(b + 178), static_cast<float>(y_ + 276), 90, 18, 0.3f, 0.22f, 0.06f, 0.95f);
        else
          OptionColorRect(static_cast<float>(b + 178), static_cast<float>(y_ + 276), 90, 18, 0.16f, 0.13f, 0.06f, 0.95f);
        OptionColorRect(static_cast<float>(b + 178), static_cast<float>(y_ + 276), 90, 1, 1, 0.8f, 0.1f, 0.6f);
        OptionColorRect(static_cast<float>(b + 178), static_cast<float>(y_ + 276 + 17), 90, 1, 1, 0.8f, 0.1f, 0.6f);
        OptionText(b + 178, y_ + 279, "Restaurar padr\xC3\xA3o", 90, 0, 3, OptionTextColor(255, 220, 120, 255),
                   kKitFontNormal);
      }
      break;
    case 3:
      RenderOptionHeading(b, a, 270, "Efeitos visuais");
      RenderOptionNote(b + 4, y_ + 266, 262, "Efeitos visuais avan\xC3\xA7" "ados. Desligue se o FPS cair.");
      // Only a reminder: the page's other switches can still be clicked while the main one is off.
      if (!postProcess_.PostProcessEnable)
        OptionText(b + 4, y_ + 280, "Marque \"Ativar efeitos visuais\" para usar.", 262, 14, 1,
                   OptionTextColor(255, 170, 90, 255), kKitFontNormal);
      break;
    default: break;
  }
  // Drawn after the page's own lines, for whichever page is showing. The second page has no rows
  // in the table and gets none.
  RenderCheckRows();
}

void CNewUIOptionWindow::RenderScaledSliders() {
  const int b = x_ + kOptionPageLeft;
  // Shown while no slider is hovered or dragged; otherwise the slider's own tip takes its place.
  const char* note = "Tudo fica salvo e vale na hora.";
  const ScaledOptionArray& table = ScaledOptionTable();
  for (int i = 0; i < kScaledOptionCount; ++i) {
    const ScaledOption& option = table[static_cast<size_t>(i)];
    const int top = y_ + kOptionPageTop + 17 + 21 * i;
    const bool hot = draggedScaled_ == i || OptionMouseIn(b + 66, top - 2, 162, 18);
    if (hot) note = option.tip;
    OptionText(b + 4, top, option.label, 66, 14, 1, OptionTextColor(210, 210, 215, 255), kKitFontNormal);
    // The divisor is at least 1, so an option whose minimum equals its maximum does not divide by
    // zero.
    const float fraction = static_cast<float>(option.value - option.minimum) /
                           static_cast<float>(std::max(1, option.maximum - option.minimum));
    RenderOptionSliderBar(static_cast<float>(b + kOptionSliderLeft), static_cast<float>(top + 3), kOptionSliderWidth, 8,
                          fraction, 0);
    // The knob is centred on the value's point: 75 in a range of 50 to 150 is a quarter, 37.5
    // units along the track, and the 8-unit outline starts 4 units before it.
    const float knob = static_cast<float>(b + kOptionSliderLeft) + std::clamp(fraction, 0.0f, 1.0f) * kOptionSliderWidth;
    OptionColorRect(knob - 4, static_cast<float>(top - 1), 8, 16, 0, 0, 0, 0.9f);
    if (hot)
      OptionColorRect(knob - 3, static_cast<float>(top), 6, 14, 1, 0.86f, 0.35f, 1);
    else
      OptionColorRect(knob - 3, static_cast<float>(top), 6, 14, 0.86f, 0.72f, 0.35f, 1);
    char value[32];
    // Numbers are shown as thresholds, "300+" for 300, and 0 or less as "Nunca". The other kinds
    // are percentages.
    if (option.kind == kScaledKindNumber) {
      if (option.value > 0)
        std::snprintf(value, sizeof(value), "%d+", option.value);
      else
        std::snprintf(value, sizeof(value), "Nunca");
    } else {
      std::snprintf(value, sizeof(value), "%d%%", option.value);
    }
    OptionText(b + 230, top, value, 40, 14, 4, OptionTextColor(255, 204, 26, 255), kKitFontBold);
  }
  RenderOptionNote(b + 4, y_ + 280, 170, note);
}

void CNewUIOptionWindow::RenderCheckRows() {
  size_t count = 0;
  const CheckRow* rows = OptionCheckRows(count);
  for (size_t i = 0; i < count; ++i) {
    const CheckRow& row = rows[i];
    if (row.page != currentPage_) continue;
    const int px = x_ + kOptionPageLeft + row.x, py = y_ + kOptionPageTop + row.y;
    const bool on = CheckRowValue(row);
    // Three nested squares make the box: a border of 10, a dark inside of 8 and, when on, a mark
    // of 4, each centred in the one before.
    OptionColorRect(static_cast<float>(px), static_cast<float>(py + 2), kOptionCheckBox, kOptionCheckBox, 0.45f, 0.35f,
                    0.12f, 1);
    OptionColorRect(static_cast<float>(px + 1), static_cast<float>(py + 3), kOptionCheckBox - 2, kOptionCheckBox - 2,
                    0.03f, 0.05f, 0.1f, 1);
    if (on)
      OptionColorRect(static_cast<float>(px + 3), static_cast<float>(py + 5), kOptionCheckBox - 6, kOptionCheckBox - 6,
                      1, 0.8f, 0.1f, 1);
    OptionText(px + kOptionCheckBox + 4, py, row.caption, 0, 0, 1,
               on ? OptionTextColor(255, 255, 255, 255) : OptionTextColor(170, 170, 170, 255), kKitFontNormal);
  }
}

void CNewUIOptionWindow::RenderChoiceBoxes(bool openLists) {
  const int px = x_ + kOptionPageLeft, py = y_ + kOptionPageTop;
  for (const OptionChoiceBox& box : choiceBoxes_) {
    const float bx = static_cast<float>(px + box.x), by = static_cast<float>(py + box.y);
    // The two passes share the loop: false draws each closed box with its selected text, true
    // draws just the rows of a box that is open.
    if (!openLists) {
      OptionColorRect(bx - 1, by - 1, static_cast<float>(box.width + 2), static_cast<float>(box.height + 2), 0.23f,
                      0.31f, 0.38f, 0.9f);
      OptionColorRect(bx, by, static_cast<float>(box.width), static_cast<float>(box.height), 0.03f, 0.05f, 0.1f, 1);
      OptionText(px + box.x + 3, py + box.y + 1, box.SelectedText(), box.width - 6, 0, 1,
                 OptionTextColor(230, 230, 230, 255), kKitFontNormal);
      continue;
    }
    if (!box.open) continue;
    // The open list covers the page's lines under it: its rows are laid out on their own.
    text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/list" : std::string());
    // The list is as tall as its entries need, 14 units each, so seven frame limits take 98. It is
    // not cut or scrolled.
    const float height = static_cast<float>(kOptionListRow * static_cast<int>(box.items.size()));
    OptionColorRect(bx - 1, by + static_cast<float>(box.height) - 1, static_cast<float>(box.width + 2), height + 2,
                    0.45f, 0.35f, 0.12f, 1);
    OptionColorRect(bx, by + static_cast<float>(box.height), static_cast<float>(box.width), height, 0.05f, 0.05f, 0.08f,
                    1);
    for (size_t i = 0; i < box.items.size(); ++i) {
      // Has to stay the same sum as in HandleChoiceBoxes, or the row lit under the pointer would
      // not be the one a click selects.
      const int rowY = py + box.y + box.height + kOptionListRow * static_cast<int>(i);
      const bool over = OptionMouseIn(px + box.x, rowY, box.width, kOptionListRow);
      if (over)
        OptionColorRect(bx, static_cast<float>(rowY), static_cast<float>(box.width), kOptionListRow, 0.3f, 0.22f, 0.06f,
                        1);
      OptionText(px + box.x + 3, rowY + 1, box.items[i].second, box.width - 6, 0, 1,
                 static_cast<int>(i) == box.selected ? OptionTextColor(255, 204, 26, 255)
                                                     : OptionTextColor(230, 230, 230, 255),
                 kKitFontNormal);
    }
  }
}

}  // namespace qx::ui
