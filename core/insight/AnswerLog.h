#pragma once

#include <filesystem>
#include <string>

#include "insight/AnswerStore.h"

namespace tavimo {

// The answer log as a file the programs open: the module tavimo-answers.so makes it over
// SQLite (platform/ModuleLoader.h), so that a program loads SQLite only once a bee or an
// insight window or command needs the log.
class AnswerLog : public AnswerStore {
  public:
    // Opens or creates the log; false (with error() set) when that fails. A log written by a
    // later program is opened for reading only.
    virtual bool Open(const std::filesystem::path& file) = 0;
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool readOnly() const = 0;
    virtual const std::string& error() const = 0;
};

}  // namespace tavimo
