#pragma once

namespace mm {

class Object;

// The games' scenes follow one another in the build, in the order of the games' ids.
int FirstGameBuildIndex(const Object& context);

// False for a game that the settings may list, but whose scene is not in this build.
bool CanLoadGame(const Object& context, int gameId);

}  // namespace mm
