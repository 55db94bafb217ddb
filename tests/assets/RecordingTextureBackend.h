// A texture backend for tests: hands out texture names 1, 2, 3, ..., keeps a
// copy of every upload, records deletions and serves texture containers from
// a list of known paths.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/TextureBackend.h"

namespace qx::test {

class RecordingTextureBackend final : public qx::assets::ITextureBackend {
 public:
  struct Upload {
    uint32_t name = 0;
    int components = 0;
    int width = 0;
    int height = 0;
    int filter = 0;
    int wrap = 0;
    std::vector<uint8_t> pixels;
  };

  uint32_t CreateTexture(int components, int width, int height, const uint8_t* pixels, int filter,
                         int wrap) override {
    Upload upload{next_++, components, width, height, filter, wrap, {}};
    upload.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) *
                                              static_cast<size_t>(components));
    uploads.push_back(std::move(upload));
    return uploads.back().name;
  }
  void DeleteTexture(uint32_t name) override { deleted.push_back(name); }
  bool LoadTextureContainer(const std::string& path, uint32_t& name, int& width, int& height) override {
    containerRequests.push_back(path);
    const auto it = containers.find(path);
    if (it == containers.end()) return false;
    name = next_++;
    width = it->second.first;
    height = it->second.second;
    return true;
  }

  std::vector<Upload> uploads;
  std::vector<uint32_t> deleted;
  std::vector<std::string> containerRequests;
  // Container path -> size of level 0.
  std::map<std::string, std::pair<int, int>> containers;

 private:
  uint32_t next_ = 1;
};

}  // namespace qx::test
