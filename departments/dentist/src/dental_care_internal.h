#pragma once
// Small helpers the treatment's three source files share.
#include "dentist/dentist_lobby.h"
#include "engine/game_object.h"
#include "engine/tween/tween_tag.h"

#include <string>
#include <vector>

namespace dental {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The group of the patient: the first one in the list, or the last one when asked.
template <class Group>
const Group* FirstGroup(const std::vector<Group>& groups, DentistLobby::ECharacter chr) {
  for (const Group& g : groups)
    if (g.chr == chr) return &g;
  return nullptr;
}
template <class Group>
const Group* LastGroup(const std::vector<Group>& groups, DentistLobby::ECharacter chr) {
  const Group* found = nullptr;
  for (const Group& g : groups)
    if (g.chr == chr) found = &g;
  return found;
}

// Tweens a step puts on a target (blinks, throbs, wobbles, pulls) carry the target's object as
// their tag; moves of its transform (the throw-out) have the transform as theirs, so killing the
// target's tweens never freezes a target that is flying off.
inline engine::TweenTag TargetTag(const engine::Component* target) {
  return engine::TweenTag(target ? target->gameObject() : nullptr);
}

void StopSound(const std::string& key);

}  // namespace dental
