/*
 * Resolves a resource path to a sound file under the content roots, taking the first match in the
 * order the roots are given. FindClipFile reports a miss by an empty string and does not log;
 * LoadClipResource logs it.
 */
#include "engine/audio/clip_loader.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine::audio {

std::vector<std::string> DefaultContentRoots() { return {HP_CONTENT_DIR, HP_GENERATED_DIR}; }

std::string FindClipFile(std::string_view resourcePath, std::span<const std::string> roots) {
  namespace fs = std::filesystem;
  const fs::path relative(resourcePath);
  // Only a sound extension counts: "voice_1.2" still gets ".wav" tried after it.
  std::string ext = relative.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool hasExtension = ext == ".wav" || ext == ".ogg";
  for (const auto& root : roots) {
    const fs::path base = fs::path(root) / "resources" / relative;
    std::error_code ec;
    if (hasExtension) {
      // A path that names its extension is tried only as written, so "hit.ogg" never falls back to
      // "hit.wav".
      if (fs::is_regular_file(base, ec)) return base.string();
      continue;
    }
    // Within one root .wav wins over .ogg, but an .ogg in an earlier root wins over a .wav in a
    // later one.
    for (const char* ext : {".wav", ".ogg"}) {
      fs::path candidate = base;
      candidate += ext;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return {};
}

std::shared_ptr<AudioClip> LoadClipResource(std::string_view resourcePath, std::span<const std::string> roots) {
  std::string file = FindClipFile(resourcePath, roots);
  if (file.empty()) {
    LogError("audio: no sound file for resource '{}' (.wav or .ogg under {} content roots)", resourcePath,
             roots.size());
    return nullptr;
  }
  return AudioClip::LoadFile(file);
}

}  // namespace engine::audio
