#pragma once

namespace mm {

// A service that takes over the server's copy of its data when another account is restored.
template <typename Parameter>
class IDataSwitchable {
 public:
  virtual ~IDataSwitchable() = default;

  virtual void LoadNewDataForFeature(Parameter data) = 0;
};

}  // namespace mm
