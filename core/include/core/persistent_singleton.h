#pragma once
// PersistentSingleton<T>: the base of the game's managers (GameManager, Util, VorlinEffect, ...).
//
// Instance() returns the live T of the static slot; when there is none it takes the first active
// T that a search of the loaded scenes finds (a T placed in scene data is used as it is), and when
// there is none either it creates a root object named after T's full type name ("GameManager",
// "Vorlin::VorlinEffect") and adds a T to it. The object is kept across scene loads.
//
// A T created while another live T is registered (a manager in the data of a scene that is loaded
// again) removes itself with a warning and is not kept, so copies never pile up across loads.
// OnCreate is virtual: an override calls this one first and returns when IsDestroyed() is true.
#include "core/singleton.h"
#include "engine/log.h"

template <class T>
class PersistentSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = instance_.Get()) return live;
    T* found = engine::GameObject::FindObjectOfType<T>();
    if (!found) {
      engine::GameObject* holder = engine::GameObject::Create(core_detail::FullTypeName<T>());
      found = holder->AddComponent<T>();
    }
    instance_ = found;
    return found;
  }
  // The static slot holds a live instance.
  static bool IsExist() { return static_cast<bool>(instance_); }

 protected:
  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (T* live = instance_.Get(); live && live != self) {
      engine::LogWarning("{} already exists on \"{}\"; the copy on \"{}\" removes itself",
                         core_detail::FullTypeName<T>(), live->gameObject()->Path(), gameObject()->Path());
      engine::Destroy(this);
      return;
    }
    instance_ = self;
    engine::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};
