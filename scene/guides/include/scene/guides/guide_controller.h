#pragma once
// GuideController: the process-wide home of the guides, kept across scene loads. It holds no
// state and offers nothing yet beyond being there (Instance()).
#include "core/persistent_singleton.h"

class GuideController : public PersistentSingleton<GuideController> {};
