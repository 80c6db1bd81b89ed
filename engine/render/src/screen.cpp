/*
 * Holds the global screen size and pixel density, and keeps the old values when a new one is not
 * positive.
 */
#include "engine/render/screen.h"

#include "engine/log.h"

namespace engine {
namespace {
int g_width = 1280, g_height = 720;
float g_dpi = 160;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    LogError("screen: size {}x{} refused", width, height);
    return;
  }
  g_width = width;
  g_height = height;
}

float Screen::Dpi() { return g_dpi; }

void Screen::SetDpi(float dpi) {
  // NaN also fails this test and is ignored.
  if (dpi > 0) g_dpi = dpi;
}

}  // namespace engine
