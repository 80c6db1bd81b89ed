/*
 * Holds which frame of a clip asset is showing, counted within the chosen sequence, or within the
 * whole clip when the sequence is empty or unknown. The setters all go through ChangeFrame, which
 * stores the index and reports only real changes; CurrentFrame clamps it on reading.
 */
#include "engine/anim/clip_state.h"

#include "engine/log.h"

#include <algorithm>

namespace engine {

const FrameClipState::FrameRange& FrameClipState::Range() const {
  // The cache is keyed by asset and sequence, so repeated reads of an unknown sequence log the
  // warning once.
  if (range_known_ && range_asset_ == asset_ && range_sequence_ == sequence_) return range_;
  range_known_ = true;
  range_asset_ = asset_;
  range_sequence_ = sequence_;
  range_ = {0, asset_ ? asset_->FrameCount() : 0};
  if (asset_ && !sequence_.empty()) {
    if (const ClipSequence* s = asset_->FindSequence(sequence_)) {
      range_ = {s->first, s->Length()};
    } else {
      LogWarning("{}: no sequence \"{}\"; showing the whole clip", asset_->Source(), sequence_);
    }
  }
  return range_;
}

int FrameClipState::CurrentFrame() const { return std::clamp(frame_, 0, LastFrame()); }

void FrameClipState::SetAsset(std::shared_ptr<const FrameClipAsset> asset) {
  // Read before the swap, because CurrentFrame clamps against the range of the asset held now.
  const int before = CurrentFrame();
  asset_ = std::move(asset);
  ChangeFrame(before, std::clamp(before, 0, LastFrame()));
}

void FrameClipState::SetSequence(std::string_view name) {
  const int before = CurrentFrame();
  sequence_ = name;
  ChangeFrame(before, 0);
}

void FrameClipState::SetCurrentFrame(int frame) { ChangeFrame(CurrentFrame(), std::clamp(frame, 0, LastFrame())); }

void FrameClipState::ToNextFrame() {
  const int now = CurrentFrame();
  if (now < LastFrame()) ChangeFrame(now, now + 1);
}

void FrameClipState::ChangeFrame(int before, int after) {
  // Stored first, so a handler already reads the new frame.
  frame_ = after;
  if (after != before) OnFrameChanged();
}

std::span<const ClipPartPose> FrameClipState::CurrentPoses() const {
  if (!asset_) return {};
  return asset_->Poses(AssetFrame());
}

}  // namespace engine
