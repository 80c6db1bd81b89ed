/*
 * Joins the configured host with a page path per language, and passes exits from the game to the
 * parental gate.
 */
#include "frontend/intro/legal_pages.h"

#include "frontend/popup/parent_gate.h"

namespace LegalPages {

std::string Host() { return HP_LEGAL_HOST; }

// English gets its own page, any other language the Korean one. The path is appended as is, so
// HP_LEGAL_HOST must end in a slash.
std::string ServiceUrl(ELanguage language) {
  return Host() + (language == ELanguage::English ? "privacy_policy/oscave_service_term_en.html"
                                                  : "privacy_policy/oscave_service_term_ko.html");
}

std::string PrivacyUrl(ELanguage language) {
  return Host() + (language == ELanguage::English ? "privacy_policy/oscave_privacy_policy_en.html"
                                                  : "privacy_policy/oscave_privacy_policy_ko.html");
}

}  // namespace LegalPages

void LeaveGameThroughGate(std::function<void()> leave) { ParentGate::OpenLink(std::move(leave)); }
