/*
 * Checks and opens addresses. OpenWebAddress lets through what IsWebAddress accepts and then
 * leaves the work to the given opener, for example OpenWithSystemHandler. IsStoreIdentifier and
 * PercentEncode serve callers that build an address out of parts.
 */
#include "engine/native/web_address.h"

#include "engine/log.h"

#include <SDL.h>

#include <cctype>

namespace engine::native {

namespace {

// Lower-cases the text but not the prefix, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;  // blanks, line breaks, NUL: never part of an address
  }
  const size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  // Drops user data before the host: "user@host" leaves "host", and "user@" leaves nothing and is
  // refused, as is a bare ":80".
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  return !authority.empty() && authority.front() != ':';
}

// Wants at least two names joined by dots, each starting with a letter: "a.b1" passes, "game" has
// one name and fails.
bool IsStoreIdentifier(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  int names = 0;
  size_t i = 0;
  // Runs with i equal to the size as well, so that "a." comes round once more and is refused for
  // its empty last name.
  while (i <= id.size()) {
    if (i == id.size() || !IsAsciiLetter(id[i])) return false;
    ++names;
    while (i < id.size() && (IsAsciiLetter(id[i]) || IsAsciiDigit(id[i]) || id[i] == '_')) ++i;
    if (i == id.size()) break;
    if (id[i] != '.') return false;
    ++i;
  }
  return names >= 2;
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The unsigned copy keeps the kHex index in
// range for bytes above 127.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

// True means that SDL accepted the request, not that a page was shown.
bool OpenWithSystemHandler(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("could not open \"{}\": {}", url, SDL_GetError());
    return false;
  }
  return true;
}

bool OpenWebAddress(std::string_view url, const UrlOpener& opener) {
  if (!IsWebAddress(url)) {
    LogWarning("not opening \"{}\": only http and https addresses are opened", url);
    return false;
  }
  if (!opener) {
    LogWarning("not opening \"{}\": no handler for web addresses", url);
    return false;
  }
  Log("opening {}", url);
  return opener(std::string(url));
}

}  // namespace engine::native
