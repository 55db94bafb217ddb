// The main context's documents drawn once into a texture of the window's
// size, so a frame whose interface stands lays that picture over the scene
// again instead of laying out and painting every document anew (the login
// video brings a new picture 25 times a second while its windows stand
// still). The documents draw with premultiplied colours, so drawn into a
// clear layer and laid over the scene they give the picture drawn directly.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/LayoutRect.h"
#include "ui/WorldOverlayClearance.h"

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

// A picture under the layer that covers the window (the login video): the
// texture, its rows top down, spans (x, y, width, height) in fractions of the
// window, y down. Laid over together, the two take one draw.
// With a pointer (its texture set), the mouse pointer is drawn over both
// right after, as the 2D pass draws it: its quad in window pixels (y down),
// its texture coordinates, blended by its alpha where that passes the alpha
// test's reference.
struct LayerUnderlay {
  unsigned texture = 0;
  float x = 0, y = 0, width = 0, height = 0;
  unsigned pointerTexture = 0;
  float pointerX = 0, pointerY = 0, pointerWidth = 0, pointerHeight = 0;
  float pointerU = 0, pointerV = 0, pointerUWidth = 0, pointerVHeight = 0;
  float pointerAlphaReference = 0;
};

class RmlBatcherStateScope;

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
  void FinishDrawing(std::vector<qx::ui::InterfaceArea> areas, bool drewAny, float left,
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
  // Draws the underlay with the held picture (none when withPicture is
  // false) blended over it in one window-sized quad of its own program, with
  // only the state that draw changes kept and put back; false, with nothing
  // drawn, when the underlay leaves part of the window bare or there is no
  // program. Needs a current context and the window's target bound.
  // With the pointer, its quad is a second draw of its own program (so the
  // window's pixels never run its sampling, test and blend) and the state
  // of the two draws is left in place (kept) instead of put back: the next
  // such picture then changes only the program and the blend between its
  // two draws. (Those changes make the software driver validate its state
  // again, and ask X for the window's size once after each swap: one draw
  // with the pointer's work in it would spare that, but its sampling, test
  // and blend then run for every pixel of the window, which costs the
  // rasterizer far more.) The kept state is put back by ReleaseKeptState,
  // and at once by a draw here that finds some other draw came since.
  bool LayOverUnderlay(const LayerUnderlay& underlay, bool withPicture);
  // Puts back the state the last pointer draw kept (nothing when none is kept).
  void ReleaseKeptState();
  bool KeepsState() const { return kept_ != nullptr; }
  // Whether the last LayOverUnderlay drew the pointer (false: the 2D pass draws it).
  bool DrewPointer() const { return drewPointer_; }

 private:
  bool MakeUnderlayProgram();
  bool MakePointerProgram();
  // Whether every sample of the pointer's texture (bound on the active unit)
  // that passes the alpha test is opaque: an unfiltered texture whose
  // texels are; false for a texture larger than a pointer's.
  bool PointerSamplesOpaque(float reference);
  static constexpr int kMostPointerSide = 256;

  unsigned framebuffer_ = 0, texture_ = 0;
  // The window's quad and, drawn after it in a program of its own so the
  // window's pixels never run its work, the pointer's.
  unsigned underlayProgram_ = 0, pointerProgram_ = 0, underlayVertexArray_ = 0;
  int underlayRectLocation_ = -1, withPictureLocation_ = -1;
  int pointerRectLocation_ = -1, pointerUvLocation_ = -1, windowToClipLocation_ = -1;
  int pointerReferenceLocation_ = -1;
  // The state put back on release, and the draw count just after the draw
  // that kept it.
  std::unique_ptr<RmlBatcherStateScope> kept_;
  int keptUnitOneTexture_ = 0, keptUnitTwoTexture_ = 0;
  unsigned long long keptDrawCount_ = 0;
  unsigned keptPointerTexture_ = 0;
  bool drewPointer_ = false;
  // Whether the pointer's draw blends (the window's never does).
  bool pointerBlend_ = false;
  std::vector<unsigned char> pointerTexels_;
  bool underlayProgramFailed_ = false, pointerProgramFailed_ = false;
  // The held picture: a copy of the texture drawn into, of copyWidth_ x copyHeight_.
  unsigned heldCopy_ = 0;
  int copyWidth_ = 0, copyHeight_ = 0;
  int width_ = 0, height_ = 0;
  bool holds_ = false;
  std::vector<qx::ui::InterfaceArea> areas_;
  std::vector<const qx::rml::Document*> shown_;
  bool drewAny_ = false;
  float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace qxrml
