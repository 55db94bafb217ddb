// JPEG and PNG files from pixels read back from GL (rows bottom-up, so both
// writers flip them).
#pragma once

#include <cstdint>
#include <string>

namespace qx::client::graphics {

// RGB bytes, quality 90; true when the file was written (a file that cannot
// be written logs a line and leaves what was at the path).
bool SaveJpeg(const std::string& path, int width, int height, const uint8_t* rgb);
// RGBA bytes with the row stride in bytes; true when the file was written.
bool SavePng(const std::string& path, int width, int height, const uint8_t* rgba, int stride);

}  // namespace qx::client::graphics
