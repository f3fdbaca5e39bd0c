// The help request: calls the installed help procedure with the topic;
// with none installed it does nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace kit {

using HelpProcedure = std::function<void(std::uint16_t topic)>;
void SetHelpProcedure(HelpProcedure proc);
void RequestHelp(std::uint16_t topic);

}  // namespace kit
