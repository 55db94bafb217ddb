#include "graphics/ImageFileWriters.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ClientLogWrite.h"
#include "platform/SettingsFileWrites.h"

// Static, so the encoder of the test fixtures cannot clash with this one.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace qx::client::graphics {

namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Written beside and renamed over: a full disk leaves the picture that was
// there (an exported icon written again) and no part of a new one.
// The folder must be there already: a picture makes no folders of its own.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code folderError;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const bool folderThere = folder.empty() || std::filesystem::is_directory(folder, folderError);
  if (folderThere && platform::WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()), 0644)) return true;
  const int error = folderThere ? errno : ENOENT;
  ClientLogWrite("[Picture] %s not written (%s)\r\n", path.c_str(), std::strerror(error));
  return false;
}

}  // namespace

bool SaveJpeg(const std::string& path, int width, int height, const uint8_t* rgb) {
  if (rgb == nullptr || width <= 0 || height <= 0) return false;
  std::vector<uint8_t> encoded;
  stbi_flip_vertically_on_write(1);
  const int ok = stbi_write_jpg_to_func(Append, &encoded, width, height, 3, rgb, 90);
  stbi_flip_vertically_on_write(0);
  return ok != 0 && WriteFileBytes(path, encoded);
}

bool SavePng(const std::string& path, int width, int height, const uint8_t* rgba, int stride) {
  if (rgba == nullptr || width <= 0 || height <= 0) return false;
  std::vector<uint8_t> encoded;
  stbi_flip_vertically_on_write(1);
  const int ok = stbi_write_png_to_func(Append, &encoded, width, height, 4, rgba, stride);
  stbi_flip_vertically_on_write(0);
  return ok != 0 && WriteFileBytes(path, encoded);
}

}  // namespace qx::client::graphics
