#include "dos/device_wait.h"

#include <poll.h>

#include <cerrno>

#include "dos/errno_map.h"

namespace dos {
namespace {

DeviceStopTest g_stopTest = nullptr;

}  // namespace

DeviceStopTest SetDeviceStopTest(DeviceStopTest test) {
  DeviceStopTest previous = g_stopTest;
  g_stopTest = test;
  return previous;
}

Code WaitForDevice(Host& host, int fd) {
  for (;;) {
    pollfd p{fd, POLLOUT, 0};
    // A signal ends the poll early (EINTR), so the stop test sees it at once.
    const int r = host.Poll(&p, 1, g_stopTest ? kDeviceWaitSliceMs : -1);
    if (r < 0 && r != -EINTR) return MapErrno(-r, ErrContext::Write);
    if (g_stopTest && g_stopTest()) return kNotReady;
    if (r > 0) return kOk;
  }
}

}  // namespace dos
