#pragma once
// The limits every content file is read under: far above anything real content holds, far below
// what would exhaust the stack, the memory or the frame. Past a limit the offending object,
// shape or clip is left out with one error line naming the file and the place, and the rest
// loads.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::limits {

// Bytes of one content file (scene, template, clip, shape, data asset, table, preferences).
inline constexpr std::size_t kMaxFileBytes = 16u << 20;
// Levels of nesting of a JSON or XML document (a scene object is three: object, list, object).
inline constexpr int kMaxNesting = 512;
// Members of one JSON object where their order is kept (clips, replies): each costs a search.
inline constexpr std::size_t kMaxOrderedMembers = 10'000;
// Levels of the object tree a scene or template builds, counting template instances.
inline constexpr int kMaxObjectDepth = 100;
// Objects one scene load or one template instance may create, all nested templates included,
// and the children (or top-level objects) one list may hold.
inline constexpr std::size_t kMaxObjects = 50'000;
inline constexpr std::size_t kMaxChildren = 10'000;
// Shapes of one vector sprite, and points of one polygon or line.
inline constexpr std::size_t kMaxShapes = 2'000;
inline constexpr std::size_t kMaxShapePoints = 10'000;
// Coordinates, sizes, radii and outline widths of shapes, in pixels: the largest texture.
inline constexpr double kMaxShapeExtent = 8192;
// A frame clip: frames, sequences, parts, and frames times parts (the poses it stores).
inline constexpr long long kMaxClipFrames = 10'000;
inline constexpr std::size_t kMaxClipSequences = 1'000;
inline constexpr std::size_t kMaxClipParts = 1'000;
inline constexpr long long kMaxClipPoses = 1'000'000;
// Characters of a value quoted in an error line.
inline constexpr std::size_t kMaxQuoted = 80;

// `text` as an error line quotes it: cut to `most` bytes (on a UTF-8 boundary) with
// "..." and the full length when longer.
inline std::string Quote(std::string_view text, std::size_t most = kMaxQuoted) {
  if (text.size() <= most) return std::string(text);
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine::limits
