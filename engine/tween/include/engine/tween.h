#pragma once
// The tween library in one include: handles, sequences, the manager and the value tweens.
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_tag.h"
#include "engine/tween/value_tweens.h"
