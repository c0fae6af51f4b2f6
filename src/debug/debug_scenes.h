#pragma once

namespace mm {

class SceneList;

// The testers' screens, which only the debug corner of --debug opens.
void AddDebugScenes(SceneList& scenes);

}  // namespace mm
