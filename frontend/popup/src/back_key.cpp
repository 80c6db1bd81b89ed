/*
 * Keeps a stack of back-key actions and runs at most one of them per key release. Pushing an entry
 * also makes sure the per-frame check is installed on the current world; the check then walks the
 * stack from the top and stops at the first origin that is active.
 */
#include "frontend/popup/back_key.h"

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/world.h"
#include "frontend/popup/popup_manager.h"

#include <algorithm>

namespace {
// The world the check was installed on; a different generation makes Install add the handler
// again.
uint64_t installedGeneration = 0;
bool installed = false;
}  // namespace

void BackKey::OnEnable() { AddBackKey(); }
void BackKey::OnDisable() { RemoveBackKey(); }

void BackKey::AddBackKey() {
  // The entry holds a Ref, not a bare pointer, so it does nothing once the component is gone.
  AddBackKey(gameObject(), [self = engine::Ref<BackKey>(this)] {
    if (BackKey* key = self.Get()) key->action.Invoke();
  });
}

void BackKey::RemoveBackKey() { RemoveBackKey(gameObject()); }

void BackKey::AddBackKey(engine::GameObject* origin, std::function<void()> action) {
  Install();
  backKeys.push_back({engine::Ref<engine::GameObject>(origin), std::move(action)});
}

void BackKey::RemoveBackKey(engine::GameObject* origin) {
  for (auto it = backKeys.rbegin(); it != backKeys.rend(); ++it) {
    if (it->origin.Get() != origin) continue;
    // A reverse iterator's base() lies one past its element, so next(it).base() is the same entry
    // seen forwards: for the last of three, index 2.
    backKeys.erase(std::next(it).base());
    if (Vorlin::Module::Popup::PopupManager::IsExist())
      Vorlin::Module::Popup::PopupManager::Instance()->DestroyPopup(origin);
    return;
  }
}

void BackKey::Install() {
  if (installed && installedGeneration == engine::World::Generation()) return;
  installed = true;
  installedGeneration = engine::World::Generation();
  engine::World::AddPhaseHandler(engine::Phase::Update, [] { CheckBackKey(); });
}

void BackKey::CheckBackKey() {
  // Dead origins go first, so nothing below ever follows a freed object.
  std::erase_if(backKeys, [](const BackKeyConfiguration& e) { return !e.origin; });
  if (!engine::Input::GetKeyUp(engine::Key::Back)) return;
  if (backKeys.empty() || GameManager::ApplicationQuit()) return;
  for (auto it = backKeys.rbegin(); it != backKeys.rend(); ++it) {
    engine::GameObject* origin = it->origin.Get();
    // Entries of inactive origins are passed over but stay on the stack.
    if (!origin || !origin->ActiveInHierarchy()) continue;
    // A copy: the action may push or remove entries.
    std::function<void()> run = it->action;
    if (run) run();
    return;
  }
}

void BackKey::Reset() {
  backKeys.clear();
  installed = false;
}

void BackKey::Reflect(engine::TypeBuilder<BackKey>& t) {
  t.Field("action", &BackKey::action).Method("AddBackKey", static_cast<void (BackKey::*)()>(&BackKey::AddBackKey))
      .Method("RemoveBackKey", static_cast<void (BackKey::*)()>(&BackKey::RemoveBackKey));
}
