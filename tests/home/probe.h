#pragma once

#include <vector>

#include "home/interactors/home_interactor_component.h"

namespace mm {

// Notes its turns, and holds each until the test resolves it.
class Probe : public HomeInteractorComponent {
 public:
  Probe(int priority, std::vector<int>& turns) : _turns(turns) { _priority = priority; }

  void UpdateByPartiesMode() override { RequestHomeAction(true); }
  void ExecuteHomeAction() override { _turns.push_back(_priority); }

 private:
  std::vector<int>& _turns;
};

}  // namespace mm
