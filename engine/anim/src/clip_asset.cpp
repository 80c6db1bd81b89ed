/*
 * Parses a clip's JSON into a FrameClipAsset that holds a finished pose for each part at each
 * frame, so showing a frame later is a plain lookup. Data passes through two stages:
 * ClipAssetReader gathers a base pose and sparse keyed tracks per part, then BakeAll spreads them
 * over the frames. The frame count is read ahead of everything else, because sequences, keys and
 * the total size are checked against it. A bad detail is logged and skipped, while a bad root,
 * frame count or size gives no asset at all.
 */
#include "engine/anim/clip_asset.h"

#include "engine/content_limits.h"
#include "engine/json_parse.h"
#include "engine/log.h"
#include "json_values.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace engine {
namespace {

using anim_json::Json;

constexpr int kMaxFrames = static_cast<int>(limits::kMaxClipFrames);
constexpr float kDefaultFrameRate = 24;

// One keyed value of one pose property. The frame counts from the start of the whole clip, not of
// a sequence.
template <typename T>
struct Key {
  int frame;
  T value;
};

template <typename T>
using Track = std::vector<Key<T>>;

// Completes a track with the base value at each break frame that has no key of its own, then
// sorts it. A later key at the same frame wins over an earlier one.
template <typename T>
Track<T> WithBreaks(Track<T> keys, const T& base, const std::vector<int>& breaks) {
  // The sort must be stable: keys of one frame stay in file order, so the overwriting below leaves
  // the last of them. Keys 5:A, 2:B, 5:C become 2:B, 5:C.
  std::stable_sort(keys.begin(), keys.end(), [](const Key<T>& a, const Key<T>& b) { return a.frame < b.frame; });
  Track<T> out;
  for (auto& k : keys) {
    if (!out.empty() && out.back().frame == k.frame) out.back() = k;
    else out.push_back(k);
  }
  // Breaks may repeat, as two sequences can start on the same frame. The base value added for the
  // first is found when the second comes round, so no frame gets two keys and the sort below has
  // no ties to settle.
  for (int b : breaks) {
    bool keyed = std::any_of(out.begin(), out.end(), [b](const Key<T>& k) { return k.frame == b; });
    if (!keyed) out.push_back({b, base});
  }
  std::sort(out.begin(), out.end(), [](const Key<T>& a, const Key<T>& b) { return a.frame < b.frame; });
  return out;
}

float Blend(float a, float b, float t) { return math::LerpUnclamped(a, b, t); }
Vec2 Blend(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Sprites and visibility switch at their keys; the rest blends.
template <typename T>
constexpr bool kStepped = std::is_same_v<T, int> || std::is_same_v<T, bool>;

// Writes one value per frame through `set`. Blended tracks go linearly between neighbouring
// keys, except into a break: the earlier key holds up to it.
template <typename T, typename Set>
void Bake(const Track<T>& track, const std::vector<char>& is_break, int frame_count, Set set) {
  size_t k = 0;
  // Needs a key at frame 0, which WithBreaks supplies as long as 0 is among the breaks; without
  // one the first frames would take a later key's value, and an empty track would be read out of
  // bounds. k only moves forward, so the track is walked once.
  for (int f = 0; f < frame_count; ++f) {
    while (k + 1 < track.size() && track[k + 1].frame <= f) ++k;
    const Key<T>& from = track[k];
    if constexpr (!kStepped<T>) {
      // With a key at 8 and a break at 12, frames 8 to 11 all show the value of key 8 and the jump
      // comes at 12. After the last key there is nothing to blend to, so its value holds to the
      // end.
      if (k + 1 < track.size() && !is_break[static_cast<size_t>(track[k + 1].frame)]) {
        const Key<T>& to = track[k + 1];
        // The next key lies after f, so the divisor is at least 1 and t stays below 1. With the
        // value 10 at frame 4 and 20 at frame 8, frame 6 gets t = 0.5 and so 15.
        float t = static_cast<float>(f - from.frame) / static_cast<float>(to.frame - from.frame);
        set(f, Blend(from.value, to.value, t));
        continue;
      }
    }
    set(f, from.value);
  }
}

}  // namespace

// Reads one file into an asset; keeps the place it is reading for log lines.
class ClipAssetReader {
 public:
  explicit ClipAssetReader(std::string_view source) { asset_.source_ = source; }

  std::shared_ptr<const FrameClipAsset> Read(std::string_view text) {
    auto parsed = ParseOrderedJson(text, asset_.source_);
    if (!parsed) return nullptr;
    const Json& root = *parsed;
    if (!root.is_object()) {
      LogError("{}: a clip must be a JSON object", asset_.source_);
      return nullptr;
    }
    auto count = root.contains("frameCount") ? anim_json::ReadInt(root["frameCount"]) : std::nullopt;
    if (!count || *count < 1 || *count > kMaxFrames) {
      LogError("{}: \"frameCount\" must be an integer from 1 to {}", asset_.source_, kMaxFrames);
      return nullptr;
    }
    asset_.frame_count_ = *count;
    for (const auto& [name, value] : root.items()) {
      if (name == "frameCount") continue;
      if (name == "frameRate") ReadFrameRate(value);
      else if (name == "sequences") ReadSequences(value);
      else if (name == "parts") ReadParts(value);
      else Warn("", fmt::format("unknown field \"{}\"", name));
    }
    // The asset is moved out, so a reader is good for one Read.
    return std::make_shared<const FrameClipAsset>(std::move(asset_));
  }

 private:
  struct PartTracks {
    Track<Vec2> offset, scale;
    Track<float> rotation;
    Track<Color> tint;
    Track<int> sprite;
    Track<bool> visible;
  };

  void Warn(const std::string& where, const std::string& what) {
    if (where.empty()) LogWarning("{}: {}", asset_.source_, what);
    else LogWarning("{}: {}: {}", asset_.source_, where, what);
  }

  void ReadFrameRate(const Json& j) {
    auto rate = anim_json::ReadFloat(j);
    // Rates above 1000 are turned away too. The asset's rate then stays as it was and the clip
    // still loads.
    if (!rate || *rate <= 0 || *rate > 1000) {
      Warn("frameRate", fmt::format("must be a number above 0 (using {})", kDefaultFrameRate));
      return;
    }
    asset_.frame_rate_ = *rate;
  }

  void ReadSequences(const Json& j) {
    if (!j.is_object()) {
      Warn("sequences", "must be an object of name: [first, last]");
      return;
    }
    if (j.size() > limits::kMaxClipSequences)
      Warn("sequences", fmt::format("{} sequences, more than {}; the ones after are left out", j.size(),
                                    limits::kMaxClipSequences));
    for (const auto& [name, range] : j.items()) {
      // The cap counts accepted sequences, so one rejected below uses up no place.
      if (asset_.sequences_.size() >= limits::kMaxClipSequences) break;
      std::string where = "sequences." + limits::Quote(name);
      std::optional<int> first, last;
      if (range.is_array() && range.size() == 2) {
        first = anim_json::ReadInt(range[0]);
        last = anim_json::ReadInt(range[1]);
      }
      if (!first || !last) {
        Warn(where, "must be [first, last] frame numbers");
        continue;
      }
      // Both ends are inclusive: in a clip of 24 frames [12, 23] passes and [12, 24] does not.
      // BakeAll indexes by the first frame without checking it again.
      if (*first < 0 || *first > *last || *last >= asset_.frame_count_) {
        Warn(where, fmt::format("[{}, {}] is not a range inside frames 0..{}", *first, *last, asset_.frame_count_ - 1));
        continue;
      }
      asset_.sequences_.push_back({name, *first, *last});
    }
  }

  // Gives each distinct path one index in order of first use: paths a, b, a yield 0, 1, 0. The
  // list and the map must grow together, or indices already stored in poses would point at other
  // paths. An empty path gives -1 and adds nothing to the list.
  int SpriteIndex(const std::string& path) {
    if (path.empty()) return -1;
    auto it = sprite_index_.find(path);
    if (it != sprite_index_.end()) return it->second;
    int index = static_cast<int>(asset_.sprite_paths_.size());
    asset_.sprite_paths_.push_back(path);
    sprite_index_.emplace(path, index);
    return index;
  }

  // Reads the pose fields of a part or a key into `set`; returns false after a warning on a bad
  // value. Fields it does not know are left for the caller.
  template <typename Fn>
  bool ReadPoseField(const std::string& where, const std::string& name, const Json& v, Fn&& set) {
    // Returns false so that a branch can warn and leave in one statement, before its setter is
    // called. The base pose or track then keeps what it had.
    auto bad = [&](const char* shape) {
      Warn(where, fmt::format("\"{}\" must be {}", name, shape));
      return false;
    };
    if (name == "offset") {
      auto p = anim_json::ReadVec2(v);
      if (!p) return bad("[x, y]");
      set.offset(*p);
    } else if (name == "rotation") {
      auto r = anim_json::ReadFloat(v);
      if (!r) return bad("a number of degrees");
      set.rotation(*r);
    } else if (name == "scale") {
      auto s = anim_json::ReadScale(v);
      if (!s) return bad("a number or [x, y]");
      set.scale(*s);
    } else if (name == "tint") {
      auto c = anim_json::ReadColor(v);
      if (!c) return bad("[r, g, b], [r, g, b, a] or \"#rrggbb[aa]\"");
      set.tint(*c);
    } else if (name == "sprite") {
      if (!v.is_string()) return bad("a resource path string");
      set.sprite(SpriteIndex(v.get<std::string>()));
    } else if (name == "visible") {
      if (!v.is_boolean()) return bad("true or false");
      set.visible(v.get<bool>());
    } else {
      Warn(where, fmt::format("unknown field \"{}\"", name));
      return false;
    }
    return true;
  }

  void ReadParts(const Json& j) {
    if (!j.is_array()) {
      Warn("parts", "must be an array");
      return;
    }
    // A clip stores a pose for every frame of every part: too many is refused whole, since a clip
    // with only some of its parts would draw a broken figure.
    const long long poses = static_cast<long long>(asset_.frame_count_) * static_cast<long long>(j.size());
    // The product is taken in long long so that it cannot overflow an int before the comparison;
    // 100 frames of 20 parts make 2000 poses. The exception ends the whole read, and Parse turns
    // it into a log line and null.
    if (j.size() > limits::kMaxClipParts || poses > limits::kMaxClipPoses) {
      throw std::length_error(fmt::format("{} parts over {} frames is more than {} parts or {} poses", j.size(),
                                          asset_.frame_count_, limits::kMaxClipParts, limits::kMaxClipPoses));
    }
    std::vector<ClipPartPose> bases;
    std::vector<PartTracks> tracks;
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& part = j[i];
      std::string where = fmt::format("parts[{}]", i);
      // A skipped entry adds no name, base or tracks, so later parts move up while their default
      // names keep the index in the file: after a bad parts[0], parts[1] is stored as part 0 but
      // named "part1".
      if (!part.is_object()) {
        Warn(where, "must be an object");
        continue;
      }
      std::string name = fmt::format("part{}", i);
      ClipPartPose base;
      PartTracks t;
      for (const auto& [field, value] : part.items()) {
        if (field == "name") {
          if (value.is_string()) name = value.get<std::string>();
          else Warn(where, "\"name\" must be a string");
        } else if (field == "keys") {
          // Keys only meet the base pose in BakeAll, so a part may list "keys" before or after its
          // pose fields.
          ReadKeys(where, value, t);
        } else {
          ReadPoseField(where, field, value, PoseSetter{base});
        }
      }
      asset_.part_names_.push_back(std::move(name));
      bases.push_back(base);
      tracks.push_back(std::move(t));
    }
    BakeAll(bases, tracks);
  }

  // PoseSetter and KeySetter offer the same calls, so ReadPoseField serves both: this one
  // overwrites the base pose, the other appends a key to the matching track. Both hold references
  // and are made only for the length of one call.
  struct PoseSetter {
    ClipPartPose& pose;
    void offset(Vec2 v) { pose.offset = v; }
    void rotation(float v) { pose.rotation = v; }
    void scale(Vec2 v) { pose.scale = v; }
    void tint(Color v) { pose.tint = v; }
    void sprite(int v) { pose.sprite = v; }
    void visible(bool v) { pose.visible = v; }
  };

  struct KeySetter {
    PartTracks& t;
    int frame;
    void offset(Vec2 v) { t.offset.push_back({frame, v}); }
    void rotation(float v) { t.rotation.push_back({frame, v}); }
    void scale(Vec2 v) { t.scale.push_back({frame, v}); }
    void tint(Color v) { t.tint.push_back({frame, v}); }
    void sprite(int v) { t.sprite.push_back({frame, v}); }
    void visible(bool v) { t.visible.push_back({frame, v}); }
  };

  void ReadKeys(const std::string& part_where, const Json& keys, PartTracks& t) {
    if (!keys.is_array()) {
      Warn(part_where, "\"keys\" must be an array");
      return;
    }
    for (size_t k = 0; k < keys.size(); ++k) {
      const Json& key = keys[k];
      std::string where = fmt::format("{}.keys[{}]", part_where, k);
      std::optional<int> frame;
      if (key.is_object() && key.contains("frame")) frame = anim_json::ReadInt(key["frame"]);
      if (!frame) {
        Warn(where, "a key must be an object with an integer \"frame\"");
        continue;
      }
      // Bake looks up is_break by a key's frame, so a frame outside the clip must not get into a
      // track.
      if (*frame < 0 || *frame >= asset_.frame_count_) {
        Warn(where, fmt::format("frame {} is outside 0..{}", *frame, asset_.frame_count_ - 1));
        continue;
      }
      // A key adds to the tracks of the fields it names and no others: one with only "rotation" at
      // frame 6 leaves the offset blending straight through frame 6.
      for (const auto& [field, value] : key.items()) {
        if (field != "frame") ReadPoseField(where, field, value, KeySetter{t, *frame});
      }
    }
  }

  void BakeAll(const std::vector<ClipPartPose>& bases, const std::vector<PartTracks>& tracks) {
    const int frames = asset_.frame_count_;
    const int parts = static_cast<int>(bases.size());
    // Frame 0 is a break so that every track has a value to begin with. A sequence's first frame
    // is one so that the sequence does not open on a value carried over from the frames before it;
    // with no key there, it opens on the base pose.
    std::vector<int> breaks{0};
    for (const auto& s : asset_.sequences_) breaks.push_back(s.first);
    std::vector<char> is_break(static_cast<size_t>(frames), 0);
    for (int b : breaks) is_break[static_cast<size_t>(b)] = 1;

    asset_.poses_.assign(static_cast<size_t>(frames) * static_cast<size_t>(parts), ClipPartPose{});
    auto pose = [&](int frame, int part) -> ClipPartPose& {
      // Poses are stored frame by frame with the parts side by side: with 3 parts, part 1 of frame
      // 2 is at 2 x 3 + 1 = 7. FrameClipAsset::Poses hands out one such row, so both must keep
      // this layout.
      return asset_.poses_[static_cast<size_t>(frame) * static_cast<size_t>(parts) + static_cast<size_t>(part)];
    };
    for (int p = 0; p < parts; ++p) {
      const ClipPartPose& b = bases[static_cast<size_t>(p)];
      const PartTracks& t = tracks[static_cast<size_t>(p)];
      Bake(WithBreaks(t.offset, b.offset, breaks), is_break, frames, [&](int f, Vec2 v) { pose(f, p).offset = v; });
      Bake(WithBreaks(t.scale, b.scale, breaks), is_break, frames, [&](int f, Vec2 v) { pose(f, p).scale = v; });
      Bake(WithBreaks(t.rotation, b.rotation, breaks), is_break, frames,
           [&](int f, float v) { pose(f, p).rotation = v; });
      Bake(WithBreaks(t.tint, b.tint, breaks), is_break, frames, [&](int f, Color v) { pose(f, p).tint = v; });
      Bake(WithBreaks(t.sprite, b.sprite, breaks), is_break, frames,
           [&](int f, int v) { pose(f, p).sprite = v; });
      Bake(WithBreaks(t.visible, b.visible, breaks), is_break, frames,
           [&](int f, bool v) { pose(f, p).visible = v; });
    }
  }

  FrameClipAsset asset_;
  std::unordered_map<std::string, int> sprite_index_;
};

std::shared_ptr<const FrameClipAsset> FrameClipAsset::Parse(std::string_view json_text, std::string_view source) {
  try {
    return ClipAssetReader(source).Read(json_text);
  } catch (const std::exception& e) {  // a reader slip must not take a frame down with it
    LogError("{}: could not read the clip: {}", source, e.what());
    return nullptr;
  }
}

std::shared_ptr<const FrameClipAsset> FrameClipAsset::LoadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk, with no line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("{}: cannot open the clip file", file.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

// Returns the first match in file order, or null. The pointer leads into the asset's own list, so
// it must not outlive the asset.
const ClipSequence* FrameClipAsset::FindSequence(std::string_view name) const {
  for (const auto& s : sequences_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::span<const ClipPartPose> FrameClipAsset::Poses(int frame) const {
  // Must come before the clamp, which needs an upper bound no lower than 0. It also covers a clip
  // with no parts, where there is no row to point at.
  if (frame_count_ <= 0 || part_names_.empty()) return {};
  // In a clip of 24 frames, 30 gives the poses of frame 23 and -1 those of frame 0. The span views
  // the asset's memory, so the caller has to keep the asset alive while using it.
  frame = std::clamp(frame, 0, frame_count_ - 1);
  size_t parts = part_names_.size();
  return {poses_.data() + static_cast<size_t>(frame) * parts, parts};
}

}  // namespace engine
