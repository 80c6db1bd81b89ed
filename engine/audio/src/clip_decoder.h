#pragma once
// Turns file bytes or raw samples into a clip's PCM. Internal to engine_audio.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::audio::detail {

// Converts interleaved samples of any SDL format, channel count and rate. On failure returns
// null and sets `error`.
std::shared_ptr<AudioClip> Convert(std::string name, SDL_AudioFormat format, int channels, int rate,
                                   const void* data, size_t bytes, std::string& error);

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::byte> bytes, std::string& error);
std::shared_ptr<AudioClip> DecodeOgg(std::string name, std::span<const std::byte> bytes, std::string& error);

}  // namespace engine::audio::detail
