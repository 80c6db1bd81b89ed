#pragma once
// Wiring of the sound module: the start-up calls this once (again is harmless).

// Registers the channel enums, the sound components with their fields and bindable
// operations, the SoundData record, and the sound-table loader (core/sound/sound_table_file.h).
void RegisterCoreSoundTypes();
