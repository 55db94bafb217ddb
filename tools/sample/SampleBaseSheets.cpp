/*
 * Generates the four files of a sample UI folder's common look: a base style sheet, a message box
 * style sheet and document, and the picture that the sheets draw from. One sprite table drives
 * both the picture and the sprite rectangles: the entry at index i takes cell i in each, so a new
 * entry widens the picture and adds its rectangles together. The texts are built anew on each call
 * and share nothing but the constant tables; the last function puts them and the picture on disk.
 */
#include "tools/sample/SampleBaseSheets.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

// One cell of the kit picture: a panel of the fill colour inside a lighter
// two-texel edge, named as the documents' decorators name it.
struct KitSprite {
  // Written into the sheet as it stands; the rules further down spell the same name, so a rename
  // has to reach them too.
  const char* name;
  uint8_t r, g, b;
};

// Side of a square cell in texels. It sizes the picture's cells and the sheet's rectangles alike.
constexpr int kCell = 32;
// Inset of the inner rectangle from each side of its cell, leaving 32 - 2 * 4 = 24 texels of
// stretchable middle. It moves only the rectangles in the sheet, and it has to cover the panel's
// two-texel edge, or that edge would stretch with the middle.
constexpr int kEdge = 4;

// The order here is the order of the cells from left to right.
constexpr KitSprite kKitSprites[] = {
    {"button-solstice-1-normal", 0x5a, 0x45, 0x26},
    {"button-solstice-1-hover", 0x75, 0x59, 0x2f},
    {"button-solstice-1-pressed", 0x3e, 0x2f, 0x1a},
    {"button-solstice-1-disabled", 0x34, 0x32, 0x2e},
    {"button-solstice-2-normal", 0x1f, 0x5a, 0x5a},
    {"button-solstice-2-hover", 0x29, 0x74, 0x74},
    {"button-solstice-4-normal", 0x6a, 0x20, 0x20},
    {"button-solstice-4-hover", 0x86, 0x2a, 0x2a},
    {"text-solstice-1-normal", 0x0a, 0x0d, 0x14},
    {"text-solstice-1-focus", 0x14, 0x18, 0x22},
    {"tab-solstice-1-normal", 0x1c, 0x22, 0x30},
    {"tab-solstice-1-selected", 0x3a, 0x32, 0x22},
    {"checkbox-solstice-1-normal", 0x14, 0x18, 0x20},
    {"checkbox-solstice-1-checked", 0xc8, 0xa0, 0x50},
    {"button-close-solstice-1-normal", 0x7a, 0x2a, 0x22},
    {"button-close-solstice-1-hover", 0x9a, 0x36, 0x2c},
    {"navigation-solstice-1", 0x12, 0x16, 0x20},
    {"treeview-select-solstice-1", 0x3a, 0x30, 0x20},
    {"window-solstice-1", 0x10, 0x14, 0x1c},
};
constexpr int kSpriteCount = static_cast<int>(sizeof(kKitSprites) / sizeof(kKitSprites[0]));

// Lays all cells side by side in one row of four-byte pixels: 19 sprites of 32 texels give a
// picture 608 wide and 32 high, so 77824 bytes.
std::vector<uint8_t> KitPicture() {
  const int width = kCell * kSpriteCount;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * kCell * 4);
  for (int i = 0; i < kSpriteCount; ++i) {
    const KitSprite& sprite = kKitSprites[i];
    const std::vector<uint8_t> cell = test::PanelPixels(kCell, kCell, sprite.r, sprite.g, sprite.b);
    // The rows of one cell are not adjacent in the wide picture, so each is copied to its own
    // offset. Here x counts bytes, not texels: for sprite 2, row 1, the copy starts at (1 * 608 +
    // 2 * 32) * 4 = 2688 and runs for 128 bytes.
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell * 4; ++x)
        pixels[(static_cast<size_t>(y) * width + static_cast<size_t>(i) * kCell) * 4 + static_cast<size_t>(x)] =
            cell[static_cast<size_t>(y) * kCell * 4 + static_cast<size_t>(x)];
  }
  return test::EncodePng(width, kCell, 4, pixels);
}

// Each sprite and its inner rectangle ("<name>-inner"), the pair a ninepatch takes.
std::string KitSpriteSheet() {
  std::string text = std::string("@spritesheet kit-solstice { src: ") + kSampleKitPicture + ";\n";
  for (int i = 0; i < kSpriteCount; ++i) {
    const std::string x = std::to_string(i * kCell);
    const std::string inner = std::to_string(i * kCell + kEdge);
    const std::string side = std::to_string(kCell - 2 * kEdge);
    // Sprite 1 gets "32px 0px 32px 32px" and, for its inner part, "36px 4px 24px 24px". These are
    // texels of the picture, hence px and not the dp of the rules.
    text += std::string("  ") + kKitSprites[i].name + ": " + x + "px 0px " + std::to_string(kCell) + "px " +
            std::to_string(kCell) + "px;\n";
    text += std::string("  ") + kKitSprites[i].name + "-inner: " + inner + "px " + std::to_string(kEdge) + "px " +
            side + "px " + side + "px;\n";
  }
  return text + "}\n";
}

// Both names must stand in a sprite sheet that the document loads; KitSpriteSheet writes the pair
// for every table entry.
std::string NinePatch(const std::string& sprite) {
  return "decorator: ninepatch(" + sprite + ", " + sprite + "-inner);";
}

}  // namespace

std::string SampleBaseSheetText() {
  std::string text = R"rcss(/* The faces every document of the UI folder writes in. */
body { font-family: Manrope; font-size: 14dp; color: #e8e0c8; }
.t10 { font-size: 10dp; }
.t12 { font-size: 12dp; }
.bold { font-weight: bold; }
/* The standard text input. */
input.text, input[type=text] { display: inline-block; height: 24dp; padding: 2dp 6dp; color: #ffffff;
  font-family: Manrope; font-size: 14dp; background-color: #07090ef2; border: 1dp #75603c; }
input.text:focus, input[type=text]:focus { border-color: #e4c17a; }
)rcss";
  text += KitSpriteSheet();
  struct Control {
    const char* selector;
    const char* sprite;
  };
  // The order matters: these selectors with a state or second class weigh the same, so the later
  // rule wins. A pressed button is also hovered and shows the pressed sprite, and "disabled" comes
  // last to override both.
  static const Control kControls[] = {
      {".button-solstice-1", "button-solstice-1-normal"},
      {".button-solstice-1:hover", "button-solstice-1-hover"},
      {".button-solstice-1:active", "button-solstice-1-pressed"},
      {".button-solstice-1.disabled", "button-solstice-1-disabled"},
      {".button-solstice-2", "button-solstice-2-normal"},
      {".button-solstice-2:hover", "button-solstice-2-hover"},
      {".button-solstice-4", "button-solstice-4-normal"},
      {".button-solstice-4:hover", "button-solstice-4-hover"},
      {".text-solstice-1", "text-solstice-1-normal"},
      {".text-solstice-1:focus", "text-solstice-1-focus"},
      {".tab-solstice-1", "tab-solstice-1-normal"},
      {".tab-solstice-1.selected", "tab-solstice-1-selected"},
      {".checkbox-solstice-1", "checkbox-solstice-1-normal"},
      {".checkbox-solstice-1.checked", "checkbox-solstice-1-checked"},
      {".button-close-solstice-1", "button-close-solstice-1-normal"},
      {".button-close-solstice-1:hover", "button-close-solstice-1-hover"},
      {".navigation-solstice-1", "navigation-solstice-1"},
      {".treeview-select-solstice-1", "treeview-select-solstice-1"},
  };
  for (const Control& control : kControls) text += std::string(control.selector) + " { " + NinePatch(control.sprite) + " }\n";
  // A line height equal to the 30dp height centres the single-line caption vertically.
  text += R"rcss(.button-solstice-1, .button-solstice-2, .button-solstice-4 { display: block; height: 30dp; line-height: 30dp;
  padding: 0 12dp; text-align: center; white-space: nowrap; color: #fff0cc; }
.button-solstice-1.disabled { color: #8c8474; }
.button-close-solstice-1 { display: block; width: 22dp; height: 22dp; }
)rcss";
  return text;
}

// The body starts at opacity 0 and takes no pointer input; whoever shows the box must give it the
// class "open", which fades it in over 0.16 seconds. Only the window turns pointer input back on.
// The window's sprite is declared in Base.rcss, so a document using this sheet has to link that
// one as well.
std::string SampleMessageBoxSheetText() {
  return std::string(R"rcss(/* The common message box's frame, which the boxes shown as documents share. */
body { display: flex; justify-content: center; align-items: center; width: 100%; height: 100%; margin: 0;
  pointer-events: none; opacity: 0; transition: opacity 0.16s cubic-out; }
body.open { opacity: 1; }
div { display: block; }
#message_box_window { position: relative; width: 360dp; min-height: 150dp; padding: 14dp 18dp 16dp 18dp;
  pointer-events: auto; border: 1dp #9e814ecc; border-top: 2dp #d6b472; border-radius: 6dp; )rcss") +
         NinePatch("window-solstice-1") + R"rcss( }
#message_box_close { position: absolute; right: 8dp; top: 8dp; }
.message-box-title { font-size: 17dp; font-weight: bold; color: #f2dfb8; text-align: center; margin-bottom: 10dp; }
.message-box-text { font-size: 14dp; line-height: 19dp; text-align: center; color: #e8e0c8; }
.message-box-input { display: flex; justify-content: center; margin-top: 10dp; }
.message-box-spacer { min-height: 14dp; }
.message-box-buttons { display: flex; flex-direction: row; justify-content: center; }
.message-box-button { width: 120dp; margin: 0 6dp; }
)rcss";
}

// The delimiter "rml" is needed because attributes such as Dismiss() end in a parenthesis and a
// quote, which would close a plain raw string. Text is bound with data-rml, so markup in it
// becomes elements, while Title is inserted as text.
std::string SampleMessageBoxDocumentText() {
  return R"rml(<rml>
<head>
<title>MessageBox</title>
<link type="text/rcss" href="Base.rcss"/>
<link type="text/rcss" href="MessageBox.rcss"/>
</head>
<body>
<div id="message_box_window" data-model="message_box" data-event-keydown="Key(ev.key_identifier)">
  <div id="message_box_close" class="button-close-solstice-1" data-if="CloseButton" data-event-click="Dismiss()"></div>
  <div class="message-box-title">{{Title}}</div>
  <div class="message-box-text" data-rml="Text"></div>
  <div class="message-box-input" data-if="InputEnabled">
    <input type="text" id="message_box_input" class="text-solstice-1" maxlength="32" value=""/>
  </div>
  <div class="message-box-spacer"></div>
  <div class="message-box-buttons">
    <div data-for="b : Buttons" class="button-solstice-1 message-box-button" data-class-disabled="b.Disabled"
      data-event-click="Press(b.Index)">{{b.Text}}</div>
  </div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleBaseSheets(const std::filesystem::path& root) {
  test::WriteTextUnder(root, "Data/UI/Base.rcss", SampleBaseSheetText());
  test::WriteTextUnder(root, "Data/UI/MessageBox.rcss", SampleMessageBoxSheetText());
  test::WriteTextUnder(root, "Data/UI/MessageBox.rml", SampleMessageBoxDocumentText());
  // The sheet's src uses the same constant and is relative to Base.rcss, so the picture has to lie
  // under the same folder.
  test::WriteFileUnder(root, std::string("Data/UI/") + kSampleKitPicture, KitPicture());
}

}  // namespace qx::sample
