/*
 * Turns integers into right-aligned decimal text. The 32-bit form widens its value and shares the
 * 64-bit code.
 */
#include "support/number_format.h"

#include <string>

#include "support/text_helpers.h"

namespace support {

base::String255 FormatNumber(std::int32_t n, bool dots, std::uint8_t width) {
  return FormatNumber64(n, dots, width);
}

base::String255 FormatNumber64(std::int64_t n, bool dots, std::uint8_t width) {
  // The magnitude as unsigned, so that the most negative value has one too.
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  std::string text;
  if (n < 0) text += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t fromRight = digits.size() - i;  // 1 for the last digit
    // Counting from the right puts the dot of 28519 before the 5. The test i > 0 keeps 123 from
    // becoming ".123".
    if (dots && i > 0 && fromRight % 3 == 0) text += '.';
    text += digits[i];
  }
  return PadStr(text, TrimLeading, ' ', width);
}

base::String255 FormatNumberFitting(std::int64_t n, std::uint8_t width) {
  base::String255 text = FormatNumber64(n, true, width);
  // In 8 columns 1234567 would need 9 with dots, so it is written as plain digits after one blank.
  if (text.size() > width) text = FormatNumber64(n, false, width);
  return text;
}

}  // namespace support
