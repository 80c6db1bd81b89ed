#pragma once
// Registers the ambulance's component and asset types with the scene loader.
void RegisterAmbulanceTypes();
