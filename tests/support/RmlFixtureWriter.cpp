/*
 * Supplies small RML and RCSS texts, some well formed and some broken on purpose, and writes them
 * out as fuzz seeds. The fixed samples live in tables built on first use, while the flex panel is
 * generated to a given size. The seed writer turns both kinds into bytes and names each file after
 * its sample, so names must stay unique within a folder.
 */
#include "tests/support/RmlFixtureWriter.h"

#include <cstring>

#include "tests/support/GameFolderWriter.h"

namespace qx::test {
namespace {

// Leaves out the terminating zero, so a seed holds the text alone. The braces select the vector's
// iterator-range constructor, as pointers don't convert to uint8_t.
std::vector<uint8_t> Bytes(const char* text) { return {text, text + std::strlen(text)}; }

}  // namespace

const std::vector<RmlSample>& RmlSampleDocuments() {
  // A function-local static, so the returned reference stays valid between calls. The last sample
  // closes a div over an open p and never closes its rml root.
  static const std::vector<RmlSample> samples = {
      {"panel",
       "<rml><head><title>Panel</title><link type=\"text/rcss\" href=\"panel.rcss\"/>"
       "<style>body { display: block; width: 300px; } .row { display: flex; gap: 4px; }</style></head>"
       "<body><div class=\"row\" id=\"r\"><img src=\"icon.png\"/><span>Name &amp; level &#8364;</span></div>"
       "<p style=\"color: #ff000080; padding: 2px 4px\">text <b>bold</b> more</p></body></rml>"},
      {"fragment", "<body><div>no rml root</div></body>"},
      {"nested", "<rml><body><div><div><div><p>a</p><p>b</p></div></div></div></body></rml>"},
      {"whitespace", "<rml><body><pre style=\"white-space: pre\">  two\n  lines </pre></body></rml>"},
      {"malformed", "<rml><body><div><p>unclosed</div></body>"},
  };
  return samples;
}

const std::vector<RmlSample>& RcssSampleSheets() {
  // The last sheet mixes a length without a unit, a misspelt property, a stray brace and a rule
  // cut off at the end of the text.
  static const std::vector<RmlSample> samples = {
      {"selectors",
       "body { font-family: LatoLatin; font-size: 14dp; } div > p.a, #b:hover span { color: rgba(1,2,3,0.5); }\n"
       "p:first-child:not(.x) { margin: 1px 2px 3px; } [type=checkbox]:checked { border: 1px solid #fff; }"},
      {"flex",
       ".row { display: flex; flex-flow: row wrap; justify-content: space-between; align-items: center; "
       "gap: 2px 4px; } .cell { flex: 1 1 0px; box-sizing: border-box; overflow: hidden auto; }"},
      {"sprites",
       "@spritesheet icons { src: icons.png; resolution: 2x; coin: 0px 0px 16px 16px; gem: 16px 0px 16px 16px; }\n"
       ".coin { decorator: image(coin); } .box { decorator: ninepatch(a, b, 1.0); }"},
      {"bad", "p { width: 10; colour: red } } @media x { p { } } div:bogus { } q { color: #12345"},
  };
  return samples;
}

std::string RmlFlexPanel(int rows, int columns) {
  std::string text =
      "<rml><head><style>body { display: block; width: 800px; font-size: 12px; }"
      ".row { display: flex; flex-direction: row; gap: 2px; }"
      ".cell { display: block; flex: 1; padding: 1px; background-color: #202020; }"
      ".icon { display: block; width: 16px; height: 16px; decorator: image(icon.png contain); }"
      "</style></head><body>";
  for (int r = 0; r < rows; ++r) {
    text += "<div class=\"row\">";
    for (int c = 0; c < columns; ++c) {
      // Numbers run on across rows: with 3 columns, row 1, column 2 gives 1 * 3 + 2, "Item 5". The
      // icon closes itself, so the text is its sibling inside the cell.
      text += "<div class=\"cell\"><div class=\"icon\"/>Item " + std::to_string(r * columns + c) + "</div>";
    }
    text += "</div>";
  }
  text += "</body></rml>";
  return text;
}

void WriteRmlFuzzSeeds(const std::filesystem::path& corpusRoot) {
  for (const RmlSample& s : RmlSampleDocuments()) WriteFileUnder(corpusRoot / "FuzzRmlDocument", s.name, Bytes(s.text));
  // Two rows of three give "Item 0" to "Item 5". The temporary string lives until the whole call
  // ends, so the pointer stays valid while Bytes copies it.
  WriteFileUnder(corpusRoot / "FuzzRmlDocument", "flex_panel", Bytes(RmlFlexPanel(2, 3).c_str()));
  for (const RmlSample& s : RcssSampleSheets()) {
    WriteFileUnder(corpusRoot / "FuzzRcssStyleSheet", s.name, Bytes(s.text));
  }
}

}  // namespace qx::test
