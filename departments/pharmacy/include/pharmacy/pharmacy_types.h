#pragma once
// Registers the pharmacy's components, records and tuning asset with the type registry, so the
// scene can place them. Again is harmless.
void RegisterPharmacyTypes();
