// The ZIP archive comment: offered once while the archive's directory is
// read, and shown in the viewer from a file in the temporary directory.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace browser {

// The comment file's name in the temporary directory.
inline constexpr std::string_view CommentFileName = ")ARCTXT(.$$$";

// Writes the comment into a file of that name that did not exist before.
// False on any failure; what this call made is erased again, and a file
// that was there before is left alone.
bool WriteCommentFile(std::string_view name, const std::uint8_t* comment, std::uint16_t length);

// "Das Archiv beinhaltet einen Kommentar!": true only for "Ja".
bool AskShowComment();

// The engine's comment handler. With a comment that the user wants to see,
// writes it to a new file in the temporary directory, shows that file and
// erases it; either way the comment is not handed over again.
void ShowArchiveComment(const base::PathString& archiveName, const std::uint8_t* comment,
                        std::uint16_t length);

}  // namespace browser
