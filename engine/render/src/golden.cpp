/*
 * Compares a rendered image with a stored golden picture, or writes the golden when
 * HP_UPDATE_GOLDEN is exactly "1". The comparison goes through existence, loading, size and
 * pixels, and stops at the first step that fails. Each failure tries to leave the actual image at
 * actualOut and explains itself in the message.
 */
#include "engine/render/golden.h"

#include "engine/log.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine {

GoldenResult CheckGolden(const Image& actual, const std::filesystem::path& golden,
                         const std::filesystem::path& actualOut, GoldenOptions options) {
  GoldenResult result;
  // Passing an error code keeps the filesystem calls from throwing; a folder that cannot be made
  // shows up as a failed save.
  std::error_code ec;
  const char* update = std::getenv("HP_UPDATE_GOLDEN");
  if (update && std::string_view(update) == "1") {
    std::filesystem::create_directories(golden.parent_path(), ec);
    result.passed = actual.SavePng(golden);
    result.message = result.passed ? "golden written: " + golden.string() : "cannot write golden " + golden.string();
    return result;
  }
  auto writeActual = [&] {
    std::filesystem::create_directories(actualOut.parent_path(), ec);
    actual.SavePng(actualOut);
  };
  if (!std::filesystem::exists(golden, ec)) {
    writeActual();
    result.message = fmt::format("golden {} is missing; the actual image is at {} (HP_UPDATE_GOLDEN=1 writes it)",
                                 golden.string(), actualOut.string());
    return result;
  }
  auto expected = Image::Load(golden);
  if (!expected) {
    writeActual();
    result.message = "golden " + golden.string() + " does not load";
    return result;
  }
  result.diff = CompareImages(actual, *expected, options.channelTolerance);
  if (!result.diff.sameSize) {
    writeActual();
    result.message = fmt::format("size {}x{} differs from the golden's {}x{}; actual image at {}", actual.width,
                                 actual.height, expected->width, expected->height, actualOut.string());
    return result;
  }
  // Two limits work together: the tolerance decides whether a pixel counts, the fraction how many
  // may. At 0.001 on 1280 x 720 (921600 pixels), 921 differing pixels pass and 922 fail.
  result.passed = result.diff.DifferingFraction() <= options.maxDifferingFraction;
  result.message = fmt::format("{} of {} pixels differ by more than {} (largest difference {})",
                               result.diff.differingPixels, result.diff.totalPixels, options.channelTolerance,
                               result.diff.maxChannelDelta);
  if (!result.passed) {
    writeActual();
    result.message += "; actual image at " + actualOut.string();
  }
  return result;
}

}  // namespace engine
