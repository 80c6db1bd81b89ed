#pragma once
// Small helpers the emergency room's sources share.
#include "emergency/emergency_intro.h"
#include "engine/game_object.h"
#include "engine/ref.h"

#include <string>
#include <vector>

namespace emergency {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Shows the figure of `chr` and hides the others.
inline void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& figures, int chr) {
  for (size_t i = 0; i < figures.size(); ++i) SetShown(figures[i].Get(), static_cast<int>(i) == chr);
}
inline void HideAll(const std::vector<engine::Ref<engine::GameObject>>& figures) {
  for (const auto& figure : figures) SetShown(figure.Get(), false);
}

inline int Patient() { return static_cast<int>(EmergencyIntro::SelectCharacter); }

// The patient's own sound key: `prefix` and the short code ("wx", "rvq", "zna").
std::string PatientKey(const std::string& prefix);

void StopSound(const std::string& key);

}  // namespace emergency
