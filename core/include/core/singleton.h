#pragma once
// Singleton bases that turn a component class into a process-wide manager. Each closed type (one
// per T) has its own static slot, so two managers never share an instance. Slots hold Refs, so a
// destroyed manager reads as absent, never as a dangling pointer.
//
// Singleton<T>: the first T to be created registers itself; a later T destroys its whole object.
// Vorlin::Module::Core::Singleton<T>: the same, but a later T removes only itself and its object
// stays. Vorlin::Module::Core::PersistentSingleton<T> adds an Instance() that creates an object
// named after T's short type name when none is registered, and keeps its object across scene
// loads (also when the base just removed a duplicate from it).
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

namespace core_detail {

// The type's name with its namespaces, "Vorlin::VorlinEffect".
template <class T>
std::string FullTypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

// The name without namespaces, "VorlinEffect".
template <class T>
std::string ShortTypeName() {
  std::string name = FullTypeName<T>();
  if (auto cut = name.rfind("::"); cut != std::string::npos) name.erase(0, cut + 2);
  return name;
}

}  // namespace core_detail

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or null.
  static T* Instance() { return instance_.Get(); }
  static void SetInstance(T* value) { instance_ = value; }

 protected:
  void OnCreate() override {
    if (instance_) {
      engine::Destroy(gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    // Compared by handle: a Ref to a component being destroyed already reads as null.
    if (instance_ == engine::Ref<T>(static_cast<T*>(this))) instance_.Reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

namespace Vorlin::Module::Core {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or null.
  static T* Instance() { return instance_.Get(); }
  // An instance is registered and alive.
  static bool Exist() { return static_cast<bool>(instance_); }

 protected:
  static void SetInstance(T* value) { instance_ = value; }

  void OnCreate() override {
    if (Exist()) {
      engine::Destroy(this);
      return;
    }
    instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance_ == engine::Ref<T>(static_cast<T*>(this))) instance_.Reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  static T* Instance() {
    if (!Singleton<T>::Exist()) {
      engine::GameObject* holder = engine::GameObject::Create(core_detail::ShortTypeName<T>());
      Singleton<T>::SetInstance(holder->AddComponent<T>());
    }
    return Singleton<T>::Instance();
  }

 protected:
  void OnCreate() override {
    Singleton<T>::OnCreate();
    engine::DontDestroyOnLoad(this->gameObject());
  }
};

}  // namespace Vorlin::Module::Core
