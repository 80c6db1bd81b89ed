/*
 * Decodes an Ogg Vorbis stream held in memory to interleaved 16-bit samples and passes them to
 * Convert. The library reads through callbacks that move a cursor over the bytes. Builds without
 * the library get a version that fails with a message.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "clip_decoder.h"

#ifdef HP_HAVE_VORBISFILE
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>
#endif

namespace engine::audio::detail {

#ifdef HP_HAVE_VORBISFILE
namespace {

// The cursor stays between 0 and bytes.size(): Read clamps to what is left and Seek refuses
// anything outside, so the subtraction in Read cannot wrap.
struct MemoryFile {
  std::span<const std::byte> bytes;
  size_t at = 0;
};

// Follows fread: it returns whole items, and 0 at the end. With 10 bytes left, a request for 16
// items of size 1 returns 10, and the next returns 0.
size_t Read(void* dst, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  size_t want = size * count;
  size_t n = std::min(want, f->bytes.size() - f->at);
  std::memcpy(dst, f->bytes.data() + f->at, n);
  f->at += n;
  return size == 0 ? 0 : n / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->at)
                                                                 : static_cast<ogg_int64_t>(f->bytes.size());
  ogg_int64_t to = base + offset;
  // Landing exactly on the end is allowed, since the library seeks there to find the length. A
  // refused seek leaves the cursor where it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes.size())) return -1;
  f->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

}  // namespace

std::shared_ptr<AudioClip> DecodeOgg(std::string name, std::span<const std::byte> bytes, std::string& error) {
  MemoryFile file{bytes};
  OggVorbis_File vf;
  // There is no close callback because the bytes belong to the caller. The file object must
  // outlive vf, which keeps a pointer to it.
  ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (int rc = ov_open_callbacks(&file, &vf, nullptr, 0, callbacks); rc != 0) {
    error = fmt::format("not a readable Ogg Vorbis stream (error {})", rc);
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  const int channels = info ? info->channels : 0;
  const int rate = info ? static_cast<int>(info->rate) : 0;

  std::vector<char> pcm;
  char buffer[8192];
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  for (;;) {
    int section = 0;
    // Asks for signed 2-byte samples in the machine's byte order, to match AUDIO_S16SYS below. The
    // result counts bytes, not frames.
    long n = ov_read(&vf, buffer, sizeof buffer, bigEndian, 2, 1, &section);
    if (n == 0) break;
    if (n == OV_HOLE) continue;  // a gap in the data: skip it, as players do
    if (n < 0) {
      error = fmt::format("Ogg Vorbis stream is damaged (error {})", n);
      ov_clear(&vf);
      return nullptr;
    }
    const vorbis_info* now = ov_info(&vf, section);
    // All sections are joined in one buffer that is converted with a single channel count and
    // rate, so a change of format midway cannot be carried.
    if (!now || now->channels != channels || now->rate != rate) {
      error = "chained Ogg streams with different formats are not supported";
      ov_clear(&vf);
      return nullptr;
    }
    pcm.insert(pcm.end(), buffer, buffer + n);
  }
  ov_clear(&vf);
  return Convert(std::move(name), AUDIO_S16SYS, channels, rate, pcm.data(), pcm.size(), error);
}

#else

std::shared_ptr<AudioClip> DecodeOgg(std::string, std::span<const std::byte>, std::string& error) {
  error = "this build has no Ogg Vorbis decoder";
  return nullptr;
}

#endif

}  // namespace engine::audio::detail
