// The main context's documents drawn once into a texture of the window's
// size, so a frame whose interface stands lays that picture over the scene
// again instead of laying out and painting every document anew (the login
// video brings a new picture 25 times a second while its windows stand
// still). The documents draw with premultiplied colours, so drawn into a
// clear layer and laid over the scene they give the picture drawn directly.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "text/LayoutRect.h"

namespace qx::rml {
class RmlBatcher;
class Document;
}

namespace qxrml {

// How the main context's next draws use its layer: not at all (drawn
// straight to the target), drawn afresh into it and laid over, or the held
// picture laid over again when it holds one of the window's size, no
// document animates and the documents stand as they were drawn: the same
// ones shown, in the same order, and none laid out again since (else drawn
// afresh).
enum class MainContextLayer { kNone, kDraw, kReuse };

class RmlInterfaceLayer {
 public:
  RmlInterfaceLayer() = default;
  ~RmlInterfaceLayer();
  RmlInterfaceLayer(const RmlInterfaceLayer&) = delete;
  RmlInterfaceLayer& operator=(const RmlInterfaceLayer&) = delete;

  // Binds the layer (made, or made again at a new size) as the draw target
  // and clears it to transparent; false, with nothing bound, when no
  // framebuffer can be made. Needs a current context.
  bool BeginDrawing(int width, int height);
  // The layer holds the picture just drawn, with what drawing it noted: the
  // interface area of each document and the box around all it drew.
  void FinishDrawing(std::vector<std::pair<std::string, qx::text::LayoutRect>> areas, bool drewAny, float left,
                     float top, float right, float bottom);
  // Whether it holds a picture of the size.
  bool Holds(int width, int height) const { return holds_ && width == width_ && height == height_; }
  // The documents the held picture shows, bottom first.
  void NoteShown(std::vector<const qx::rml::Document*> shown) { shown_ = std::move(shown); }
  bool Shows(const std::vector<const qx::rml::Document*>& shown) const { return shown == shown_; }
  void Forget() { holds_ = false; }
  // Adds the layer, as one window-sized quad, to the batcher's frame.
  void LayOver(qx::rml::RmlBatcher& batcher) const;
  // Notes again what drawing the held picture noted.
  void NoteAgain() const;

 private:
  unsigned framebuffer_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0;
  bool holds_ = false;
  std::vector<std::pair<std::string, qx::text::LayoutRect>> areas_;
  std::vector<const qx::rml::Document*> shown_;
  bool drewAny_ = false;
  float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace qxrml
