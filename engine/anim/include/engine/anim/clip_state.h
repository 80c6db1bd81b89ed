#pragma once
// What a clip shows: an asset, optionally narrowed to one of its sequences, the current frame
// inside that range, and a tint. Frame numbers are relative to the range, so a clip showing
// "happy" of frames 12..23 reports 12 frames, numbered 0..11.
//
// `onFrameChanged` runs whenever the current frame number changes: a step of playback, a
// write, a jump, a clamp after a new asset or sequence. Writing the frame it already has is no
// change. The listener may call back into the clip or its playback.
#include "engine/anim/clip_asset.h"
#include "engine/math.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class FrameClipState {
 public:
  std::function<void()> onFrameChanged;

  const std::shared_ptr<const FrameClipAsset>& Asset() const { return asset_; }
  // Keeps the sequence when the new asset has one of that name (else the whole clip, with a
  // warning), and keeps the frame number, clamped into the new range.
  void SetAsset(std::shared_ptr<const FrameClipAsset> asset);

  // The sequence shown; "" is the whole clip. An unknown name logs a warning and shows the
  // whole clip. A new sequence starts at its frame 0.
  const std::string& Sequence() const { return sequence_; }
  void SetSequence(std::string_view name);

  // Frames in the shown range; 0 without an asset.
  int FrameCount() const { return count_; }
  float FrameRate() const { return asset_ ? asset_->FrameRate() : 0.0f; }
  int CurrentFrame() const { return frame_; }
  // Clamped into 0..FrameCount()-1.
  void SetCurrentFrame(int frame);
  // One frame on; stays put at the last frame.
  void ToNextFrame();
  int LastFrame() const { return count_ > 0 ? count_ - 1 : 0; }

  Color tint;

  // Poses of the current frame (empty without an asset) and the asset's frame they come from.
  int AssetFrame() const { return first_ + frame_; }
  std::span<const ClipPartPose> CurrentPoses() const;

 private:
  void ApplyRange(bool keep_frame);
  void ChangeFrame(int frame);

  std::shared_ptr<const FrameClipAsset> asset_;
  std::string sequence_;
  int first_ = 0;
  int count_ = 0;
  int frame_ = 0;
};

}  // namespace engine
