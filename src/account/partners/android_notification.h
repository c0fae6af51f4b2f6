#pragma once

namespace mm {

class Object;

struct AndroidNotification {
  // Asks for the permission to notify, unless it is granted or was asked for in the last days.
  static void RequestPermission(const Object& context);
};

}  // namespace mm
