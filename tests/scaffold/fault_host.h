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
// The faults stand in front of inner, by default the program's own host
// (writes gathered over the real calls), so they strike at the DOS layer's
// calls as the program makes them.
std::unique_ptr<Host> MakeFaultHost(const Config& config, Faults& faults,
                                    std::unique_ptr<Host> inner = nullptr);

}  // namespace dos
