// A base that keeps one process-wide pointer to the first live instance of T.
#pragma once

namespace qx::client {

template <class T>
class Singleton {
 public:
  // The registered instance; null when none is alive.
  static T* GetSingleton() { return static_cast<T*>(instance_); }

 protected:
  // The base is kept, not T: while this constructor runs the T part of the
  // object does not exist yet, so it may not be cast to T here.
  Singleton() {
    if (!instance_) instance_ = this;
  }
  ~Singleton() {
    if (instance_ == this) instance_ = nullptr;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  inline static Singleton* instance_ = nullptr;
};

}  // namespace qx::client
