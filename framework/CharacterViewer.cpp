/*
 * Hands out character views from one replaceable maker, with a view that does nothing as the
 * fallback.
 */
#include "framework/CharacterViewer.h"

namespace qx::framework {

namespace {

class NullCharacterViewer final : public ICharacterViewer {
 public:
  void InitModel(int) override {}
  void SetCaption(const char*) override {}
  void SetInteractive(bool) override {}
  void SetAnimation(int) override {}
  void SetAngle(float) override {}
  void SetZoom(float) override {}
  void CopyHero() override {}
  void SetClass(uint8_t) override {}
  void SetEquipment(const std::vector<int>&) override {}
  void SetPosition(int, int) override {}
  void SetSize(int, int) override {}
  void Render() override {}
  void DoMouseAction() override {}
};

// A function-local static is built on first use, so a maker can be registered during another
// file's static initialisation.
CharacterViewerMaker& Maker() {
  static CharacterViewerMaker maker;
  return maker;
}

}  // namespace

std::unique_ptr<ICharacterViewer> MakeCharacterViewer() {
  if (Maker()) {
    // A maker that returns null falls through to the empty view, so callers get an object either
    // way.
    if (std::unique_ptr<ICharacterViewer> viewer = Maker()()) return viewer;
  }
  return std::make_unique<NullCharacterViewer>();
}

void SetCharacterViewerMaker(CharacterViewerMaker maker) { Maker() = std::move(maker); }

}  // namespace qx::framework
