#pragma once
// Small helpers the ambulance's sources share.
#include "engine/game_object.h"
#include "engine/ref.h"

#include <string>
#include <vector>

namespace ambulance {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& figures, int chr) {
  for (size_t i = 0; i < figures.size(); ++i) SetShown(figures[i].Get(), static_cast<int>(i) == chr);
}
inline void HideAll(const std::vector<engine::Ref<engine::GameObject>>& figures) {
  for (const auto& figure : figures) SetShown(figure.Get(), false);
}

int Patient();
// The patient's own sound key: `prefix` and the short code ("bma", "rvq", "zna", "mbz").
std::string PatientKey(const std::string& prefix);
void StopSound(const std::string& key);
void StopAllNarr();

}  // namespace ambulance
