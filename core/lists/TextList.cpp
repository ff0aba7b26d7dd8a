#include "lists/TextList.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "app/FileSafety.h"
#include "dictionary/WordOperations.h"
#include "lists/ListGeneration.h"
#include "records/WordUseFile.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

constexpr std::size_t kIgnoredWordLength = 38;

// The part of the text that list making reads.
std::string_view UsedPart(const TextWindowContent& window, int minLetters) {
    const std::string_view text = window.text;
    const std::size_t from = std::min(window.selectionStart, window.selectionEnd);
    const std::size_t to =
        std::min(std::max(window.selectionStart, window.selectionEnd), text.size());
    if (from < to) {
        return text.substr(from, to - from);
    }
    std::size_t lineStart = std::min(window.caret, text.size());
    while (lineStart > 0 && text[lineStart - 1] != '\n' && text[lineStart - 1] != '\r') {
        --lineStart;
    }
    const auto latest = static_cast<long long>(text.size()) - minLetters;
    if (static_cast<long long>(lineStart) > latest) {
        return text;
    }
    return text.substr(lineStart);
}

// Hands the words of `part` to `fn` in order, until it returns false: maximal runs of letters,
// lines split at carriage returns with the line feed after one skipped. Nothing is collected,
// so a long text costs no memory beyond itself.
template <class Fn>
void ForEachWord(std::string_view part, Fn&& fn) {
    std::string current;
    const auto flush = [&] {
        bool more = true;
        if (!current.empty() && current.size() < kIgnoredWordLength) {
            more = fn(std::string(current));
        }
        current.clear();
        return more;
    };
    for (std::size_t i = 0; i < part.size(); ++i) {
        const auto c = static_cast<unsigned char>(part[i]);
        if (c == '\r') {
            if (!flush()) {
                return;
            }
            if (i + 1 < part.size() && part[i + 1] == '\n') {
                ++i;
            }
            continue;
        }
        if (IsLetter1252(c)) {
            if (current.size() <= kIgnoredWordLength) {
                current.push_back(static_cast<char>(c));
            } else {
                current.resize(kIgnoredWordLength + 1);  // too long to be used: kept too long
            }
        } else if (!flush()) {
            return;
        }
    }
    flush();
}

}  // namespace

int MakeTextList(AppState& state, const TextWindowContent& window, int kind, int listState) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return text_list::kNoFile;
    }
    const int user = state.GetCurrentUser();
    const auto orDefault = [](int value, int substitute) {
        return value == 0 ? substitute : value;
    };
    const int listSize = orDefault(info->Number(rec::listSize, user), 5);
    const int minLetters = orDefault(info->Number(rec::minLetters, user), 5);
    const int maxLetters = orDefault(info->Number(rec::maxLetters, user), 38);

    LearnerFile file = OpenWordUse(state, user, LearnerFile::kCreate, true);
    if (!file) {
        return text_list::kNoFile;
    }
    if (window.text.empty()) {
        return text_list::kEmptyText;
    }

    ListRequest request;
    request.wanted = static_cast<std::int16_t>(std::clamp(listSize, -32768, 32767));
    request.listKind = static_cast<std::uint32_t>(kind);
    request.user = static_cast<std::uint16_t>(user);
    int count = 0;
    bool failed = false;
    std::int64_t next = 0;
    // A text list is read in a bounded way: no more than its first 8 MiB are searched.
    const std::string_view part = UsedPart(window, minLetters).substr(0, kMaxTextListBytes);
    // Words already in the list, so that a long text repeating them is not checked against the
    // file word by word.
    std::unordered_set<std::string> listed;
    ForEachWord(part, [&](std::string word) {
        if (count >= listSize) {
            return false;
        }
        const auto length = static_cast<int>(word.size());
        if (length < minLetters || length > maxLetters || !ValidateWord(word)) {
            return true;
        }
        if (listed.count(word) != 0) {
            return true;
        }
        const int found = FindListWord(file, word, count);
        if (found == 0) {
            failed = true;
            return false;
        }
        if (found == 5) {
            return true;
        }
        next =
            AppendWordUseRecord(state, file, request, ListWord{word}, count, next, listState, true);
        if (next < 0) {
            failed = true;
            return false;
        }
        listed.insert(word);
        ++count;
        return count < listSize;
    });
    if (!failed && count >= 1 && count <= kMaxListWords &&
        FinishList(state, file, count, kind, listState, true)) {
        return text_list::kWritten;
    }
    MarkListInvalid(state, file, true);
    return text_list::kNoList;
}

}  // namespace tavimo
