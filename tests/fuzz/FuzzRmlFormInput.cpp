// Form documents under fuzzed key and mouse sequences: the bytes up to a
// line "---" are the document (a set of form controls comes first), the
// rest the steps, each followed by a tick of the clock. Editing, clipboard
// keys, label clicks, submits, focus moves, scrolling and running
// transitions end without a crash or unbounded memory, whatever the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlInputScript.h"
#include "platform/Clipboard.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FixedAdvanceFont.h"

namespace {

using qx::test::FixedAdvanceFont;

constexpr const char* kControls =
    "<form id='f'><input id='t' type='text' name='t' maxlength='8'/><input type='password' name='p'/>"
    "<input type='checkbox' name='c'/><input type='radio' name='r' value='1'/><input type='radio' name='r'/>"
    "<input type='range' min='0' max='5'/><select><option>a</option><option>b</option></select>"
    "<textarea name='a'>x</textarea><label for='t'>l</label><button>go</button></form>";

}  // namespace

QX_FUZZ_TARGET(FuzzRmlFormInput)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const size_t split = bytes.find("\n---\n");
  const std::string_view document = bytes.substr(0, split);
  const std::string_view steps = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 5);
  InputScript script;
  script.Parse(steps);
  qx::client::platform::MemoryClipboard clipboard;
  clipboard.WriteText(u"pasted \u00e9 text");
  qx::client::platform::SetClipboard(&clipboard);
  FixedAdvanceFont font;
  Context context("fuzz", font, 640, 480);
  double now = 0;
  context.SetClock([&now] { return now; });
  const FileReader none = [](const std::string&, std::string&) { return false; };
  std::string text(document);
  const size_t body = text.find("<body>");
  if (body != std::string::npos) text.insert(body + 6, kControls);
  Document* doc = context.LoadDocumentFromText(text, "ui/fuzz.rml", none);
  if (doc != nullptr) {
    // A submit that closes its document keeps the default actions honest.
    doc->Body().AddEventListener("submit", [&context, doc](Event&) { context.CloseDocument(doc); });
    context.ShowDocument(doc);
    context.Update();
    for (const InputStep& step : script.Steps()) {
      now += 0.05;
      switch (step.kind) {
        case InputStep::Kind::Move: context.ProcessMouseMove(step.x, step.y, 0); break;
        case InputStep::Kind::Down: context.ProcessMouseButtonDown(step.x, 0); break;
        case InputStep::Kind::Up: context.ProcessMouseButtonUp(step.x, 0); break;
        case InputStep::Kind::Click:
          context.ProcessMouseButtonDown(step.x, 0);
          context.ProcessMouseButtonUp(step.x, 0);
          break;
        case InputStep::Kind::Wheel: context.ProcessMouseWheel(step.delta, 0); break;
        case InputStep::Kind::Key:
          context.ProcessKeyDown(step.x, step.y);
          context.ProcessKeyUp(step.x, step.y);
          break;
        case InputStep::Kind::Text: context.ProcessTextInput(step.text); break;
        case InputStep::Kind::Update: break;
      }
      context.Update();
    }
  }
  qx::client::platform::SetClipboard(nullptr);
  return 0;
}
