/*
 * Keeps one replaceable help procedure in a function-local static; setting an empty one turns
 * requests into no-ops.
 */
#include "kit/input/help_request.h"

#include <utility>

namespace kit {
namespace {

HelpProcedure& Procedure() {
  static HelpProcedure proc;
  return proc;
}

}  // namespace

void SetHelpProcedure(HelpProcedure proc) { Procedure() = std::move(proc); }

void RequestHelp(std::uint16_t topic) {
  if (Procedure()) Procedure()(topic);
}

}  // namespace kit
