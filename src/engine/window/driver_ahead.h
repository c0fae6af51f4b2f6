#pragma once

#include <memory>
#include <thread>

namespace mm {

// Has the display's graphics library load its driver on a thread of its own, through a connection
// of its own to the display, while the window's system starts on the main thread. Loading the
// driver with the libraries beneath it (a software rasteriser's compiler among them) is most of
// what making the window's renderer takes, and the window's system does not need it to start: the
// renderer then finds the driver loaded. The graphics library chooses the driver for the display
// as it does for the window, so the one loaded ahead is the one that the window takes.
class DriverAhead {
 public:
  // Null where the window will not open on an X display through the usual graphics library, where
  // there is nothing to load ahead.
  static std::unique_ptr<DriverAhead> StartIfUseful();

  // Once the window's renderer has the driver: the connection's own hold on it may go. The thread
  // lets it go by itself, so the caller does not wait; it is let go at the latest as this ends.
  void LetGo() { _loading.request_stop(); }

 private:
  DriverAhead();

  std::jthread _loading;
};

}  // namespace mm
