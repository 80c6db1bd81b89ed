#pragma once
// Finds clips by resource path ("Sound/Narration/dentist_01") under the content roots: each
// root's resources/ folder is tried in order, with ".wav" then ".ogg" when the path has no
// extension of its own.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// The source content folder, then the build's generated content (narration, effects).
std::vector<std::string> DefaultContentRoots();

// The first file that exists for `resourcePath`, or an empty string.
std::string FindClipFile(std::string_view resourcePath, std::span<const std::string> roots);

// Null with one log line when no file is found or it does not decode.
std::shared_ptr<AudioClip> LoadClipResource(std::string_view resourcePath,
                                            std::span<const std::string> roots);

}  // namespace engine::audio
