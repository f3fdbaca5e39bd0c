// The literal writers of the older methods read back through our decoders.
#include "archive_writers/zip_old_writers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "archive/zip/zip_explode.h"
#include "archive/zip/zip_unreduce.h"
#include "archive/zip/zip_unshrink.h"
#include "zip_old_test_support.h"

namespace archive_test {
namespace {

using zip_old_testing::DecodeInMemory;
using zip_old_testing::MemoryStream;

// Each pass writes one input with a literal-only writer and decodes it in memory with the matching
// decoder, so a mismatch can come from either side.
TEST(ZipOldWriters, EveryByteReadsBackThroughItsDecoder) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const std::string text = "Der Mond ist aufgegangen, \x90\x90 die goldnen Sternlein prangen\r\n";
  // Reduce uses 0x90 as its escape byte, so a literal one needs its own encoding; the text has two
  // in a row.
  for (const std::string& input : {all + all, text, std::string(5000, 'x')}) {
    // Unreduce and explode are told the output length, while unshrink ends with its input.
    const auto size = static_cast<std::int32_t>(input.size());
    EXPECT_EQ(DecodeInMemory(ShrinkLiterals(input),
                             [](MemoryStream& s) { return archive::UnshrinkStream(s); })
                  .output,
              input);
    // The writer takes no factor, so the same stream must decode alike with each of the four.
    for (std::uint8_t factor = 1; factor <= 4; ++factor)
      EXPECT_EQ(
          DecodeInMemory(ReduceLiterals(input),
                         [&](MemoryStream& s) { return archive::UnreduceStream(s, factor, size); })
              .output,
          input)
          << int(factor);
    EXPECT_EQ(DecodeInMemory(ImplodeLiterals(input),
                             [&](MemoryStream& s) { return archive::ExplodeStream(s, 0, size); })
                  .output,
              input);
  }
}

}  // namespace
}  // namespace archive_test
