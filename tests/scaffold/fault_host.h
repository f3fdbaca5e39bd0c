// A host that injects the faults of a Faults record in front of the real
// system calls; a test hands it to its System.
#pragma once

#include <memory>

#include "dos/config.h"
#include "dos/host.h"
#include "scaffold/faults.h"

namespace dos {

// The drive table of config tells which drive a host path lies on; faults
// is read at every call, so a test may change it while the System runs.
std::unique_ptr<Host> MakeFaultHost(const Config& config, Faults& faults);

}  // namespace dos
