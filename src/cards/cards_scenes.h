#pragma once

namespace mm {

class SceneList;

void AddCardsScenes(SceneList& scenes);

}  // namespace mm
