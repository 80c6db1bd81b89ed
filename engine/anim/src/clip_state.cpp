#include "engine/anim/clip_state.h"

#include "engine/log.h"

#include <algorithm>

namespace engine {

void FrameClipState::SetAsset(std::shared_ptr<const FrameClipAsset> asset) {
  asset_ = std::move(asset);
  ApplyRange(/*keep_frame=*/true);
}

void FrameClipState::SetSequence(std::string_view name) {
  sequence_ = name;
  ApplyRange(/*keep_frame=*/false);
}

void FrameClipState::ApplyRange(bool keep_frame) {
  first_ = 0;
  count_ = asset_ ? asset_->FrameCount() : 0;
  if (asset_ && !sequence_.empty()) {
    if (const ClipSequence* s = asset_->FindSequence(sequence_)) {
      first_ = s->first;
      count_ = s->Length();
    } else {
      LogWarning("{}: no sequence \"{}\"; showing the whole clip", asset_->Source(), sequence_);
    }
  }
  ChangeFrame(keep_frame ? std::clamp(frame_, 0, LastFrame()) : 0);
}

void FrameClipState::SetCurrentFrame(int frame) { ChangeFrame(std::clamp(frame, 0, LastFrame())); }

void FrameClipState::ToNextFrame() {
  if (frame_ < LastFrame()) ChangeFrame(frame_ + 1);
}

void FrameClipState::ChangeFrame(int frame) {
  if (frame == frame_) return;
  frame_ = frame;
  if (onFrameChanged) {
    auto listener = onFrameChanged;  // the listener may replace itself
    listener();
  }
}

std::span<const ClipPartPose> FrameClipState::CurrentPoses() const {
  if (!asset_) return {};
  return asset_->Poses(AssetFrame());
}

}  // namespace engine
