// The chat log's wide layout: the frame with its resize grip, the tab bar,
// the mode and settings menus, the tab dialog and the coloured line drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "ui/ChatDrawing.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatNeighbours.h"
#include "ui/TextInputBox.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// Draws the wide chat layout and handles the mouse on it: frame and resize grip, tab bar, mode
// menu, settings menu, tab dialog and the coloured lines. Drawing and mouse handling compute their
// rectangles separately from the same numbers, so a position changed in a Render method has to
// change in the matching Handle method too. The Handle methods return true when the mouse is taken
// and false when it may go on to something else. Clicks act on release, and press_ is asked
// whether the press belonged to the same rectangle. Settings and tabs are saved as soon as a
// change is complete.
struct Rgb {
  int r, g, b;
};

// Red ends up in the lowest byte and alpha in the highest: {255, 80, 60} at full alpha gives
// 0xFF3C50FF. Alpha is limited here, but the colour parts must already be 0..255.
uint32_t Pack(Rgb c, float alpha) {
  const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
  return (a << 24) | (static_cast<uint32_t>(c.b) << 16) | (static_cast<uint32_t>(c.g) << 8) |
         static_cast<uint32_t>(c.r);
}

using chat::Fill;

// Measures in the font that is selected at the moment, so the right font must be set before the
// call. 30 pixels at a scale of 1.5 are 20 layout units.
int UnitsWide(const std::string& text) {
  const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
  return static_cast<int>(std::lround(static_cast<float>(KitText().GetTextExtentPoint(text.c_str()).cx) / scale));
}

// Leaves its font and colours selected in the shared renderer, which later measuring depends on.
void DrawText(int x, int y, const std::string& text, Rgb colour, float alpha = 1.0f, int font = kKitFontNormal) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetBgColor(0);
  renderer.SetTextColor(Pack(colour, alpha));
  renderer.RenderText(x, y, text.c_str(), 0, 0, 1);
}

void DrawHint(int x, int y, const std::string& text) {
  // Four units of margin on each side of the text.
  const int w = UnitsWide(text) + 8;
  Fill(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), 13, 0, 0, 0, 0.8f);
  DrawText(x + 4, y + 1, text, {235, 235, 240});
}

bool Released() { return IsKeyRelease(kKeyLeftButton); }
bool RightReleased() { return IsKeyRelease(2); }
bool AnyRelease() { return Released() || RightReleased(); }

void WideClick() { chat::PlayClick(); }

struct TypeRow {
  int bit;
  const char* label;
  Rgb colour;
};
// The bit is the position in a tab's mask, and the place in the table decides the cell in the
// dialog. Rows can be reordered freely, but the loops count 11 of them. The split literal before
// "a" is needed because a is a hex digit and would otherwise be read as part of the escape.
constexpr TypeRow kTypeRows[] = {{1, "Normal", {235, 235, 235}},     {10, "Mundial", {255, 150, 60}},
                                 {2, "Sussurro", {255, 110, 190}},   {8, "Avisos", {255, 210, 70}},
                                 {5, "Party", {90, 210, 255}},       {3, "Sistema", {110, 160, 255}},
                                 {6, "Guild", {90, 230, 150}},       {4, "Erro", {255, 80, 60}},
                                 {7, "Alian\xC3\xA7" "a", {160, 200, 255}}, {9, "Gens", {200, 200, 210}},
                                 {31, "S\xC3\xB3 com\xC3\xA9rcio", {236, 196, 104}}};

struct ModeRow {
  const char* label;
  Rgb colour;
  const char* hint;
};
// The row number is passed to SetInputMode as the mode, so the order is part of the meaning. Row 4
// is also marked while the whisper box is shown.
constexpr ModeRow kModeRows[] = {{"Normal", {238, 238, 238}, ""},
                                 {"Party", {120, 200, 255}, "~"},
                                 {"Guild", {130, 235, 150}, "@"},
                                 {"Gens", {210, 210, 225}, "$"},
                                 {"Sussurro", {255, 150, 220}, "F3"}};

// Centres the 236 wide dialog: on an 800 wide screen it starts at 282, and 282 + 118 is the
// middle, 400.
float DialogX0() { return (client::GetScreenWidth() - 640.0f) * 0.5f + 320.0f - 118.0f; }

// Sorts an alpha into the five steps of the settings menu. The limits lie 0.01 below the steps
// 0.25, 0.45, 0.65 and 0.85, so float rounding cannot push a step into the one below.
int AlphaLevel(float alpha) {
  if (alpha >= 0.84f) return 4;
  if (alpha >= 0.64f) return 3;
  if (alpha >= 0.44f) return 2;
  if (alpha >= 0.24f) return 1;
  return 0;
}

}  // namespace

int CNewUIChatLogWindow::TabWidth(int index) const {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return 0;
  // The width follows the name, with 14 units of padding in total.
  return UnitsWide(tabs_[static_cast<size_t>(index)].name) + 14;
}

// Adds up the tabs to the left with 2 units between them. For widths of 40 and 44 the third tab
// starts at x_ + 6 + 42 + 46 = x_ + 94. The mouse code uses the same sum, so clicks match what is
// drawn.
int CNewUIChatLogWindow::TabX(int index) const {
  int x = x_ + 6;
  for (int i = 0; i < index && i < static_cast<int>(tabs_.size()); ++i) x += TabWidth(i) + 2;
  return x;
}

void CNewUIChatLogWindow::RenderWideFrame() {
  // y_ lies between the lines and the tab bar: the frame reaches up by the height of the lines and
  // down 21 units over the bar.
  const float x = static_cast<float>(x_), top = static_cast<float>(y_ - height_ - 2);
  const float bottom = static_cast<float>(y_ + 21), w = static_cast<float>(width_);
  if (panelAlpha_ > 0.0f) Fill(x, top, w, bottom - top, 0, 0, 0, panelAlpha_);
  Fill(x, top, 7, 1.5f, 0.78f, 0.78f, 0.8f, 0.85f);
  Fill(x, top, 1.5f, 7, 0.78f, 0.78f, 0.8f, 0.85f);
  Fill(x, bottom - 1.5f, 7, 1.5f, 0.78f, 0.78f, 0.8f, 0.85f);
  Fill(x, bottom - 7, 1.5f, 7, 0.78f, 0.78f, 0.8f, 0.85f);
  const float right = x + w;
  const bool overGrip = CheckMouseIn(right - 12, top, 12, 12);
  // Stays bright during a drag, even when the pointer has left the grip.
  const float bright = overGrip || resizing_ ? 0.95f : 0.62f;
  Fill(right - 7, top, 7, 1.5f, bright, bright, bright, 0.9f);
  Fill(right - 1.5f, top, 1.5f, 7, bright, bright, bright, 0.9f);
  // Draws six dots as a triangle in the corner: three along the top, two below them and one at the
  // bottom, all keeping clear of the right edge.
  for (int row = 1; row <= 3; ++row)
    for (int d = 0; d < row; ++d)
      Fill(right - 3.0f * static_cast<float>(row) + 3.0f * static_cast<float>(d) - 1, top + 3.0f * static_cast<float>(d) + 2, 1, 1, bright, bright,
           bright, 0.9f);
  if (overGrip && !resizing_ && !modeMenuOpen_ && !settingsMenuOpen_ && !tabDialogOpen_)
    DrawHint(static_cast<int>(right) - 120, static_cast<int>(top) - 14, "Arraste para mudar o tamanho");
}

void CNewUIChatLogWindow::RenderTabBar() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  Fill(x, y + 2, static_cast<float>(width_), 19, 0, 0, 0, 0.22f);
  // The hint is remembered and drawn after the loop, so tabs and buttons drawn later do not cover
  // it.
  std::string hint;
  int hintX = 0;
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    const int tx = TabX(i), tw = TabWidth(i);
    const bool over = CheckMouseIn(static_cast<float>(tx), y + 3, static_cast<float>(tw), 17);
    if (i == activeTab_) Fill(static_cast<float>(tx + 1), y + 18, static_cast<float>(tw - 2), 1.5f, 0.84f, 0.68f, 0.34f, 1);
    const std::string& name = tabs_[static_cast<size_t>(i)].name;
    // The active tab keeps its gold colour under the pointer; the lighter grey marks a hovered tab
    // that is not active.
    const Rgb colour = i == activeTab_ ? Rgb{236, 196, 104} : over ? Rgb{225, 225, 230} : Rgb{118, 118, 124};
    DrawText(tx + (tw - UnitsWide(name)) / 2, y_ + 6, name, colour);
    if (over) {
      hint = "Clique direito: configurar a aba";
      hintX = tx;
    }
  }
  // The button for a new tab disappears when all places are taken, and HandleTabMouse uses the
  // same test.
  if (static_cast<int>(tabs_.size()) < kChatMaxTabs) {
    const int nx = x_ + width_ - 40;
    const bool over = CheckMouseIn(static_cast<float>(nx), y + 3, 14, 17);
    DrawText(nx + 4, y_ + 6, "+", over ? Rgb{225, 225, 230} : Rgb{118, 118, 124});
    if (over) {
      hint = "Nova aba";
      hintX = nx;
    }
  }
  const float gx = x + static_cast<float>(width_) - 20;
  const bool overGear = CheckMouseIn(static_cast<float>(x_ + width_ - 22), y + 3, 17, 16);
  const float g = overGear || settingsMenuOpen_ ? 0.92f : 0.5f;
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(g, g, g, 1);
  RenderImage(35505, gx, y + 4.5f, 13, 13);
  // The layer colour tints what is drawn next, so it goes back to white after the gear.
  layer.SetColor(1, 1, 1, 1);
  if (overGear) {
    hint = "Configura\xC3\xA7\xC3\xB5" "es do chat";
    hintX = x_ + width_ - 120;
  }
  if (!hint.empty() && !tabDialogOpen_ && !modeMenuOpen_ && !settingsMenuOpen_) DrawHint(hintX, y_ + 3 - 14, hint);
}

void CNewUIChatLogWindow::RenderModeMenu() {
  const CNewUIChatInputBox* input = GetChatInputBox();
  if (!modeMenuOpen_ || input == nullptr) return;
  const float x = static_cast<float>(x_ + 2), top = static_cast<float>(y_ - 65);
  Fill(x, top, 92, 84, 0.05f, 0.05f, 0.07f, 0.92f);
  // An open whisper box counts as the whisper row, whatever mode the input box reports.
  const int current = input->IsWhisperBoxShown() ? 4 : input->InputMode();
  for (int row = 0; row < 5; ++row) {
    // Five rows of 16 units fill the 84 high box with 2 units left above and below.
    const float ry = static_cast<float>(y_ - 63 + 16 * row);
    if (CheckMouseIn(x, ry, 92, 16)) Fill(x, ry, 92, 16, 1, 1, 1, 0.1f);
    if (row == current) Fill(x + 3, ry + 4, 2, 8, 0.84f, 0.68f, 0.34f, 1);
    DrawText(x_ + 10, static_cast<int>(ry) + 2, kModeRows[row].label, kModeRows[row].colour);
    if (*kModeRows[row].hint != '\0')
      DrawText(x_ + 88 - UnitsWide(kModeRows[row].hint), static_cast<int>(ry) + 2, kModeRows[row].hint, {130, 130, 140});
  }
}

void CNewUIChatLogWindow::RenderSettingsMenu() {
  if (!settingsMenuOpen_) return;
  const int right = x_ + width_;
  const float mx = static_cast<float>(right - 180), top = static_cast<float>(y_ - 104);
  Fill(mx, top, 178, 104, 0.05f, 0.05f, 0.07f, 0.92f);
  DrawText(right - 174, y_ - 101, "Configura\xC3\xA7\xC3\xB5" "es do chat", {236, 196, 104});
  Fill(mx + 6, top + 17, 166, 1, 0.84f, 0.68f, 0.34f, 0.6f);
  const CNewUIChatInputBox* input = GetChatInputBox();
  char alpha[16];
  std::snprintf(alpha, sizeof(alpha), "%d%%", static_cast<int>(std::lround(panelAlpha_ * 100.0f)));
  // Values, labels and the switch in HandleWideFrameMouse share one row order and have to be
  // changed together. An empty value draws nothing on the right.
  const std::string values[5] = {
      alpha, std::to_string(shownLines_), input != nullptr && input->IsWhisperBlocked() ? "Sim" : "N\xC3\xA3o",
      activeTab_ >= 0 && activeTab_ < static_cast<int>(tabs_.size()) ? tabs_[static_cast<size_t>(activeTab_)].name
                                                                     : std::string(),
      ""};
  static const char* const kLabels[5] = {"Fundo do chat", "Linhas", "Bloquear sussurros", "Configurar a aba",
                                         "Restaurar abas padr\xC3\xA3o"};
  for (int row = 0; row < 5; ++row) {
    const float ry = top + 21 + 16.0f * static_cast<float>(row);
    if (CheckMouseIn(mx, ry, 178, 16)) Fill(mx, ry, 178, 16, 1, 1, 1, 0.1f);
    DrawText(right - 174, static_cast<int>(ry) + 2, kLabels[row], {225, 225, 230});
    if (!values[row].empty())
      DrawText(right - 6 - UnitsWide(values[row]), static_cast<int>(ry) + 2, values[row], {236, 196, 104});
  }
}

void CNewUIChatLogWindow::RenderTabDialog() {
  if (!tabDialogOpen_) return;
  const float x0 = DialogX0();
  IKitDrawLayer& layer = KitDraw();
  Fill(x0, 100, 236, 214, 0.06f, 0.06f, 0.08f, 0.94f);
  RenderImage(31309, x0, 100, 236, 214);
  // A new tab has editedTab_ at -1, which changes the title and leaves out the delete button.
  const bool editing = editedTab_ >= 0;
  const std::string title = editing ? "Configurar aba" : "Nova aba";
  DrawText(static_cast<int>(x0) + (236 - UnitsWide(title)) / 2, 109, title, {235, 235, 240});
  Fill(x0 + 20, 134, 196, 16, 0, 0, 0, 0.6f);
  if (tabNameBox_) tabNameBox_->Render();
  for (int r = 0; r < 11; ++r) {
    // Two columns, filled row by row. For r = 5 the column is 1 and the row 5 / 2 = 2, so the box
    // sits at x0 + 130 and 198.
    const float rx = x0 + 26 + static_cast<float>(r % 2) * 104, ry = 160 + static_cast<float>(r / 2) * 19;
    // Shows the working copy, so ticks not yet saved are visible here while the tab itself is
    // unchanged.
    const bool checked = (workingMask_ >> kTypeRows[r].bit) & 1u;
    Fill(rx, ry + 2, 11, 11, 0.8f, 0.8f, 0.82f, 0.9f);
    Fill(rx + 1, ry + 3, 9, 9, 0.08f, 0.08f, 0.1f, 1);
    if (checked) Fill(rx + 3, ry + 5, 5, 5, 0.84f, 0.68f, 0.34f, 1);
    DrawText(static_cast<int>(rx) + 16, static_cast<int>(ry) + 1, kTypeRows[r].label, kTypeRows[r].colour);
  }
  static const char* const kButtons[3] = {"Salvar", "Cancelar", "Excluir"};
  // Deleting is offered under the same condition that DeleteEditedTab demands.
  const int buttons = editing && tabs_.size() >= 2 ? 3 : 2;
  for (int b = 0; b < buttons; ++b) {
    const float bx = x0 + 13 + static_cast<float>(b) * 73;
    const bool over = CheckMouseIn(bx, 284, 64, 19);
    Fill(bx, 284, 64, 19, over ? 0.3f : 0.2f, over ? 0.26f : 0.18f, 0.12f, 0.95f);
    DrawText(static_cast<int>(bx) + (64 - UnitsWide(kButtons[b])) / 2, 289, kButtons[b], {235, 235, 240});
  }
  layer.SetColor(1, 1, 1, 1);
}

// Builds the look in layers: the type sets the base, a loaded style replaces the text colour, and
// the colour of an announced item replaces that. The line is then drawn piece by piece from left
// to right.
void CNewUIChatLogWindow::RenderChatLine(float x, float y, const ChatLine& line, float alpha, bool highlight) {
  struct Look {
    const char* prefix;
    Rgb prefixColour, nameColour, textColour;
  };
  // The default serves plain chat and any type without a case of its own.
  Look look{"", {0, 0, 0}, {225, 225, 232}, {240, 240, 240}};
  switch (line.type) {
    case TYPE_WHISPER_MESSAGE: look = {"[PM] ", {255, 90, 200}, {255, 150, 220}, {255, 210, 238}}; break;
    case TYPE_SYSTEM_MESSAGE: look.textColour = {30, 144, 255}; break;
    case TYPE_ERROR_MESSAGE: look.textColour = {255, 70, 60}; break;
    case TYPE_PARTY_MESSAGE: look = {"[Party] ", {60, 170, 255}, {130, 205, 255}, {240, 240, 240}}; break;
    case TYPE_GUILD_MESSAGE: look = {"[Guild] ", {60, 220, 100}, {140, 240, 150}, {240, 240, 240}}; break;
    case TYPE_UNION_MESSAGE: look = {"[Alian\xC3\xA7" "a] ", {190, 220, 50}, {220, 235, 120}, {240, 240, 240}}; break;
    case TYPE_GM_MESSAGE: look = {"[GM] ", {255, 200, 0}, {255, 225, 90}, {255, 236, 170}}; break;
    case TYPE_GENS_MESSAGE: look = {"[Gens] ", {180, 180, 200}, {215, 215, 230}, {240, 240, 240}}; break;
    case TYPE_POST_MESSAGE: look = {"", {0, 0, 0}, {242, 122, 52}, {248, 166, 116}}; break;
    default: break;
  }
  const size_t close = line.text.find("] ");
  // The item name must open the text in brackets and close within the first 24 bytes, and the
  // record must really carry item bytes. Typed brackets alone are not drawn as a link.
  const bool itemLink = !line.text.empty() && line.text[0] == '[' && close != std::string::npos && close < 24 &&
                        IsTradeLine(line) && line.hasItemLink != 0;
  if (itemLink && (line.type == TYPE_CHAT_MESSAGE || line.type == TYPE_POST_MESSAGE)) look.nameColour = {236, 196, 104};
  if (highlight)
    look.nameColour = {(look.nameColour.r + 255) / 2, (look.nameColour.g + 255) / 2, (look.nameColour.b + 255) / 2};
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  const bool notice = line.type == TYPE_SYSTEM_MESSAGE || line.type == TYPE_ERROR_MESSAGE;
  const int font = notice ? kKitFontBold : kKitFontNormal;
  Rgb textColour = look.textColour;
  float textAlpha = a;
  if (const auto style = styles_.find(line.type); style != styles_.end()) {
    textColour = {style->second.text[0], style->second.text[1], style->second.text[2]};
    // The fourth style value scales the fade of the line and does not replace it: 128 at a line
    // alpha of 0.5 gives about 0.25.
    textAlpha = a * static_cast<float>(style->second.text[3]) / 255.0f;
  }
  // An announced item's line takes the item's colour.
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  uint8_t linkRgb[3] = {};
  // Only the colour is taken over here; the alpha worked out from the style still applies.
  if (!line.name.empty() && hooks.itemLinkColour && hooks.itemLinkColour(line.name, line.text, linkRgb))
    textColour = {linkRgb[0], linkRgb[1], linkRgb[2]};
  int cx = static_cast<int>(x);
  const int cy = static_cast<int>(y);
  if (notice) {
    // The bold font has to be selected before UnitsWide, otherwise the dark backing would be
    // measured for narrower or wider letters than those drawn.
    KitText().SetFont(font);
    const std::string whole = (line.name.empty() ? std::string() : line.name + ": ") + line.text;
    Fill(x - 2, y - 1, static_cast<float>(UnitsWide(whole) + 4), 14, 0, 0, 0, a * 150.0f / 255.0f);
  }
  // A continuation has no name, so it gets neither prefix nor sender and starts at the left edge.
  if (!line.name.empty()) {
    if (*look.prefix != '\0') {
      DrawText(cx, cy, look.prefix, look.prefixColour, a, font);
      cx += UnitsWide(look.prefix);
    }
    const std::string name = line.name + ": ";
    DrawText(cx, cy, name, look.nameColour, a, font);
    cx += UnitsWide(name);
  }
  if (itemLink) {
    // Takes the bracket with its trailing blank: in "[Sword] 10" close is 6 and the first 8 bytes
    // are drawn in the link colour.
    const std::string bracket = line.text.substr(0, close + 2);
    DrawText(cx, cy, bracket, {228, 218, 196}, a, font);
    cx += UnitsWide(bracket);
    DrawText(cx, cy, line.text.substr(close + 2), textColour, textAlpha, font);
  } else {
    DrawText(cx, cy, line.text, textColour, textAlpha, font);
  }
  // Back to the normal font, because tab widths and other texts are measured in whatever font is
  // selected.
  KitText().SetFont(kKitFontNormal);
}

// A running resize comes first, then the grip, then the open menu. The order lets a drag go on
// over other parts of the frame.
bool CNewUIChatLogWindow::HandleWideFrameMouse() {
  const bool held = IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton);
  const int right = x_ + width_;
  if (resizing_) {
    if (held) {
      // Dragging upward makes the value positive, as y grows downward. The distance counts from
      // the start of the drag, so rounding errors do not add up.
      const float steps = static_cast<float>(dragStartY_ - static_cast<int>(client::PointerY)) / 15.0f;
      const int lines = static_cast<int>(std::lround(steps)) + dragStartLines_;
      const int groups = lines / 3;
      // Snaps down to groups of three between 6 and 15. Starting at 6 lines, 50 units upward give
      // 3 more, so 9; a result of 8 falls back to 6.
      const int count = groups < 2 ? 6 : groups > 5 ? 15 : groups * 3;
      if (count != shownLines_) SetShownLineCount(count);
    } else {
      resizing_ = false;
      // Saved once, when the button is let go, and not at each step of the drag.
      SaveChatSettings();
    }
    return true;
  }
  if (IsKeyPress(kKeyLeftButton) && !modeMenuOpen_ && !settingsMenuOpen_ && !tabDialogOpen_ &&
      CheckMouseIn(static_cast<float>(right - 12), static_cast<float>(y_ - height_ - 2), 12, 12)) {
    resizing_ = true;
    dragStartY_ = static_cast<int>(client::PointerY);
    dragStartLines_ = shownLines_;
    return true;
  }
  if (modeMenuOpen_) {
    CNewUIChatInputBox* input = GetChatInputBox();
    // The menu acts on the input box, so it closes when that box is gone or hidden.
    if (input == nullptr || !input->IsVisible()) {
      modeMenuOpen_ = false;
      return false;
    }
    const float mx = static_cast<float>(x_ + 2), top = static_cast<float>(y_ - 65);
    if (CheckMouseIn(mx, top, 92, 84)) {
      if (Released()) {
        const int row = static_cast<int>((client::PointerY - top - 2.0f) / 16.0f);
        // The press must have begun in the same row, so a press that started elsewhere and is
        // released over the menu chooses nothing.
        if (row >= 0 && row <= 4 && press_.BeganIn(mx, top + 2.0f + 16.0f * static_cast<float>(row), 92, 16)) {
          input->SetInputMode(row);
          modeMenuOpen_ = false;
          WideClick();
        }
      }
      return true;
    }
    // A click outside closes the menu but is reported as not taken, so it still reaches what lies
    // under the pointer.
    if (AnyRelease()) modeMenuOpen_ = false;
    return false;
  }
  if (settingsMenuOpen_) {
    const float mx = static_cast<float>(right - 180), top = static_cast<float>(y_ - 104);
    if (!CheckMouseIn(mx, top, 178, 104)) {
      // The gear is left out because HandleTabMouse toggles the menu there. Closing it here as
      // well would make that toggle open it again.
      if (AnyRelease() && !CheckMouseIn(static_cast<float>(right - 22), static_cast<float>(y_ + 3), 17, 16))
        settingsMenuOpen_ = false;
      return false;
    }
    if (!Released()) return true;
    const float offset = client::PointerY - top - 21.0f;
    // Positions above the first row need their own test, since the division cuts toward zero and
    // would count them as row 0.
    const int row = offset < 0 ? -1 : static_cast<int>(offset / 16.0f);
    if (row < 0 || row > 4 || !press_.BeganIn(mx, top + 21.0f + 16.0f * static_cast<float>(row), 178, 16)) return true;
    WideClick();
    switch (row) {
      case 0: {
        static constexpr float kLevels[] = {0.0f, 0.25f, 0.45f, 0.65f, 0.85f};
        // Moves to the next step and wraps around: 0.45 is step 2 and becomes 0.65, and 0.85 goes
        // back to 0.
        panelAlpha_ = kLevels[(AlphaLevel(panelAlpha_) + 1) % 5];
        SaveChatSettings();
        break;
      }
      case 1:
        // Runs 6, 9, 12, 15 and then back to 6.
        SetShownLineCount(shownLines_ + 3 > 15 ? 6 : shownLines_ + 3);
        SaveChatSettings();
        break;
      case 2:
        if (CNewUIChatInputBox* input = GetChatInputBox()) input->SetWhisperBlocked(!input->IsWhisperBlocked());
        break;
      case 3:
        // The menu closes before the dialog opens; the other rows leave it open so that a setting
        // can be clicked repeatedly.
        settingsMenuOpen_ = false;
        OpenTabDialog(activeTab_);
        break;
      case 4:
        RestoreDefaultTabs();
        break;
    }
    return true;
  }
  return false;
}

// While the pointer is inside the dialog the mouse is taken, even between the controls, so clicks
// do not fall through to what lies behind it.
bool CNewUIChatLogWindow::HandleTabDialogMouse() {
  const float x0 = DialogX0();
  if (!CheckMouseIn(x0, 100, 236, 214)) return false;
  if (!Released()) return true;
  if (press_.ReleasedIn(x0 + 20, 134, 196, 16)) {
    if (tabNameBox_) tabNameBox_->GiveFocus(false);
    return true;
  }
  for (int r = 0; r < 11; ++r) {
    const float rx = x0 + 26 + static_cast<float>(r % 2) * 104, ry = 160 + static_cast<float>(r / 2) * 19;
    if (press_.ReleasedIn(rx, ry, 100, 15)) {
      // Flips the bit in the working copy; the tab gets it when the dialog is saved.
      workingMask_ ^= 1u << kTypeRows[r].bit;
      WideClick();
      return true;
    }
  }
  // Has to agree with the number of buttons RenderTabDialog draws, or an undrawn button could be
  // clicked.
  const int buttons = editedTab_ >= 0 && tabs_.size() >= 2 ? 3 : 2;
  for (int b = 0; b < buttons; ++b) {
    if (!press_.ReleasedIn(x0 + 13 + static_cast<float>(b) * 73, 284, 64, 19)) continue;
    if (b == 0) ApplyTabDialog();
    if (b == 1) CloseTabDialog();
    if (b == 2) DeleteEditedTab();
    return true;
  }
  return true;
}

bool CNewUIChatLogWindow::HandleTabMouse() {
  // An open dialog takes over completely, so tabs, gear and plus button do not react until it
  // closes.
  if (tabDialogOpen_) return HandleTabDialogMouse();
  const float y = static_cast<float>(y_);
  const int right = x_ + width_;
  if (CheckMouseIn(static_cast<float>(right - 22), y + 3, 17, 16)) {
    if (press_.ReleasedIn(static_cast<float>(right - 22), y + 3, 17, 16)) {
      settingsMenuOpen_ = !settingsMenuOpen_;
      // The two menus are not left open together when the gear is used.
      modeMenuOpen_ = false;
      WideClick();
    }
    return true;
  }
  // Merely hovering over a tab or the plus button is not reported as taken; a press or release of
  // either button is.
  const bool anyButton = IsKeyPress(kKeyLeftButton) || Released() || IsKeyPress(2) || RightReleased();
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    if (!CheckMouseIn(static_cast<float>(TabX(i)), y + 3, static_cast<float>(TabWidth(i)), 17)) continue;
    // A left click on the tab already in use changes nothing and writes no file, while a right
    // click opens the dialog for any tab.
    if (press_.ReleasedIn(static_cast<float>(TabX(i)), y + 3, static_cast<float>(TabWidth(i)), 17) &&
        i != activeTab_) {
      SelectTab(i);
      SaveChatTabs();
      WideClick();
    } else if (RightReleased()) {
      OpenTabDialog(i);
    }
    return anyButton;
  }
  if (static_cast<int>(tabs_.size()) < kChatMaxTabs &&
      CheckMouseIn(static_cast<float>(right - 40), y + 3, 14, 17)) {
    // -1 is no valid index, so OpenTabDialog prepares a new tab.
    if (press_.ReleasedIn(static_cast<float>(right - 40), y + 3, 14, 17)) OpenTabDialog(-1);
    return anyButton;
  }
  // The rest of the bar takes the mouse even without a button, so the empty stretch between the
  // tabs and the buttons is covered too.
  return CheckMouseIn(static_cast<float>(x_), y + 2, static_cast<float>(width_), 19);
}

}  // namespace qx::ui
