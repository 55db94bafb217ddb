// Transition, animation and @keyframes texts: the bytes are split on NUL
// into a transition value, an animation value and a sheet. Parsing each, then
// running a document that uses them over a few samples of the clock
// (including far in the future) ends without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RcssStyleSheet.h"
#include "html/rml/RmlAnimationSpec.h"
#include "html/rml/RmlContext.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using qx::test::FixedAdvanceFont;

std::string Clean(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != '<' && c != '>' && c != '&' && c != '\'' && c != '"' && c != ';' && c != '}' && c != '{') out.push_back(c);
  }
  return out;
}

}  // namespace

QX_FUZZ_TARGET(FuzzRmlAnimationText)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (parts.size() < 2) {
    const size_t nul = bytes.find('\0', start);
    if (nul == std::string_view::npos) break;
    parts.push_back(bytes.substr(start, nul - start));
    start = nul + 1;
  }
  const std::string_view transition = parts.size() > 0 ? parts[0] : bytes;
  const std::string_view animation = parts.size() > 1 ? parts[1] : std::string_view();
  const std::string_view sheet = parts.size() > 1 ? bytes.substr(start) : std::string_view();
  std::vector<TransitionSpec> transitions;
  ParseTransitionList(transition, transitions);
  std::vector<AnimationSpec> animations;
  ParseAnimationList(animation, animations);
  StyleSheet parsed;
  parsed.Parse(sheet, "fuzz.rcss");

  FixedAdvanceFont font;
  Context context("fuzz", font, 320, 240);
  double now = 0;
  context.SetClock([&now] { return now; });
  const std::string text = "<rml><head><style>" + Clean(sheet) + " #a { transition: " + Clean(transition) +
                           "; animation: " + Clean(animation) + "; } #a.on { opacity: 0.2; width: 50px; color: #f00;"
                           " transform: rotate(40deg); decorator: horizontal-gradient(#f00 #0f0); }</style></head>"
                           "<body><div id='a'>t<div id='b'/></div></body></rml>";
  const FileReader none = [](const std::string&, std::string&) { return false; };
  Document* doc = context.LoadDocumentFromText(text, "ui/fuzz.rml", none);
  if (doc == nullptr) return 0;
  context.ShowDocument(doc);
  context.Update();
  Element* a = doc->Body().FindById("a");
  for (double t : {0.1, 0.5, 1.0, 2.5, 1e6, 1e12}) {
    if (a != nullptr) a->SetClass("on", !a->HasClass("on"));
    now = t;
    context.Update();
  }
  return 0;
}
