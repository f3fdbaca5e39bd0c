#include "archive/zip/zip_member.h"

namespace archive {

ZipCentralHeader ZipCurrentHeader;

}  // namespace archive
