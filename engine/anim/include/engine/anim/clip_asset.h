#pragma once
// A frame clip: a short frame-by-frame animation made of sprite parts, read from
// `content/resources/<path>.clip.json` and baked at load into one pose per part per frame.
//
// The file, written by hand:
//
//   {
//     "frameCount": 36,                    // required, >= 1
//     "frameRate": 24,                     // frames per second, > 0 (24 when absent)
//     "sequences": {                       // optional named frame ranges, first and last included
//       "idle":  [0, 11],
//       "happy": [12, 23],
//       "sad":   [24, 35]
//     },
//     "parts": [                           // drawn in this order, the first at the back
//       { "name": "body", "sprite": "characters/bear/body",
//         "keys": [ { "frame": 18, "offset": [0, 0.3], "scale": [0.95, 1.05] },
//                   { "frame": 23, "offset": [0, 0], "scale": 1 } ] },
//       { "name": "mouth", "sprite": "characters/bear/mouth_smile", "offset": [0, -0.4],
//         "keys": [ { "frame": 12, "sprite": "characters/bear/mouth_grin" },
//                   { "frame": 24, "sprite": "characters/bear/mouth_frown" } ] }
//     ]
//   }
//
// A part's own values are its base pose: "sprite" (resource path of a PNG or vector-shape sprite;
// "" draws nothing), "offset" [x, y] in world units, "rotation" in degrees (counter-clockwise),
// "scale" (a number or [x, y]), "tint" ([r, g, b], [r, g, b, a] in 0..1, or "#rrggbb[aa]") and
// "visible". A key sets some of them at one frame; each value has its own keys. Offset, rotation,
// scale and tint go linearly from key to key and hold after the last one; sprite and visible
// switch at their key and hold until the next.
//
// Each sequence is animated on its own: the base pose is an implied key at frame 0 and at the
// first frame of every sequence (unless a key of the part sits there), so keys never blend
// across into a neighbouring sequence. The bounce above rises from the base at frame 12 to frame
// 18 and settles back by 23, while "sad" starts again from the base pose.
//
// Loading never throws. A file that is not JSON, not an object, or has no valid frame count
// yields null with an error line; a bad sequence, part or key is skipped with a warning naming
// the file and its place, and the rest of the clip loads.
#include "engine/math.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One part as drawn at one frame.
struct ClipPartPose {
  int sprite = -1;  // index into FrameClipAsset::SpritePaths(), -1 draws nothing
  Vec2 offset;
  float rotation = 0;
  Vec2 scale{1, 1};
  Color tint;
  bool visible = true;

  bool Drawn() const { return visible && sprite >= 0; }
};

struct ClipSequence {
  std::string name;
  int first = 0;
  int last = 0;
  int Length() const { return last - first + 1; }
};

class FrameClipAsset {
 public:
  // `source` names the file in log lines.
  static std::shared_ptr<const FrameClipAsset> Parse(std::string_view json_text, std::string_view source);
  static std::shared_ptr<const FrameClipAsset> LoadFile(const std::filesystem::path& file);

  const std::string& Source() const { return source_; }
  int FrameCount() const { return frame_count_; }
  float FrameRate() const { return frame_rate_; }

  const std::vector<ClipSequence>& Sequences() const { return sequences_; }
  // First sequence of that name (exact match), or nullptr.
  const ClipSequence* FindSequence(std::string_view name) const;

  int PartCount() const { return static_cast<int>(part_names_.size()); }
  const std::vector<std::string>& PartNames() const { return part_names_; }
  // Distinct sprite paths in order of first use; poses refer to them by index.
  const std::vector<std::string>& SpritePaths() const { return sprite_paths_; }
  // The poses of every part at `frame` (clamped into the clip), in drawing order.
  std::span<const ClipPartPose> Poses(int frame) const;

 private:
  friend class ClipAssetReader;
  std::string source_;
  int frame_count_ = 0;
  float frame_rate_ = 24;
  std::vector<ClipSequence> sequences_;
  std::vector<std::string> part_names_;
  std::vector<std::string> sprite_paths_;
  std::vector<ClipPartPose> poses_;  // frame-major: frame * PartCount() + part
};

}  // namespace engine
