#pragma once
// Opening web pages with the system's handler. Addresses come from server replies over plain
// HTTP, so only http and https addresses are opened, and they are handed on unchanged as one
// argument: SDL_OpenURL starts the desktop's opener directly, never through a shell.
#include <functional>
#include <string>
#include <string_view>

namespace engine::native {

// An absolute http or https address with a host, and no blanks or control characters.
bool IsWebAddress(std::string_view url);

// An app's store identifier: two or more dot-separated names of letters, digits and
// underscores, each starting with a letter ("com.maker.app"); at most 255 characters.
bool IsStoreIdentifier(std::string_view id);

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
std::string PercentEncode(std::string_view text);

// Hands an address to whatever opens it; true when it was opened.
using UrlOpener = std::function<bool(const std::string& url)>;

// The desktop's handler for web addresses (SDL_OpenURL).
bool OpenWithSystemHandler(const std::string& url);

// Opens url through opener if it is a web address; otherwise, or when the opener fails, a log
// line and false.
bool OpenWebAddress(std::string_view url, const UrlOpener& opener);

}  // namespace engine::native
