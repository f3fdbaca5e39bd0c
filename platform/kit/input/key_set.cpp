/*
 * Turns key words into byte sequences and stores, searches and extends a packed list that maps
 * them to commands. used_ counts the entry bytes alone and buffer_[used_] stays 0 as the
 * terminator, so a walk steps by the length byte plus one until it reaches used_. Load accepts
 * whole entries only, which is why Find and Bind can walk without further bounds checks.
 * KeySetImage builds the layout that Load reads.
 */
#include "kit/input/key_set.h"

#include <algorithm>

namespace kit {

// 0x4800 has character 0 and becomes the two bytes 00 48; 0x1E01 becomes the single byte 01.
KeyBytes BytesOfKey(std::uint16_t keyWord) {
  KeyBytes k;
  const auto ch = static_cast<std::uint8_t>(keyWord & 0xFF);
  if (ch != 0) {
    k.size = 1;
    k.bytes[0] = ch;
  } else {
    k.size = 2;
    k.bytes[0] = 0;
    k.bytes[1] = static_cast<std::uint8_t>(keyWord >> 8);
  }
  return k;
}

KeySequence::KeySequence(std::uint16_t key) { Append(BytesOfKey(key)); }

KeySequence::KeySequence(std::uint16_t first, std::uint16_t second) {
  Append(BytesOfKey(first));
  Append(BytesOfKey(second));
}

void KeySequence::Append(KeyBytes k) {
  for (std::uint8_t i = 0; i < k.size && size < sizeof bytes; ++i) bytes[size++] = k.bytes[i];
}

// At least one byte is allocated, so even an empty set has room for its terminator.
KeySet::KeySet(std::size_t bufferSize) : buffer_(std::max<std::size_t>(bufferSize, 1), 0) {}

KeySet::KeySet(std::size_t bufferSize, std::span<const std::uint8_t> image) : KeySet(bufferSize) {
  Load(image);
}

void KeySet::Clear() {
  std::fill(buffer_.begin(), buffer_.end(), 0);
  used_ = 0;
}

// Clear wipes the buffer before image is read, so image must not be a view of this set's own
// bytes.
void KeySet::Load(std::span<const std::uint8_t> image) {
  Clear();
  std::size_t pos = 0;
  while (pos < image.size() && image[pos] != 0) {
    const std::size_t entry = image[pos] + 1u;
    // The length byte counts the keys and the command, so a value below 2 holds no key. The last
    // test reserves the terminator: a 4-byte entry needs a buffer of 5.
    if (image[pos] < 2 || pos + entry > image.size() || pos + entry + 1 > buffer_.size()) break;
    pos += entry;
  }
  std::copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(pos), buffer_.begin());
  used_ = pos;
  buffer_[used_] = 0;
}

std::size_t KeySet::EntryCount() const {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < used_; pos += buffer_[pos] + 1u) ++count;
  return count;
}

KeySet::Lookup KeySet::Find(std::span<const std::uint8_t> keys) const {
  Lookup result;
  if (keys.empty()) return result;
  for (std::size_t pos = 0; pos < used_; pos += buffer_[pos] + 1u) {
    const std::size_t keyLen = buffer_[pos] - 1u;
    const std::uint8_t* entryKeys = &buffer_[pos + 1];
    if (keyLen < keys.size()) continue;
    if (!std::equal(keys.begin(), keys.end(), entryKeys)) continue;
    // An exact match ends the search, while a prefix is only remembered because a later entry may
    // still match exactly.
    if (keyLen == keys.size()) return {Match::Full, entryKeys[keyLen]};
    result.match = Match::Prefix;
  }
  return result;
}

bool KeySet::Bind(std::span<const std::uint8_t> keys, std::uint8_t command, std::size_t capacity) {
  if (keys.empty() || keys.size() > kMaxKeyBytes) return false;
  for (std::size_t pos = 0; pos < used_; pos += buffer_[pos] + 1u) {
    const std::size_t keyLen = buffer_[pos] - 1u;
    if (keyLen == keys.size() && std::equal(keys.begin(), keys.end(), &buffer_[pos + 1])) {
      buffer_[pos + 1 + keyLen] = command;
      return true;
    }
  }
  const std::size_t entry = keys.size() + 2;  // length byte, keys, command
  const std::size_t limit = std::min(capacity, buffer_.size());
  // UsedBytes already includes the terminator: the first one-byte key takes 1 + 3 = 4 bytes of the
  // limit.
  if (UsedBytes() + entry > limit) return false;
  buffer_[used_] = static_cast<std::uint8_t>(keys.size() + 1);
  std::copy(keys.begin(), keys.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(used_ + 1));
  buffer_[used_ + 1 + keys.size()] = command;
  used_ += entry;
  buffer_[used_] = 0;
  return true;
}

std::vector<std::uint8_t> KeySetImage(std::span<const KeyBinding> bindings) {
  std::vector<std::uint8_t> image;
  for (const KeyBinding& b : bindings) {
    // Key 0x1C0D alone with command 5 is written as 02 0D 05.
    KeySequence seq = b.second == kNoSecondKey ? KeySequence(b.key) : KeySequence(b.key, b.second);
    image.push_back(static_cast<std::uint8_t>(seq.size + 1));
    image.insert(image.end(), seq.bytes, seq.bytes + seq.size);
    image.push_back(b.command);
  }
  image.push_back(0);
  return image;
}

std::vector<std::uint8_t> KeySetImage(std::initializer_list<KeyBinding> bindings) {
  return KeySetImage(std::span<const KeyBinding>(bindings.begin(), bindings.size()));
}

}  // namespace kit
