#pragma once

#include <string>
#include <vector>

namespace mm {

struct AdEvent;

// The log lines that tell of one event of the ad mediator.
std::vector<std::string> DescribeAdEvent(const AdEvent& event);

}  // namespace mm
