// Key sets: byte lists that bind keys to commands.
//
// A key set is a list of entries [n][key bytes x (n-1)][command byte], ended
// by a length byte 0. A key whose character byte is not 0 is stored as that
// character (so 0x320D, 0x1C0D and Ctrl-M are all the byte 0x0D); any other
// key as 00 and its scan code (mouse words included: 00 EF, 00 E7 ...). A
// two-key sequence is the bytes of both keys in a row. The size of a set is
// counted in these bytes, terminator included; each processor on a set
// brings its own capacity, and a binding that would not fit it is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace kit {

// The key bytes of one key word: one character byte, or 00 and the scan code.
struct KeyBytes {
  std::uint8_t size = 0;
  std::uint8_t bytes[2] = {0, 0};

  std::span<const std::uint8_t> view() const { return {bytes, size}; }
};
KeyBytes BytesOfKey(std::uint16_t keyWord);

// A key sequence of one or two keys as stored in a set.
struct KeySequence {
  std::uint8_t size = 0;
  std::uint8_t bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  KeySequence() = default;
  explicit KeySequence(std::uint16_t key);
  KeySequence(std::uint16_t first, std::uint16_t second);
  void Append(KeyBytes k);
  std::span<const std::uint8_t> view() const { return {bytes, size}; }
};

class KeySet {
 public:
  // The longest key sequence an entry may hold, in bytes.
  static constexpr std::size_t kMaxKeyBytes = 8;

  // An empty set in a buffer of bufferSize bytes.
  explicit KeySet(std::size_t bufferSize);
  // A set holding a copy of image (entries up to and including its
  // terminator; an image that runs past its end or past the buffer is cut
  // after its last whole entry).
  KeySet(std::size_t bufferSize, std::span<const std::uint8_t> image);

  void Clear();
  void Load(std::span<const std::uint8_t> image);

  std::size_t BufferSize() const { return buffer_.size(); }
  // Bytes in use: every entry and the terminator.
  std::size_t UsedBytes() const { return used_ + 1; }
  // The set as stored, terminator included.
  std::span<const std::uint8_t> Bytes() const { return {buffer_.data(), used_ + 1}; }
  std::size_t EntryCount() const;

  enum class Match : std::uint8_t { None, Prefix, Full };
  struct Lookup {
    Match match = Match::None;
    std::uint8_t command = 0;
  };
  // Looks keys up: Full with the command of the first entry that holds
  // exactly these bytes, else Prefix when an entry starts with them and is
  // longer, else None.
  Lookup Find(std::span<const std::uint8_t> keys) const;

  // Binds keys to command. A sequence already in the set gets its command
  // byte replaced in place; any other is appended when the set then still
  // fits in capacity bytes (and in the buffer). Returns false, leaving the
  // set unchanged, when it does not fit or the sequence is empty or too long.
  bool Bind(std::span<const std::uint8_t> keys, std::uint8_t command, std::size_t capacity);

 private:
  std::vector<std::uint8_t> buffer_;
  std::size_t used_ = 0;  // bytes of the entries, without the terminator
};

// One binding of a key set's initial contents.
struct KeyBinding {
  std::uint16_t key;
  std::uint16_t second;  // 0xFFFF: a single key
  std::uint8_t command;
};
inline constexpr std::uint16_t kNoSecondKey = 0xFFFF;

constexpr KeyBinding SingleKey(std::uint16_t key, std::uint8_t command) {
  return {key, kNoSecondKey, command};
}
constexpr KeyBinding TwoKeys(std::uint16_t first, std::uint16_t second, std::uint8_t command) {
  return {first, second, command};
}

// The set image of a list of bindings, in their order, with its terminator.
std::vector<std::uint8_t> KeySetImage(std::initializer_list<KeyBinding> bindings);
std::vector<std::uint8_t> KeySetImage(std::span<const KeyBinding> bindings);

}  // namespace kit
