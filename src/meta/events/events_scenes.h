#pragma once

namespace mm {

class SceneList;

// The popups of the live events.
void AddEventScenes(SceneList& scenes);

}  // namespace mm
