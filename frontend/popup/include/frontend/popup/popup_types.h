#pragma once
// Registers the popups' component types with the type registry.
void RegisterFrontendPopupTypes();
