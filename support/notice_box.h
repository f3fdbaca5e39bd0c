// The notice: a box without a button that stays for a given time, or until
// a key or a click when the caller allows it.
#pragma once

#include <cstdint>
#include <string_view>

namespace support {

// Shows up to four centred lines (cut to 60 characters; empty ones left
// out) for timeMs milliseconds in steps of 10 (at least one step); with
// keyEnds a waiting key or mouse event ends it sooner. The key or click
// that ends it is dropped.
void ShowNotice(std::string_view line1, std::string_view line2, std::string_view line3,
                std::string_view line4, std::uint16_t timeMs, bool keyEnds, std::uint8_t kind);

}  // namespace support
