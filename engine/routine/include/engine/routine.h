#pragma once
// Resumable routines: coroutine tasks started on an owner and resumed by the world's frame.
//
// The world calls, once per frame:
//   scheduler.TickUpdate(gameDelta, unscaledDelta)   in the routine phase, after the per-frame updates
//   scheduler.TickEndOfFrame()                       in the end-of-frame phase, after rendering
// A frame ends when TickEndOfFrame returns; what runs after it (destruction, native messages) already
// belongs to the next frame. (Calling TickUpdate twice without TickEndOfFrame also starts a frame.)
//
// Start runs the routine at once up to its first wait. After that:
//   WaitSeconds(s)          routine phase. Game-time deltas are added up from the first routine phase
//                           of the next frame; it resumes in the phase where the sum reaches s (less a
//                           tenth of a millisecond, so float error costs no frame): 1 s at dt = 1/30
//                           resumes on the 30th phase after the frame it began waiting in. s <= 0:
//                           exactly one frame, even at time scale 0.
//   WaitSecondsUnscaled(s)  likewise, with unscaled deltas.
//   NextFrame()             routine phase of the next frame.
//   WaitUntil / WaitWhile   routine phase: polled once per phase from the next frame on, resumes in the
//   co_await x.Done()       first phase where it holds. Already true at the await still waits a frame.
//   EndOfFrame()            the next end-of-frame phase to start: the same frame's if awaited before it.
//   co_await Routine        runs the child at once; no frame passes unless the child waits.
// Within a phase, routines resume in the order they began waiting; one that begins waiting during a
// phase (including one started there) is not resumed again in that phase.
//
// An exception that leaves a routine is caught by the scheduler and logged; that routine ends.
#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/routine/waits.h"
