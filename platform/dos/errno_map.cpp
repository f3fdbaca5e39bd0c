#include "dos/errno_map.h"

#include <cerrno>

namespace dos {

Code MapErrno(int err, ErrContext ctx) {
  if (err >= kInjectedCode) return static_cast<Code>(err - kInjectedCode);
  switch (err) {
    case 0: return kOk;
    case ENOENT: return ctx == ErrContext::Directory ? kPathNotFound : kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      if (err == ELOOP && ctx != ErrContext::Directory)
        return kAccessDenied;  // O_NOFOLLOW met a link
      return kPathNotFound;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case ENOTCONN: return kNotReady;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY: return kAccessDenied;
    case EEXIST: return ctx == ErrContext::CreateNew ? kFileExists : kAccessDenied;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      // Writes turn these into a short count before they get here.
      return kAccessDenied;
    case EPIPE:  // the reader of a FIFO went away
    case EIO:
      if (ctx == ErrContext::Read) return kReadFault;
      if (ctx == ErrContext::Write) return kWriteFault;
      return kGeneralFailure;
    default: return kGeneralFailure;
  }
}

}  // namespace dos
