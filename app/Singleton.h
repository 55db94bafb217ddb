// A base that keeps one process-wide pointer to the first live instance of T.
#pragma once

namespace qx::client {

template <class T>
class Singleton {
 public:
  // The registered instance; null when none is alive.
  static T* GetSingleton() { return instance_; }

 protected:
  Singleton() {
    if (!instance_) instance_ = static_cast<T*>(this);
  }
  ~Singleton() {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace qx::client
