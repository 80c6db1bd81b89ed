#pragma once
// Medicine kinds and their colours. A medicine is a kind plus a colour index (its "uniqueType"),
// on the prescription board and on the shelf buttons alike. The pharmacy names them as its own
// nested types (PharmBoard::EKind is PharmKind, Syrup::EColor is SyrupColor, ...); they live here,
// below the pharmacy, because the shelf buttons of the scene framework carry them too.
//
// Scene data spells them by name ("PowderPack") or number; the names are registered by
// RegisterSceneBehavioursTypes.
enum class PharmKind { Syrup = 0, Pill = 1, PowderPack = 2, PillDozen = 3, Vitamin = 4 };

// Max is the number of colours, not a colour.
enum class SyrupColor { Pink = 0, Yellow = 1, Purple = 2, Red = 3, Orange = 4, Max = 5 };
enum class PillColor { Pink = 0, Yellow = 1, Purple = 2, Red = 3, Orange = 4, Max = 5 };
enum class PowderPackColor { Yellow = 0, Red = 1, Max = 2 };
enum class PillDozenColor { Red = 0, Blue = 1, Yellow = 2, Max = 3 };
enum class VitaminColor { Green = 0, Red = 1, Purple = 2, Max = 3 };
