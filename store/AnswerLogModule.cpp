// The answer log module, tavimo-answers.so: the log over SQLite, loaded when a bee or an
// insight window or command first opens the log.
#include "SqliteAnswerStore.h"

extern "C" __attribute__((visibility("default"))) tavimo::AnswerLog* tavimo_new_answer_log() {
    return new tavimo::SqliteAnswerStore;
}
