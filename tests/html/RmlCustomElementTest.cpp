// Custom elements: instancers by tag, update hooks in document order,
// attribute hooks, a hook that throws (logged, hooks dropped) or closes its
// own document, and under a GL context a render hook that draws inside its
// clip at its place in the batch order, with the engine's GL state put back.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlCustomElement.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_custom_element_test {

using namespace qx::rml;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

// Exercises custom elements by registering a Recorder for the tag "gauge" and reading what its
// hooks wrote. The fixture owns one Journal, which every Recorder shares: hooks append to lines
// and renders, and tests set its callbacks and switch to make a hook close a document, throw or
// draw. Update hooks run when a context updates, attribute hooks as soon as an attribute changes,
// and render hooks while a snapshot renders.
struct Journal {
  std::vector<std::string> lines;
  std::vector<CustomElementRender> renders;
  bool throwOnUpdate = false;
  std::function<void(const Element&, const CustomElementRender&)> draw;
  std::function<void(Element&)> onUpdate;
};

// One instance is made for each gauge element, all writing to the same journal, which must outlive
// them.
class Recorder final : public CustomElement {
 public:
  explicit Recorder(Journal& journal) : journal_(journal) {}
  void OnUpdate(Element& e) override {
    // Logged before anything else, so an update that throws or closes the document still leaves
    // its line.
    journal_.lines.push_back("update:" + e.Id());
    if (journal_.onUpdate) journal_.onUpdate(e);
    // Only the gauge with id b throws, so the tests can see that its neighbours keep their hooks.
    if (journal_.throwOnUpdate && e.Id() == "b") throw std::runtime_error("bad gauge");
  }
  void OnAttributeChange(Element& e, const std::string& name) override {
    journal_.lines.push_back("attribute:" + e.Id() + ":" + name);
  }
  void OnRender(const Element& e, const CustomElementRender& r) override {
    journal_.lines.push_back("render:" + e.Id());
    journal_.renders.push_back(r);
    if (journal_.draw) journal_.draw(e, r);
  }

 private:
  Journal& journal_;
};

class CustomElements : public ::testing::Test {
 protected:
  CustomElements() {
    // The registration belongs to no context, and the lambda holds this. The destructor must
    // therefore clear it, or a later gauge would be built from a fixture that no longer exists.
    SetElementInstancer("gauge", [this](Element&) { return std::make_unique<Recorder>(journal_); });
  }
  ~CustomElements() override { SetElementInstancer("gauge", nullptr); }
  Journal journal_;
};

TEST_F(CustomElements, UpdateAndAttributeHooksRunInDocumentOrder) {
  TestFont font;
  Context context("main", font, 800, 600);
  Document* d = ShowTestDocument(context, "", "<gauge id='a'/><div><gauge id='b'/></div><span id='c'/><gauge id='d'/>");
  ASSERT_NE(d, nullptr);
  // Showing the document has already run one update, so each gauge has its line, while the span
  // has no hooks and no line.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"update:a", "update:b", "update:d"}));
  journal_.lines.clear();
  d->Body().FindById("b")->SetAttribute("value", "3");
  d->Body().FindById("c")->SetAttribute("value", "3");
  d->Body().FindById("b")->RemoveAttribute("value");
  // Setting and removing a value each call the hook once, without waiting for an update. The
  // change on c is not reported, since it is a plain span.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"attribute:b:value", "attribute:b:value"}));
  journal_.lines.clear();
  // Elements added later get hooks at the next update.
  d->Body().FindById("c")->SetInnerRml("<gauge id='e'/>");
  context.Update();
  // The new gauge sits inside c, between b and d, so it runs there and not last, although it was
  // created last.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"update:a", "update:b", "update:e", "update:d"}));
}

TEST_F(CustomElements, AThrowingHookIsDroppedAndAHookMayCloseItsDocument) {
  TestFont font;
  Context context("main", font, 800, 600);
  Document* d = ShowTestDocument(context, "", "<gauge id='a'/><gauge id='b'/><gauge id='c'/>");
  journal_.throwOnUpdate = true;
  journal_.lines.clear();
  context.Update();
  context.Update();
  // The first update runs all three hooks and the second only a and c. The exception stays inside
  // Update, and b remains in the document without hooks.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"update:a", "update:b", "update:c", "update:a", "update:c"}))
      << "b threw once and lost its hooks";
  EXPECT_EQ(d->Body().FindById("b")->CustomHooks(), nullptr);
  journal_.lines.clear();
  // The document is closed from inside its own update, so the loop over its elements must notice
  // this and stop before c.
  journal_.onUpdate = [&](Element& e) {
    if (e.Id() == "a") context.CloseDocument(d);
  };
  context.Update();
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"update:a"})) << "the rest of a closed document is skipped";
  context.Update();
  EXPECT_TRUE(context.Documents().empty());
}

struct Rgba {
  int r, g, b, a;
};

// Same layout as a row-major RGBA image: at width 200 the point (60, 60) starts at byte (60 * 200
// + 60) * 4 = 48240.
Rgba PixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

TEST_F(CustomElements, ARenderHookDrawsInsideItsClipAndTheEngineDrawsOnAfterIt) {
  // Created before the snapshot, which needs a GL context, and destroyed after it.
  auto gl = std::make_unique<qx::test::GLTestContext>();
  if (!gl->Ready()) GTEST_FAIL() << "no OpenGL display available";
  constexpr int kW = 200, kH = 150;
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kW, kH, {}));
  Context context("main", snapshot.Fonts(), kW, kH);
  // The gauge is 100 x 100 at (20, 20) in a 60 x 60 clipping box at half opacity;
  // the red box after it must still draw over the hook's green.
  Document* d = context.LoadDocumentFromText(
      "<rml><head><style>body { display: block; width: 200px; height: 150px; background-color: #000; }"
      " #clip { position: absolute; left: 20px; top: 20px; width: 60px; height: 60px; overflow: hidden; opacity: 0.5; }"
      " gauge { display: block; width: 100px; height: 100px; }"
      " #after { position: absolute; left: 30px; top: 30px; width: 10px; height: 10px; background-color: #f00; }"
      "</style></head><body><div id='clip'><gauge id='g'/></div><div id='after'/></body></rml>",
      "custom.rml", [](const std::string&, std::string&) { return false; });
  ASSERT_NE(d, nullptr);
  context.ShowDocument(d);
  journal_.draw = [&](const Element&, const CustomElementRender& r) {
    // Fill the whole element, but only where the clip lets it, and leave
    // the GL state in a mess the engine must undo.
    glEnable(GL_SCISSOR_TEST);
    // The clip counts y from the top, while glScissor counts from the bottom, so the box is
    // flipped: 150 - 20 - 60 = 70. glClear obeys the scissor, which keeps the fill inside the
    // clip.
    glScissor(r.clip.x, kH - r.clip.y - r.clip.height, r.clip.width, r.clip.height);
    // A clear is not blended, so the opacity is written straight into the green channel: 0.5 comes
    // back as about 128.
    glClearColor(0, r.opacity, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    // Leaves scissor and viewport at one pixel, with blending off and no program bound. Unless the
    // engine restores them, the red box drawn next would not appear.
    glScissor(0, 0, 1, 1);
    glViewport(0, 0, 1, 1);
    qx::gl::UseProgram(0);
  };
  const std::vector<uint8_t> pixels = snapshot.Render(context);
  ASSERT_EQ(journal_.renders.size(), 1u);
  const CustomElementRender& r = journal_.renders[0];
  EXPECT_FLOAT_EQ(r.x, 20);
  EXPECT_FLOAT_EQ(r.y, 20);
  // The hook is given the element's full width of 100; the cut to 60 appears only in the clip.
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.opacity, 0.5f);
  EXPECT_TRUE(r.clip.enabled);
  EXPECT_EQ(r.clip.x, 20);
  EXPECT_EQ(r.clip.y, 20);
  EXPECT_EQ(r.clip.width, 60);
  EXPECT_EQ(r.clip.height, 60);
  // Read back rows are top-down.
  const Rgba inside = PixelAt(pixels, kW, 60, 60);
  EXPECT_LT(inside.r, 20);
  EXPECT_NEAR(inside.g, 128, 3) << "the hook drew with the opacity it was given";
  // This point is inside the gauge, which reaches to 120, but outside the clip, which ends at 80.
  const Rgba outside = PixelAt(pixels, kW, 100, 100);
  EXPECT_LT(outside.g, 20) << "nothing past the clip";
  // The point lies in the red box from 30 to 40, where the hook had already painted green, so red
  // here also proves the drawing order.
  const Rgba after = PixelAt(pixels, kW, 35, 35);
  EXPECT_GT(after.r, 200) << "the engine drew on after the hook";
  EXPECT_LT(after.g, 20);
}

}  // namespace rml_custom_element_test
