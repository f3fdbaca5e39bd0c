// A host that injects the faults of a Faults record in front of another.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "dos/faults.h"
#include "dos/host.h"

namespace dos {

// roots: the drive table, to tell which drive a host path lies on.
std::unique_ptr<Host> MakeFaultHost(Host& inner, const std::map<char, std::filesystem::path>& roots,
                                    Faults& faults);

}  // namespace dos
