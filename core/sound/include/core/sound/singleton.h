#pragma once
// The sound module's own singleton pair.
//
// Singleton<T>: the first T to be created registers itself; a later T removes only itself (its
// object stays, with whatever else it carries). Instance() is the registered T or null.
// PersistentSingleton<T>: the same, and Instance() makes an object named after T (short name,
// no namespace) when none is registered. The object is kept across scene loads.
//
// A derived class that overrides OnCreate calls the base's first and stops when IsDestroyed()
// says the base removed it as a duplicate.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace Vorlin::Module::Sound {

namespace detail {
// "Vorlin::Module::Sound::SoundManager" -> "SoundManager".
inline std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && full) ? full.get() : type.name();
  if (auto cut = name.rfind("::"); cut != std::string::npos) name.erase(0, cut + 2);
  return name;
}
}  // namespace detail

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or null.
  static T* Instance() { return instance_.Get(); }
  // An instance is registered and alive.
  static bool Exist() { return static_cast<bool>(instance_); }

 protected:
  void OnCreate() override {
    if (Exist()) {
      engine::Destroy(this);
      return;
    }
    instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  static T* Instance() {
    if (!Singleton<T>::Exist()) {
      engine::GameObject* holder = engine::GameObject::Create(detail::ShortTypeName(typeid(T)));
      holder->AddComponent<T>();  // its creation handler registers it
    }
    return Singleton<T>::Instance();
  }

 protected:
  void OnCreate() override {
    Singleton<T>::OnCreate();
    // Also when the base just removed a duplicate: the object it sits on is kept either way.
    engine::DontDestroyOnLoad(this->gameObject());
  }
};

}  // namespace Vorlin::Module::Sound
