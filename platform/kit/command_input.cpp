/*
 * Keeps one process-wide reader that SetCommandInputReader replaces and ReadCommandInput calls;
 * reading with none set throws std::logic_error.
 */
#include "kit/command_input.h"

#include <stdexcept>
#include <utility>

namespace kit {
namespace {

CommandInputReader& InstalledReader() {
  // Built on first use, so start-up order does not matter.
  static CommandInputReader reader;
  return reader;
}

}  // namespace

void SetCommandInputReader(CommandInputReader reader) { InstalledReader() = std::move(reader); }

CommandInput ReadCommandInput() {
  if (InstalledReader()) return InstalledReader()();
  throw std::logic_error("no input source for the command processors");
}

}  // namespace kit
