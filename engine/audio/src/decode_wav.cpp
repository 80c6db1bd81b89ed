/*
 * Lets SDL parse a WAV image in memory, then passes the samples and their format to Convert.
 */
#include "clip_decoder.h"

namespace engine::audio::detail {

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::byte> bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, /*freesrc=*/1, &spec, &buffer, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL has already closed rw, even on failure. The samples are copied during Convert, so the
  // buffer can be freed whatever the outcome.
  auto clip = Convert(std::move(name), spec.format, spec.channels, spec.freq, buffer, length, error);
  SDL_FreeWAV(buffer);
  return clip;
}

}  // namespace engine::audio::detail
