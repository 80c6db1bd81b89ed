#pragma once
// What a clip shows: an asset, optionally narrowed to one of its sequences, the current frame
// inside that range, and a tint. Frame numbers are relative to the range, so a clip showing
// "happy" of frames 12..23 reports 12 frames, numbered 0..11.
//
// OnFrameChanged() runs whenever the current frame number changes: a step of playback, a write,
// a jump, a clamp after a new asset or sequence. Writing the frame it already has is no change.
// An override may call back into the clip or its playback.
//
// The asset, sequence and frame are plain members too, so that components can expose them as
// scene-data fields: whatever writes them, the range follows lazily and the frame reads clamped.
#include "engine/anim/clip_asset.h"
#include "engine/math.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class FrameClipState {
 public:
  virtual ~FrameClipState() = default;

  const std::shared_ptr<const FrameClipAsset>& Asset() const { return asset_; }
  // Keeps the sequence when the new asset has one of that name (else the whole clip, with a
  // warning), and keeps the frame number, clamped into the new range.
  void SetAsset(std::shared_ptr<const FrameClipAsset> asset);

  // The sequence shown; "" is the whole clip. An unknown name logs a warning and shows the
  // whole clip. A new sequence starts at its frame 0.
  const std::string& Sequence() const { return sequence_; }
  void SetSequence(std::string_view name);

  // Frames in the shown range; 0 without an asset.
  int FrameCount() const { return Range().count; }
  float FrameRate() const { return asset_ ? asset_->FrameRate() : 0.0f; }
  int CurrentFrame() const;
  // Clamped into 0..FrameCount()-1.
  void SetCurrentFrame(int frame);
  // One frame on; stays put at the last frame.
  void ToNextFrame();
  int LastFrame() const { return std::max(0, FrameCount() - 1); }

  Color tint;

  // Poses of the current frame (empty without an asset) and the asset's frame they come from.
  int AssetFrame() const { return Range().first + CurrentFrame(); }
  std::span<const ClipPartPose> CurrentPoses() const;

 protected:
  virtual void OnFrameChanged() {}

  std::shared_ptr<const FrameClipAsset> asset_;
  std::string sequence_;
  int frame_ = 0;

 private:
  struct FrameRange {
    int first = 0;
    int count = 0;
  };
  const FrameRange& Range() const;
  void ChangeFrame(int before, int after);

  // The range as last worked out, and what it was worked out from.
  mutable FrameRange range_;
  mutable std::shared_ptr<const FrameClipAsset> range_asset_;
  mutable std::string range_sequence_;
  mutable bool range_known_ = false;
};

}  // namespace engine
