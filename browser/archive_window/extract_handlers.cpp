#include "archive_window/extract_handlers.h"

#include <cstring>
#include <iterator>

#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "archive_window/archive_globals.h"
#include "archive_window/overwrite_question.h"
#include "archive_window/progress_window.h"
#include "kit/input/keyboard.h"
#include "support/file_helpers.h"
#include "support/question_box.h"

namespace browser {

namespace {

// The state of one extraction run: the context of its handlers.
struct Run {
  ArchiveState& state;
  const ExtractChoice& choice;
  const kit::PickList* marks = nullptr;
  std::uint32_t offered = 0;  // the entry the engine asked about last
  bool started = false;
};

Run& RunOf(void* context) { return *static_cast<Run*>(context); }

bool SameHeader(const archive::ZipCentralHeader& a, const archive::ZipCentralHeader& b) {
  return a.versionMadeBy == b.versionMadeBy && a.versionNeeded == b.versionNeeded &&
         a.flags == b.flags && a.method == b.method && a.time == b.time && a.date == b.date &&
         a.crc32 == b.crc32 && a.compressedSize == b.compressedSize &&
         a.uncompressedSize == b.uncompressedSize && a.nameLength == b.nameLength &&
         a.extraLength == b.extraLength && a.commentLength == b.commentLength &&
         a.diskNumberStart == b.diskNumberStart && a.internalAttributes == b.internalAttributes &&
         a.externalAttributes == b.externalAttributes && a.localHeaderOffset == b.localHeaderOffset;
}

bool SameHeader(const archive::LzhHeader& a, const archive::LzhHeader& b) {
  return std::memcmp(a.method, b.method, sizeof a.method) == 0 && a.packedSize == b.packedSize &&
         a.originalSize == b.originalSize && a.time == b.time && a.date == b.date &&
         a.crc == b.crc && a.name == b.name;
}

// The entry the engine asks about now: it asks about every member of its
// directory read in turn, before it does anything else with one.
std::uint32_t NextOffered(Run& run) {
  const auto last = static_cast<std::uint32_t>(run.state.EntryCount);
  const std::uint32_t n = ++run.offered;
  return n <= last ? n : 0;
}

// The checks before a chosen member is written.
bool MayWrite(Run& run, const base::PathString& outName) {
  ArchiveState& s = run.state;
  if (s.Cancelled) return false;
  // A view writes only its own temporary file.
  if (run.choice.scope == ExtractChoice::Scope::One) return !support::FileExists(outName);
  if (s.OverwriteAll || !support::FileExists(outName)) return true;
  switch (AskOverwrite(outName)) {
    case AnswerAbort: s.Cancelled = true; return false;
    case AnswerYes: return true;
    case AnswerNo: return false;
    case AnswerAlways: s.OverwriteAll = true; return true;
  }
  return false;
}

bool Chosen(const Run& run, std::uint32_t n) {
  return IsChosen(run.choice, run.state, run.marks, n);
}

// The handlers, with the engine's contracts; the context is the Run.

bool ZipSelectMember(void* context, const archive::ZipCentralHeader& header,
                     const base::PathString&) {
  Run& run = RunOf(context);
  const std::uint32_t n = NextOffered(run);
  return n != 0 && Chosen(run, n) && SameHeader(header, run.state.Members.At(n)->Zip()->header);
}

bool LzhSelectMember(void* context, const archive::LzhHeader& header) {
  Run& run = RunOf(context);
  const std::uint32_t n = NextOffered(run);
  return n != 0 && Chosen(run, n) && SameHeader(header, run.state.Members.At(n)->Lzh()->header);
}

bool ZipOverwriteQuery(void* context, const archive::ZipCentralHeader&,
                       const base::PathString& outName) {
  return MayWrite(RunOf(context), outName);
}

bool LzhOverwriteQuery(void* context, archive::LzhHeader&, const base::PathString& outName) {
  return MayWrite(RunOf(context), outName);
}

bool ExtractProgress(void* context, std::int32_t done, std::int32_t total) {
  ArchiveState& s = RunOf(context).state;
  if (s.Cancelled) return false;
  // The terminal is asked at most once a millisecond: a run of small
  // members calls this for every member.
  if (kit::KeyOrButtonWaiting()) s.Cancelled = support::AskYesNo("  ...Entpacken abbrechen?  ");
  ProgressPercent(static_cast<std::uint32_t>(done), static_cast<std::uint32_t>(total), s.Progress);
  return !s.Cancelled;
}

void ZipFileStarted(void* context, std::uint8_t, const base::PathString& outName) {
  Run& run = RunOf(context);
  CurrentOutputName = outName;
  run.started = true;
  ProgressFileStarted(outName, run.state.Progress);
}

void LzhFileStarted(void* context, char, const base::PathString& outName) {
  ZipFileStarted(context, 0, outName);
}

// The engine's run of each kind: installs that driver's handlers with the
// run as their context, extracts the entries that match ExtractSpecList and
// takes the handlers out again.
void RunLzhDriver(Run& run) {
  archive::LzhSetHandlers(
      {&run, LzhSelectMember, LzhOverwriteQuery, LzhFileStarted, ExtractProgress});
  archive::LzhExtractMatching(ExtractSpecList);
  archive::LzhSetHandlers({});
}

void RunZipDriver(Run& run) {
  archive::ZipSetHandlers(
      {&run, ZipSelectMember, ZipOverwriteQuery, ZipFileStarted, ExtractProgress});
  archive::ZipExtractMatching(ExtractSpecList);
  archive::ZipSetHandlers({});
}

// By ArchiveKindZip and ArchiveKindLzh.
constexpr void (*kDriverRuns[])(Run&) = {RunZipDriver, RunLzhDriver};
static_assert(ArchiveKindZip == 0 && ArchiveKindLzh == 1);

}  // namespace

bool RunExtraction(ArchiveState& state, const ExtractChoice& choice, const kit::PickList* marks) {
  // The run's state lives for this call only, so the handlers are taken
  // out again before it ends.
  Run run{state, choice, marks};
  if (state.Kind < std::size(kDriverRuns)) kDriverRuns[state.Kind](run);
  return run.started;
}

}  // namespace browser
