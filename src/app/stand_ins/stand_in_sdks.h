#pragma once

namespace mm {

class App;

// Gives the app a desktop stand-in for each of a phone's services. Each answers to its interface
// and, for tests, to its own class.
void ProvideStandInSdks(App& app);

}  // namespace mm
