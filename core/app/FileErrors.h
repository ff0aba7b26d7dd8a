#pragma once

#include <filesystem>
#include <string>

namespace tavimo {

// The program's file error numbers, as the system reports them on the platform it was made for.
namespace file_error {
inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kOutOfMemory = 8;
inline constexpr int kBadEnvironment = 10;
inline constexpr int kWriteProtect = 19;
inline constexpr int kWriteFault = 29;
inline constexpr int kReadFault = 30;
inline constexpr int kGeneralFailure = 31;
}  // namespace file_error

// Turns an errno value into the program's file error number.
int FileErrorFromErrno(int errnoValue, bool writing);

// Opens `path` for reading and writing, as the start-up existence tests do, and closes it again.
// 0 when that works, otherwise the file error number (3 when the folder above it is missing).
int TestOpenForUpdate(const std::filesystem::path& path);

// The message of the file error table for `code`, and its caption.
std::string FileErrorText(int code);
std::string FileErrorCaption();

}  // namespace tavimo
