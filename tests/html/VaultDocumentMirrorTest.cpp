// The vault's HTML mirror against a recording set of host calls and texture
// records of its own: picture and text boxes in pixels relative to the
// document box, "gltex:" sources of the source rectangles, colours, the
// signature gate, and the classic frame whenever a picture cannot be
// mirrored, the panel is off or the document does not open.
#include "html/VaultDocumentMirror.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/RecordingPanelDocuments.h"

namespace qxrml {
namespace vault_document_mirror_test {

using qx::ui::VaultMirror;

class VaultDocumentMirrorTest : public ::testing::Test {
 protected:
  VaultDocumentMirrorTest() {
    AddTexture(31330, 7, 256, 512);
    AddTexture(31435, 9, 256, 64);
  }
  void AddTexture(int number, uint32_t gl, float w, float h) {
    qx::assets::BitmapEntry& e = textures[number];
    e.GlTexture = gl;
    e.Width = w;
    e.Height = h;
  }
  VaultMirrorServices Services() {
    VaultMirrorServices s;
    s.texture = [this](int n) -> const qx::assets::BitmapEntry* {
      const auto it = textures.find(n);
      return it == textures.end() ? nullptr : &it->second;
    };
    s.originAndScale = [](float& ox, float& oy, float& sx, float& sy) {
      ox = 0;
      oy = 0;
      sx = 2.0f;
      sy = 1.5f;
    };
    s.fontHeight = [] { return 0; };
    s.renderContext = [this] { ++drawn; };
    return s;
  }
  VaultMirror Mirror(const std::string& money = "40.000") {
    VaultMirror m;
    m.x = 100;
    m.y = 10;
    m.images.push_back({31330, 100, 10, 190, 429, 0, 0, 190, 429, 0xFFFFFFFFu});
    m.images.push_back({31435, 110, 352, 170, 46, 0, 0, 170, 46, 0x80FFFFFFu});
    m.texts.push_back({"Baú (aberto)", 100, 10, 190, 21, 0xFFD8D8D8u, 1});
    m.texts.push_back({money, 173, 354.5f, 103, 18, 0xFF2020F0u, 0});
    m.texts.push_back({"<b>x</b>", 200, 380, 50, 0, 0xFF96DCFFu, 2});
    return m;
  }
  const Data& Entry(const char* list, size_t i) { return calls.Value(kVaultModel, list).array.at(i); }
  std::string Of(const Data& entry, const char* key) { return entry.object.at(key).string; }

  qx::test::RecordingPanelDocuments calls;
  std::map<int, qx::assets::BitmapEntry> textures;
  int drawn = 0;
  VaultDocumentMirror mirror{calls, Services()};
};

TEST_F(VaultDocumentMirrorTest, BoxesSourcesAndColours) {
  ASSERT_TRUE(mirror.UpdateVaultDocument(Mirror()));
  EXPECT_EQ(calls.opens, 1);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(calls.Value(kVaultModel, "L").string, "200px");
  EXPECT_EQ(calls.Value(kVaultModel, "T").string, "15px");
  EXPECT_EQ(calls.Value(kVaultModel, "W").string, "380px");
  EXPECT_EQ(calls.Value(kVaultModel, "H").string, "644px");
  EXPECT_EQ(calls.Value(kVaultModel, "Fs").string, "18px");  // 12 × 1.5
  const Data& frame = Entry("Imgs", 0);
  EXPECT_EQ(Of(frame, "S"), "gltex:7:0.000000:0.000000:0.742188:0.837891");
  EXPECT_EQ(Of(frame, "L"), "0px");
  EXPECT_EQ(Of(frame, "W"), "380px");
  const Data& panel = Entry("Imgs", 1);
  EXPECT_EQ(Of(panel, "S"), "gltex:9:0.000000:0.000000:0.664062:0.718750");
  EXPECT_EQ(Of(panel, "L"), "20px");
  EXPECT_EQ(Of(panel, "T"), "513px");
  EXPECT_EQ(Of(panel, "C"), "#ffffff80");
  const Data& title = Entry("Texts", 0);
  EXPECT_EQ(Of(title, "X"), "Baú (aberto)");
  EXPECT_TRUE(title.object.at("A").boolValue);
  EXPECT_TRUE(title.object.at("B").boolValue);
  EXPECT_EQ(Of(Entry("Texts", 1), "C"), "#f02020ff");
  // A right-aligned text starts its width left of x; a height of 0 is the font's + 2; markup stays text.
  const Data& right = Entry("Texts", 2);
  EXPECT_EQ(Of(right, "L"), "100px");
  EXPECT_EQ(Of(right, "H"), "20px");
  EXPECT_TRUE(right.object.at("R").boolValue);
  EXPECT_EQ(Of(right, "X"), "<b>x</b>");
}

TEST_F(VaultDocumentMirrorTest, AnUnchangedFrameOnlyDrawsTheContext) {
  ASSERT_TRUE(mirror.UpdateVaultDocument(Mirror()));
  ASSERT_TRUE(mirror.UpdateVaultDocument(Mirror()));
  EXPECT_EQ(calls.pushes, 0);
  EXPECT_EQ(drawn, 2);
  ASSERT_TRUE(mirror.UpdateVaultDocument(Mirror("41.000")));
  EXPECT_EQ(calls.pushes, 1);
  EXPECT_EQ(calls.opens, 1);
}

TEST_F(VaultDocumentMirrorTest, TheClassicFrameWhenTheMirrorCannotDraw) {
  // A texture without its GL name abandons this frame only.
  textures[31435].GlTexture = 0;
  EXPECT_FALSE(mirror.UpdateVaultDocument(Mirror()));
  EXPECT_EQ(calls.opens, 0);
  textures[31435].GlTexture = 9;
  EXPECT_TRUE(mirror.UpdateVaultDocument(Mirror()));

  // The panel switched off.
  calls.panelsOn = false;
  EXPECT_FALSE(mirror.UpdateVaultDocument(Mirror()));

  // A document that does not open gives the classic frame for the rest of the run.
  qx::test::RecordingPanelDocuments other;
  other.openSucceeds = false;
  VaultDocumentMirror failing(other, Services());
  EXPECT_FALSE(failing.UpdateVaultDocument(Mirror()));
  other.openSucceeds = true;
  EXPECT_FALSE(failing.UpdateVaultDocument(Mirror()));
  EXPECT_EQ(other.opens, 1);
}

}  // namespace vault_document_mirror_test
}  // namespace qxrml
