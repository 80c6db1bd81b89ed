#pragma once
// The terms of service and the privacy policy, one page per language, on the host this build
// is configured with (HP_LEGAL_HOST).
#include <functional>
#include <string>

#include "core/game_manager.h"

namespace LegalPages {

std::string Host();
std::string ServiceUrl(ELanguage language);
std::string PrivacyUrl(ELanguage language);

}  // namespace LegalPages

// Everything that takes the child out of the game (a web page, a store page, a video channel)
// goes through here: `leave` runs only once a grown-up has passed the parental gate.
void LeaveGameThroughGate(std::function<void()> leave);
