#include "frontend/intro/legal_pages.h"

#include "engine/log.h"

namespace LegalPages {

std::string Host() { return HP_LEGAL_HOST; }

std::string ServiceUrl(ELanguage language) {
  return Host() + (language == ELanguage::English ? "privacy_policy/oscave_service_term_en.html"
                                                  : "privacy_policy/oscave_service_term_ko.html");
}

std::string PrivacyUrl(ELanguage language) {
  return Host() + (language == ELanguage::English ? "privacy_policy/oscave_privacy_policy_en.html"
                                                  : "privacy_policy/oscave_privacy_policy_ko.html");
}

}  // namespace LegalPages

void LeaveGameThroughGate(std::function<void()> leave) {
  // PARENTAL GATE: the gate is not in this build yet. Until it is, nothing leaves the game, so
  // a child can never reach a page outside it with one tap.
  (void)leave;
  engine::Log("outside link: held back until the parental gate is in place");
}
