// How a write to the printer waits while its device or FIFO takes nothing
// more: the layer polls the descriptor and, every kDeviceWaitSliceMs and
// after every signal, asks a stop test that the layer above installs (it
// sees the keys and the signals). A stop gives up the write with kNotReady,
// as a printer that went off line.
#pragma once

#include "dos/codes.h"
#include "dos/host.h"

namespace dos {

inline constexpr int kDeviceWaitSliceMs = 50;

// True: give up the write that waits.
using DeviceStopTest = bool (*)();

// Installs the stop test; returns the one it replaces. Without one a write
// waits until the device takes its bytes.
DeviceStopTest SetDeviceStopTest(DeviceStopTest test);

// Waits until fd takes more bytes or reports an error (which its next write
// gives): kOk; kNotReady when the stop test says so; the code of a failed
// wait.
Code WaitForDevice(Host& host, int fd);

}  // namespace dos
