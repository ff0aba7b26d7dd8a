/*
 * Reduces the ways a file operation can fail to one set of numbers and finds the message for a
 * number. An errno value is mapped directly, while the status of a trial open is first turned into
 * a representative errno so that both pass through the same mapping. The number then selects its
 * text as an offset from a base string id.
 */
#include "app/FileErrors.h"

#include <cerrno>
#include <cstdio>

#include "platform/SystemFile.h"
#include "strings/AppStrings.h"

namespace tavimo {

int FileErrorFromErrno(int errnoValue, bool writing) {
    switch (errnoValue) {
        case 0:
            return file_error::kNone;
        case ENOENT:
            return file_error::kFileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
            return file_error::kPathNotFound;
        case EMFILE:
        case ENFILE:
            return file_error::kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EBUSY:
            return file_error::kAccessDenied;
        case ENOMEM:
            return file_error::kOutOfMemory;
        case EROFS:
            return file_error::kWriteProtect;
        case EIO:
        case ENOSPC:
            return writing ? file_error::kWriteFault : file_error::kReadFault;
        default:
            return file_error::kGeneralFailure;
    }
}

int TestOpenForUpdate(const std::filesystem::path& path) {
    FileStatus status = FileStatus::Ok;
    if (SystemFile::Open(path, SystemFile::Mode::ReadWrite, &status).isOpen()) {
        return file_error::kNone;
    }
    // A link, a folder or a special file where the file belongs is refused as access denied.
    const int err = status == FileStatus::NotFound                                   ? ENOENT
                    : status == FileStatus::Denied                                   ? EACCES
                    : status == FileStatus::Link || status == FileStatus::NotRegular ? EACCES
                                                                                     : EIO;
    // A missing file and a missing folder arrive as the same status, so the parent tells them
    // apart: a/b.dat gives 3 when a is no folder and 2 otherwise. A bare b.dat has no parent part
    // and stays 2.
    if (err == ENOENT) {
        std::error_code ec;
        const auto parent = path.parent_path();
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
            return file_error::kPathNotFound;
        }
    }
    return FileErrorFromErrno(err, false);
}

std::string FileErrorText(int code) {
    // The numbers have gaps, so a code in range is still looked up first; one without a string
    // gets the general text, as 0 does.
    if (code > 0 && code < ids::kFileErrorOther - ids::kFileErrorBase) {
        if (FindString(ids::kFileErrorBase + code)) {
            return LoadMessageText(ids::kFileErrorBase + code);
        }
    }
    return LoadMessageText(ids::kFileErrorOther);
}

std::string FileErrorCaption() {
    return LoadCaption(ids::kWarning);
}

}  // namespace tavimo
