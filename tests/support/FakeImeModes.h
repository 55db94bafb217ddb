// An input method service that only keeps the conversion and sentence
// modes, registered for its lifetime.
#pragma once

#include "platform/PlatformServices.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::test {

class FakeImeModes final : public client::platform::IImeService {
 public:
  // The given modes replace the zero defaults of the fields before the service slot gets this
  // object, so a reader of the slot finds them at once.
  FakeImeModes(unsigned conversionMode, unsigned sentenceMode) : conversion(conversionMode), sentence(sentenceMode) {
    client::platform::SetImeService(this);
  }
  // The slot is emptied, not handed back to a service that was there before, so keep one of these
  // alive at a time.
  ~FakeImeModes() override { client::platform::SetImeService(nullptr); }
  FakeImeModes(const FakeImeModes&) = delete;
  FakeImeModes& operator=(const FakeImeModes&) = delete;

  void SaveStatusAndClose(client::platform::NativeWindow*) override {}
  void RestoreStatus(client::platform::NativeWindow*) override {}
  void CloseConversion(client::platform::NativeWindow*) override {}
  void SuppressConversion(client::platform::NativeWindow*, unsigned) override {}
  void SetCompositionPosition(client::platform::NativeWindow*, int, int) override {}
  void SetCompositionWindow(client::platform::NativeWindow*, int, int, int, int) override {}
  // The window is ignored: one pair of modes serves them all. The count in sets grows on each
  // call, even with unchanged modes, while the constructor leaves it at 0.
  void SetConversionStatus(client::platform::NativeWindow*, unsigned c, unsigned s) override {
    conversion = c;
    sentence = s;
    ++sets;
  }
  void GetConversionStatus(client::platform::NativeWindow*, unsigned& c, unsigned& s) override {
    c = conversion;
    s = sentence;
  }
  int CompositionState(client::platform::NativeWindow*) override { return 1; }

  unsigned conversion = 0;
  unsigned sentence = 0;
  int sets = 0;
};

}  // namespace qx::test
