// The message boxes as far as the kit's creation helpers use them: the
// standard box, the factory container that owns a new box until the manager
// takes it, and the manager's box lists, which exist only once the manager
// has been created. The window manager's issue replaces the drawing and the
// event handling behind these names.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qx::ui {

inline constexpr int kMsgBoxEventOk = 0x0F01;
inline constexpr int kMsgBoxEventCancel = 0x0F02;

class CNewUIMessageBoxBase {
 public:
  using Callback = std::function<void()>;
  virtual ~CNewUIMessageBoxBase() = default;
  // A second binding of an event replaces the first.
  void AddCallback(Callback callback, int eventId) { callbacks_[eventId] = std::move(callback); }
  bool HasCallback(int eventId) const { return callbacks_.count(eventId) != 0; }
  int x = 0, y = 0, width = 0, height = 0;

 private:
  std::map<int, Callback> callbacks_;
};

class CNewUICommonMessageBox : public CNewUIMessageBoxBase {
 public:
  // Type 0 OK only, 1 OK and cancel; 230 x 117 units at the layer depth.
  bool Initialize(int type, const std::string& text, uint32_t color, int fontCode, float depth);
  int Type() const { return type_; }
  const std::string& Text() const { return text_; }
  uint32_t Color() const { return color_; }
  float Depth() const { return depth_; }

 private:
  int type_ = 0;
  std::string text_;
  uint32_t color_ = 0;
  float depth_ = 0;
};

class CNewUITextInputMsgBox : public CNewUIMessageBoxBase {};

// Owns one new box (state 1) until the manager takes it (state 2).
template <typename T>
class TContainer {
 public:
  TContainer() : box_(new (std::nothrow) T()) {}
  ~TContainer() {
    if (state_ == 1) delete box_;
  }
  TContainer(const TContainer&) = delete;
  TContainer& operator=(const TContainer&) = delete;
  T* Box() const { return box_; }
  int State() const { return state_; }
  void HandOver() { state_ = 2; }

 private:
  T* box_;
  int state_ = 1;
};

class CNewUIMessageBoxMng {
 public:
  static CNewUIMessageBoxMng& GetInstance();
  // Gives the manager its box lists; before this it takes no boxes.
  void Create() { created_ = true; }
  // Drops every box and the lists (shutdown and tests).
  void Release();

  // Takes the container's box into the owned and open lists; null (and the
  // container untouched) before Create.
  template <typename T>
  T* AddMsgBox(TContainer<T>& container) {
    if (!created_ || container.Box() == nullptr) return nullptr;
    T* box = container.Box();
    owned_.emplace_back(box);
    open_.push_back(box);
    container.HandOver();
    return box;
  }
  const std::vector<CNewUIMessageBoxBase*>& OpenBoxes() const { return open_; }
  size_t OwnedCount() const { return owned_.size(); }

 private:
  bool created_ = false;
  std::vector<std::unique_ptr<CNewUIMessageBoxBase>> owned_;
  std::vector<CNewUIMessageBoxBase*> open_;
};

}  // namespace qx::ui
