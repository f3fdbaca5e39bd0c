/*
 * Unpacks the three ZIP records field by field from raw little-endian bytes. Offsets count from
 * the byte after the signature, so p + 0 is the record's fifth byte. The caller must supply 42, 26
 * or 18 readable bytes, since no length is passed and the signature is not looked at.
 */
#include "archive/zip/zip_records.h"

namespace archive {

ZipCentralHeader DecodeCentralHeader(const std::uint8_t* p) {
  ZipCentralHeader h;
  h.versionMadeBy = Le16(p + 0);
  h.versionNeeded = Le16(p + 2);
  h.flags = Le16(p + 4);
  h.method = Le16(p + 6);
  h.time = Le16(p + 8);
  h.date = Le16(p + 10);
  h.crc32 = Le32(p + 12);
  h.compressedSize = Le32(p + 16);
  h.uncompressedSize = Le32(p + 20);
  h.nameLength = Le16(p + 24);
  h.extraLength = Le16(p + 26);
  h.commentLength = Le16(p + 28);
  h.diskNumberStart = Le16(p + 30);
  h.internalAttributes = Le16(p + 32);
  h.externalAttributes = Le32(p + 34);
  // The last field ends at 38 + 4 = 42, which is ZipCentralHeaderSize; a changed offset must keep
  // that sum.
  h.localHeaderOffset = Le32(p + 38);
  return h;
}

ZipLocalHeader DecodeLocalHeader(const std::uint8_t* p) {
  ZipLocalHeader h;
  h.versionNeeded = Le16(p + 0);
  h.flags = Le16(p + 2);
  h.method = Le16(p + 4);
  h.time = Le16(p + 6);
  h.date = Le16(p + 8);
  h.crc32 = Le32(p + 10);
  h.compressedSize = Le32(p + 14);
  h.uncompressedSize = Le32(p + 18);
  h.nameLength = Le16(p + 22);
  h.extraLength = Le16(p + 24);
  return h;
}

ZipEndRecord DecodeEndRecord(const std::uint8_t* p) {
  ZipEndRecord r;
  r.diskNumber = Le16(p + 0);
  r.centralDisk = Le16(p + 2);
  r.entriesOnDisk = Le16(p + 4);
  r.entriesTotal = Le16(p + 6);
  r.centralSize = Le32(p + 8);
  r.centralOffset = Le32(p + 12);
  r.commentLength = Le16(p + 16);
  return r;
}

}  // namespace archive
