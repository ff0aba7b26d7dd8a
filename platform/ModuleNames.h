#pragma once

#include "strings/ModuleStrings.h"

namespace tavimo {

// The program's modules: the libraries kept out of the program files, so that starting the
// program or a command loads only what its first window or command needs. Each is a file in
// the programs' folder that exports one entry function (declared with the interface it makes).
struct ModuleName {
    const char* file;
    const char* entry;
    int whatId;  // the string table's name of what it provides, for the message when missing
};

// Qt Multimedia, libsndfile and libespeak-ng: `tavimo::SoundBackend* tavimo_new_sound_backend()`.
inline constexpr ModuleName kSoundModule{"tavimo-sound.so", "tavimo_new_sound_backend",
                                         ids::kModuleSound};
// Qt Print Support: `tavimo::PdfPrinter* tavimo_new_pdf_printer()` and, for the program's
// windows, `tavimo::PrintSupport* tavimo_print_support()`.
inline constexpr ModuleName kPrintModule{"tavimo-print.so", "tavimo_new_pdf_printer",
                                         ids::kModulePrinting};
inline constexpr ModuleName kPrintSupportEntry{"tavimo-print.so", "tavimo_print_support",
                                               ids::kModulePrinting};
// libcurl: `tavimo::FtpClient* tavimo_new_ftp_client()`.
inline constexpr ModuleName kFtpModule{"tavimo-ftp.so", "tavimo_new_ftp_client",
                                       ids::kModuleDownload};
// SQLite: `tavimo::AnswerLog* tavimo_new_answer_log()`.
inline constexpr ModuleName kAnswerLogModule{"tavimo-answers.so", "tavimo_new_answer_log",
                                             ids::kModuleAnswerLog};

}  // namespace tavimo
