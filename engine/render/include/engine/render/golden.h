#pragma once
// Golden-image checks for screenshot tests. Pixels may differ by a small per-channel
// tolerance (anti-aliasing differs slightly between renderers), and a small fraction of pixels
// may differ by more.
//
// On a mismatch, or when the golden is missing, the actual image is written to `actualOut`
// so a person can look at it. With HP_UPDATE_GOLDEN=1 in the environment the golden is
// written instead and the check passes; review the new PNG before committing it.
#include "engine/render/image.h"

#include <filesystem>
#include <string>

namespace engine {

struct GoldenOptions {
  int channelTolerance = 4;
  double maxDifferingFraction = 0.001;
};

struct GoldenResult {
  bool passed = false;
  std::string message;
  ImageDiff diff;
};

GoldenResult CheckGolden(const Image& actual, const std::filesystem::path& golden,
                         const std::filesystem::path& actualOut, GoldenOptions options = {});

}  // namespace engine
