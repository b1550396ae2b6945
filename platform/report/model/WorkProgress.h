#pragma once
// Told how far long work has come, from 0 to 1; answers false to cancel the work.
#include <functional>

namespace Report {
using WorkProgress = std::function<bool(double done)>;
}
