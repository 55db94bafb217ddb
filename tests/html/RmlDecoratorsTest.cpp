// Decorator lists as sheets write them: what each entry reads as, which
// texts are refused, where gradient stops land and how image files are
// joined to the sheet that names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlDecorators.h"

namespace rml_decorators_test {

using namespace qx::rml;

TEST(RmlDecorators, ReadsEachKind) {
  std::vector<Decorator> list;
  ASSERT_TRUE(ParseDecoratorList(
      "linear-gradient(45deg, red, #00f 30%, rgba(0, 255, 0, 0.5)), radial-gradient(circle closest-side at 10px top, "
      "white, black), image(\"ui/icon.png\" flip-horizontal contain right bottom), ninepatch(win-outer, win-inner, 2), "
      "horizontal-gradient(#fff #000), linear-gradient(to top left, red, blue)",
      list));
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0].kind, DecoratorKind::LinearGradient);
  EXPECT_FLOAT_EQ(list[0].angleDegrees, 45.0f);
  ASSERT_EQ(list[0].stops.size(), 3u);
  EXPECT_TRUE(list[0].stops[1].positioned);
  EXPECT_EQ(list[0].stops[1].position, (Length{30.0f, Unit::Percent}));
  EXPECT_EQ(list[0].stops[2].colour, (Colour{0, 255, 0, 128}));

  EXPECT_EQ(list[1].kind, DecoratorKind::RadialGradient);
  EXPECT_TRUE(list[1].circle);
  EXPECT_EQ(list[1].extent, RadialExtent::ClosestSide);
  EXPECT_EQ(list[1].centreX, (Length{10.0f, Unit::Px}));
  EXPECT_EQ(list[1].centreY, (Length{0.0f, Unit::Percent}));

  EXPECT_EQ(list[2].kind, DecoratorKind::Image);
  EXPECT_EQ(list[2].source, "ui/icon.png");
  EXPECT_TRUE(list[2].flipX);
  EXPECT_FALSE(list[2].flipY);
  EXPECT_EQ(list[2].fit, ImageFit::Contain);
  EXPECT_EQ(list[2].alignX, (Length{100.0f, Unit::Percent}));
  EXPECT_EQ(list[2].alignY, (Length{100.0f, Unit::Percent}));

  EXPECT_EQ(list[3].kind, DecoratorKind::NinePatch);
  EXPECT_EQ(list[3].outerSprite, "win-outer");
  EXPECT_EQ(list[3].innerSprite, "win-inner");
  EXPECT_FLOAT_EQ(list[3].scale, 2.0f);

  EXPECT_FLOAT_EQ(list[4].angleDegrees, 90.0f);
  EXPECT_EQ(list[5].cornerX, -1);
  EXPECT_EQ(list[5].cornerY, -1);
}

TEST(RmlDecorators, RefusesMalformedListsWhole) {
  const char* const kRefused[] = {
      "linear-gradient(red)",                       // one stop
      "linear-gradient(to middle, red, blue)",      // no such side
      "radial-gradient(circle 10px 20px, red, blue)",  // a circle has one radius
      "radial-gradient(ellipse at, red, blue)",     // no position after at
      "image()",
      "image(a.png sideways)",
      "image(\"a b\"c.png)",                         // a quote inside the name
      "image(a.png -x)",
      "ninepatch(only-one)",
      "ninepatch(a, b, 0)",
      "tiled-box(a, b, c)",                         // not drawn by this engine
      "linear-gradient(red, blue), bogus(1)",       // one bad entry refuses the list
      "linear-gradient(red, blue",
  };
  for (const char* text : kRefused) {
    std::vector<Decorator> list;
    std::string error;
    EXPECT_FALSE(ParseDecoratorList(text, list, &error)) << text;
    EXPECT_TRUE(list.empty()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::vector<Decorator> none;
  EXPECT_TRUE(ParseDecoratorList("none", none));
  EXPECT_TRUE(none.empty());
}

TEST(RmlDecorators, ResolvesStopPlacesAsCss) {
  auto stops = [](std::vector<const char*> texts) {
    std::vector<Decorator> list;
    std::string text = "linear-gradient(";
    for (size_t i = 0; i < texts.size(); ++i) text += (i ? ", " : "") + std::string(texts[i]);
    EXPECT_TRUE(ParseDecoratorList(text + ")", list)) << text;
    return list.empty() ? std::vector<ColourStop>{} : list[0].stops;
  };
  struct Case {
    std::vector<const char*> stops;
    std::vector<float> places;
  };
  const Case kCases[] = {
      {{"red", "blue"}, {0.0f, 1.0f}},
      {{"red", "green", "blue"}, {0.0f, 0.5f, 1.0f}},
      {{"red", "green", "blue", "white 90%"}, {0.0f, 0.3f, 0.6f, 0.9f}},
      {{"red 50%", "blue 20%"}, {0.5f, 0.5f}},       // never before the stop ahead
      {{"red 20px", "blue"}, {0.2f, 1.0f}},          // lengths on a 100-pixel line
      {{"red", "blue 40% 60%"}, {0.0f, 0.4f, 0.6f}},  // two places repeat the stop
  };
  for (const Case& c : kCases) {
    const std::vector<float> places = ResolveStopPlaces(stops(c.stops), 100.0f, 12.0f);
    ASSERT_EQ(places.size(), c.places.size());
    for (size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], c.places[i], 1e-5) << c.stops[0] << " " << i;
  }
}

TEST(RmlDecorators, JoinsImageFilesToTheSheetFolder) {
  EXPECT_EQ(ResolveDecoratorSources("image(icon.png contain), linear-gradient(red, blue)", "ui/skin/main.rcss"),
            "image(\"ui/skin/icon.png\" contain), linear-gradient(red, blue)");
  EXPECT_EQ(ResolveDecoratorSources("image(\"/Interface/a.tga\")", "ui/main.rcss"), "image(\"Interface/a.tga\")");
  // A sprite name stays as written; the sprite sheet names its own image.
  EXPECT_EQ(ResolveDecoratorSources("image(button-normal)", "ui/main.rcss"), "image(button-normal)");
  // A root that names no file stays as written (it would read as an empty name).
  EXPECT_EQ(ResolveDecoratorSources("image(/)", "ui/main.rcss"), "image(/)");
}

}  // namespace rml_decorators_test
