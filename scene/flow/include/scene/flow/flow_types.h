#pragma once
// Registers the scene loader, the loading overlay's picture, ChangeScene, the step base and the
// caption box with the type registry (and EScene's names), so scene data can place them. Again
// is harmless.
void RegisterSceneFlowTypes();
