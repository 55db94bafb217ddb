/*
 * Holds sample RML, RCSS, expression and paint texts in function-local tables and lays them out on
 * disk as fuzz seeds. WriteRmlFuzzSeeds walks the tables, joins each text with whatever else its
 * target folder takes and passes the bytes to WriteFileUnder under a fixed name. Seeds of several
 * parts are one file, split by NUL bytes or by a line of three dashes. RmlBoundSampleDocuments and
 * RmlBoundSampleModel belong together, since the bindings name fields of that JSON.
 */
#include "tools/writers/RmlFixtureWriter.h"

#include <cstring>

#include "tools/writers/GameFolderWriter.h"

namespace qx::test {
namespace {

// Takes the length from strlen, so the copy stops before the first NUL; text with a NUL inside
// needs the overload with a size.
std::vector<uint8_t> RmlTextBytes(const char* text) { return {text, text + std::strlen(text)}; }
// Copies exactly size bytes, which lets NUL separators inside the text reach the file.
std::vector<uint8_t> RmlTextBytes(const char* text, size_t size) { return {text, text + size}; }

}  // namespace

const std::vector<RmlSample>& RmlSampleDocuments() {
  // Built on the first call and kept until the program ends; name and text point at string
  // literals, so copies of a sample stay valid too. The names become file names in one folder and
  // must differ from each other. The malformed sample leaves its p and rml elements open, and
  // mending it would lose that case.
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
  // The bad sheet holds a stray closing brace, a five-digit colour and a last rule that is never
  // closed, so these faults must survive any tidying.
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
  // With zero or negative rows the loop is skipped and the document has an empty body.
  for (int r = 0; r < rows; ++r) {
    text += "<div class=\"row\">";
    for (int c = 0; c < columns; ++c) {
      // Numbers the cells across the whole panel from 0: with 2 rows of 3 columns the second row
      // starts at 1 * 3 + 0 = 3 and the last cell is Item 5.
      text += "<div class=\"cell\"><div class=\"icon\"/>Item " + std::to_string(r * columns + c) + "</div>";
    }
    text += "</div>";
  }
  text += "</body></rml>";
  return text;
}

void WriteRmlFuzzSeeds(const std::filesystem::path& corpusRoot) {
  for (const RmlSample& s : RmlSampleDocuments()) WriteFileUnder(corpusRoot / "FuzzRmlDocument", s.name, RmlTextBytes(s.text));
  // Shares the folder with the sample documents, so flex_panel must not become a sample's name.
  // The temporary string lives until the end of the statement, after its bytes have been copied.
  WriteFileUnder(corpusRoot / "FuzzRmlDocument", "flex_panel", RmlTextBytes(RmlFlexPanel(2, 3).c_str()));
  for (const RmlSample& s : RcssSampleSheets()) {
    WriteFileUnder(corpusRoot / "FuzzRcssStyleSheet", s.name, RmlTextBytes(s.text));
  }
  for (const RmlSample& s : RmlPaintValueSamples()) {
    WriteFileUnder(corpusRoot / "FuzzRmlPaintValues", std::string("seed-") + s.name, RmlTextBytes(s.text));
  }
  for (const RmlSample& s : RmlBoundSampleDocuments()) {
    std::string bytes = s.text;
    // Appended as a char because the literal "\0" would be read as an empty C string and add
    // nothing, leaving document and model run together.
    bytes += '\0';
    bytes += RmlBoundSampleModel();
    // The size must be passed here: strlen would stop at the NUL and drop the model.
    WriteFileUnder(corpusRoot / "FuzzRmlDataBindings", std::string("seed-") + s.name, RmlTextBytes(bytes.c_str(), bytes.size()));
    // The newline before the dashes puts the separator on a line of its own. The steps include a
    // drag: the button goes down at 40 80, the pointer moves to 300 5, and the button comes up
    // there.
    const std::string sweep = std::string(s.text) +
                              "\n---\nmove 10 10\nclick\nwheel 1\nmove 40 80\ndown\nmove 300 5\nup\nkey 72\ntext a\n";
    WriteFileUnder(corpusRoot / "FuzzRmlInputSequence", std::string("seed-") + s.name, RmlTextBytes(sweep.c_str(), sweep.size()));
  }
  for (const RmlSample& s : RmlExpressionSamples()) {
    WriteFileUnder(corpusRoot / "FuzzRmlDataExpression", std::string("seed-") + s.name, RmlTextBytes(s.text));
  }
  // Clicks on the controls the target puts first, then editing and clipboard keys.
  const std::string formSteps =
      "<rml><head><style>body { display: block; } form, input, select, textarea, label, button { display: block;"
      " height: 16px; } #t { transition: opacity 0.2s cubic-out; } #t:focus { opacity: 0.5; }</style></head>"
      "<body><div style='overflow: auto; height: 40px;'><div style='height: 400px;'/></div></body></rml>"
      "\n---\nmove 5 5\nclick\ntext hello world\nkey 90 2\nkey 90 3\nkey 12 1\nkey 14 1\nkey 35 1\nkey 33 1\n"
      "key 69\nkey 99 1\nkey 70\nkey 1\nkey 70 2\nkey 72\nmove 5 40\nclick\nmove 5 140\nclick\nmove 5 90\n"
      "key 92\nkey 93\nmove 5 180\nwheel 3\nmove 5 150\nclick\nkey 72\n";
  WriteFileUnder(corpusRoot / "FuzzRmlFormInput", "seed-controls", RmlTextBytes(formSteps.c_str(), formSteps.size()));
  // Each seed holds a transition value, an animation value and a sheet of keyframes, and the parts
  // are written in that order.
  const struct {
    const char* name;
    const char* transition;
    const char* animation;
    const char* sheet;
  } kAnimationSeeds[] = {
      {"fade", "opacity 0.16s cubic-out", "1s fade infinite alternate",
       "@keyframes fade { from { opacity: 0; } 50% { opacity: 1; } to { opacity: 0.5; } }"},
      {"many", "all 1s 0.5s elastic-in-out, width 0s, color 200ms bounce-out", "0s spin, 2s 3 back-out spin paused",
       "@keyframes spin { to { transform: rotate(360deg); } 10% { decorator: horizontal-gradient(#f00 #00f); } }"},
      {"broken", "opacity 1s 2s 3s", "1s", "@keyframes { from { opacity: } } @keyframes x { 200% {} from, bad {} "},
  };
  for (const auto& seed : kAnimationSeeds) {
    std::string bytes = seed.transition;
    // Two NULs split the three parts; the sheet runs to the end of the file and needs no
    // terminator.
    bytes += '\0';
    bytes += seed.animation;
    bytes += '\0';
    bytes += seed.sheet;
    WriteFileUnder(corpusRoot / "FuzzRmlAnimationText", std::string("seed-") + seed.name,
                   RmlTextBytes(bytes.c_str(), bytes.size()));
  }
}

const std::vector<RmlSample>& RmlBoundSampleDocuments() {
  // Read against the sample model, gold is 1200, so both conditions in the texts sample hold. In
  // the rows sample n is 1, 2 and 3, which gives widths of 10px, 20px and 30px, and i % 2 marks
  // only the middle row. Renaming a field of the model breaks these bindings without any compile
  // error.
  static const std::vector<RmlSample> samples = {
      {"texts",
       "<rml><body><div data-model='m'><p>{{title}} {{gold | format(1)}} {{hero.name | to_upper}}</p>"
       "<p data-if='gold > 10' data-class-rich='gold >= 1000' data-attr-title=\"'lv ' + hero.level\">x</p>"
       "</div></body></rml>"},
      {"rows",
       "<rml><body><div data-model='m'><div class='row' data-for='row, i : rows' data-class-odd='i % 2'"
       " data-style-width=\"row.n * 10 + 'px'\">{{i}} {{row.name}}"
       "<span data-for='rows'>{{it.n}}</span></div></div></body></rml>"},
      {"events",
       "<rml><body><div data-model='m' style='display: block; width: 400px; height: 300px;'"
       " data-event-mousescroll='Wheel(ev.wheel_delta_y)' data-event-keydown='Key(ev.key_identifier)'"
       " data-event-click='gold = gold + 1; Pick(1, 2.5, true)'><input data-value='title'/>"
       "<input type='checkbox' data-checked='open'/><div data-rml=\"'<b>' + title + '</b>'\"/></div></body></rml>"},
      {"broken",
       "<rml><body><div data-model='m'><p>{{ 1 + }} {{nothing.at[3]}} {{ open</p><div data-for=':'/>"
       "<div data-for='x : gold' data-if='(('/><div data-model='missing'>{{a}}</div></div></body></rml>"},
  };
  return samples;
}

const char* RmlBoundSampleModel() {
  // Two raw literals that the compiler joins into one JSON object. A closing parenthesis followed
  // by a double quote would end a raw literal early, so the JSON must not contain that pair.
  return R"({"title": "Bank", "gold": 1200, "open": true, "hero": {"name": "Ada", "level": 7},)"
         R"( "rows": [{"name": "a", "n": 1}, {"name": "b", "n": 2}, {"name": "c", "n": 3}]})";
}

const std::vector<RmlSample>& RmlExpressionSamples() {
  static const std::vector<RmlSample> samples = {
      {"arithmetic", "1 + 2 * (3 - 4) / 5 % 6"},
      {"logic", "!a && (b || c) ? 'y' : n >= 3 ? 'z' : 'w'"},
      {"pipes", "x.y[2].z | format(2) | to_upper"},
      {"event", "gold = gold + ev.wheel_delta_y; Pick(ev.key_identifier, 'k', 4.5); a.b = !a.b"},
      {"bad", "((1 + ) | nothing(] 'open"},
  };
  return samples;
}

std::string RmlBoundList() {
  // Binds to a model called list, not the m of the sample documents, and reads count from each
  // row. The rows of RmlBoundSampleModel have n instead, so a caller has to supply its own data.
  return "<rml><head><style>body { display: block; width: 800px; font-size: 12px; }"
         " .row { display: block; height: 16px; } .row.odd { background-color: #202020; }</style></head>"
         "<body><div data-model='list'><div class='row' data-for='row, i : rows' data-class-odd='i % 2 == 1'"
         " data-attr-data-key='row.name'>{{i}}: {{row.name}} ({{row.count}})</div></div></body></rml>";
}

const std::vector<RmlSample>& RmlPaintValueSamples() {
  // These are bare values, with no property name before them and no semicolon after; a new sample
  // should keep that form.
  static const std::vector<RmlSample> samples = {
      {"linear", "linear-gradient(45deg, red, #00f 30%, rgba(0, 255, 0, 0.5) 40% 60%)"},
      {"corner", "linear-gradient(to top right, #000, #fff)"},
      {"radial", "radial-gradient(circle closest-side at 10px top, white, black 3em)"},
      {"ellipse", "radial-gradient(40px 10% at 25% 50%, red, blue)"},
      {"images", "image(\"icon.png\" flip-horizontal contain right bottom), image(sprite repeat-x)"},
      {"ninepatch", "ninepatch(win-outer, win-inner, 2), vertical-gradient(#fff #000)"},
      {"shadows", "#ff000080 2px 3px 4px 1px, inset 0 0 5px rgba(0, 0, 255, 1)"},
      {"transforms", "translate(10px, 50%) rotate(45deg) scale(2, 1) skew(10deg) matrix(1, 0, 0, 1, 7, -3)"},
  };
  return samples;
}

}  // namespace qx::test
