/*
 * Keeps one status word for the whole program; each set overwrites it.
 */
#include "kit/windows/init_status.h"

namespace kit {
namespace {
std::uint16_t g_status = 0;
}

std::uint16_t InitStatus() { return g_status; }
void SetInitStatus(std::uint16_t status) { g_status = status; }

}  // namespace kit
