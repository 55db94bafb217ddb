// Pictures of the sample folder (the minimal game folder the fixture writers
// make, as ./setup.sh shows it) loaded under texture numbers, so a pixel test
// draws what a player sees rather than pictures of its own.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "ui/kit/KitDrawLayer.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui::kittest {

// relative: the wrapped file under the folder ("Data/Interface/x.OZJ" or .OZT).
inline bool LoadSampleFolderPicture(int32_t number, const std::string& relative) {
  std::ifstream in(test::MinimalGameFolderTemplate() / relative, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool jpeg = relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".OZJ") == 0;
  const size_t prefix = jpeg ? test::kOzjPrefix : test::kOztPrefix;
  if (bytes.size() <= prefix) return false;
  // Under the name the client loads it by ("Interface\\x.tga"), so the
  // client's own load of the number shares it instead of replacing it.
  std::string name = relative.substr(relative.rfind("Data/", 0) == 0 ? 5 : 0);
  name = name.substr(0, name.size() - 4) + (jpeg ? ".jpg" : ".tga");
  for (char& c : name) c = c == '/' ? '\\' : c;
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(number, true);
  return table.LoadImageFromMemory(number, bytes.data() + prefix, bytes.size() - prefix, name, GL_NEAREST,
                                   GL_CLAMP_TO_EDGE);
}

using SamplePictures = std::vector<std::pair<int32_t, std::string>>;

// The drawing over black in a window of width x height pixels at UI scale 1,
// on the real draw layer with the sample pictures loaded, read back (rows
// from the bottom, RGBA). The caller holds a ready GL context of that size;
// the pictures, the window size, the scale and the draw layer (`kept`) are
// put back after. Empty when a picture cannot be loaded.
inline std::vector<uint8_t> DrawWithSamplePictures(int width, int height, const SamplePictures& pictures,
                                                   const std::function<void()>& drawing, IKitDrawLayer* kept) {
  namespace gfx = client::graphics;
  std::vector<uint8_t> frame;
  // The textures are made through the GL backend, before anything draws.
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  bool loaded = true;
  for (const auto& [number, file] : pictures) loaded = loaded && LoadSampleFolderPicture(number, file);
  if (loaded) {
    const float savedScale[2] = {client::UiScaleX, client::UiScaleY};
    const unsigned savedSize[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
    client::UiScaleX = client::UiScaleY = 1.0f;
    client::WindowPixelWidth = static_cast<unsigned>(width);
    client::WindowPixelHeight = static_cast<unsigned>(height);
    SetKitDrawLayer(nullptr);
    test::BeginCleared2DFrame();
    gfx::EnableAlphaTestWhite();
    drawing();
    gfx::EndOrtho2D();
    glFinish();
    frame.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    SetKitDrawLayer(kept);
    client::UiScaleX = savedScale[0];
    client::UiScaleY = savedScale[1];
    client::WindowPixelWidth = savedSize[0];
    client::WindowPixelHeight = savedSize[1];
  }
  for (const auto& [number, file] : pictures) assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
  gfx::SetGraphicsBackendServices(nullptr);
  return frame;
}

}  // namespace qx::ui::kittest
