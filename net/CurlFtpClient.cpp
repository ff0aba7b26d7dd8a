#include "CurlFtpClient.h"

#include <curl/curl.h>
#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include "text/CodePage1252.h"

namespace tavimo {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Escapes every byte but the unreserved ones, so a name reaches the server as it was listed.
std::string Escape(CURL* curl, std::string_view text) {
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string out = escaped != nullptr ? escaped : "";
    curl_free(escaped);
    return out;
}

size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

size_t Append(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

// The entries of a Unix-style LIST reply that match `mask` (as libcurl's wildcard matches: '*'
// also matches '/'). A listing comes as text, whose line ends (and any lone CR) libcurl turns
// into LF, so a name with a line break in it falls apart: the pieces are lines that are no
// entry, or names that are not what the server holds, and are passed over like them.
std::vector<FtpEntry> ParseListing(std::string_view text, const std::string& mask) {
    constexpr std::string_view end = "\n";
    std::vector<FtpEntry> entries;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t stop = text.find(end, at);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        std::string_view line = text.substr(at, stop - at);
        at = stop + end.size();
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Eight fields (mode, links, owner, group, size, month, day, time or year), the name.
        std::size_t pos = 0;
        for (int field = 0; field < 8 && pos != std::string_view::npos; ++field) {
            pos = line.find_first_not_of(' ', pos);
            pos = pos == std::string_view::npos ? pos : line.find(' ', pos);
        }
        if (pos == std::string_view::npos || line.empty() ||
            std::string_view("-dl").find(line[0]) == std::string_view::npos) {
            continue;
        }
        std::string name(line.substr(pos + 1));
        if (line[0] == 'l') {
            name = name.substr(0, name.find(" -> "));
        }
        if (!name.empty() && ::fnmatch(mask.c_str(), name.c_str(), 0) == 0) {
            entries.push_back({name, line[0] == 'd'});
        }
    }
    return entries;
}

}  // namespace

struct CurlFtpClient::Session {
    CURL* curl = nullptr;
    // The requests run through a multi handle, which also keeps the control connection between
    // them. It is polled at short intervals: libcurl 7.88 sets no timer for the step from the
    // passive-mode reply to the data connection, so a plain curl_easy_perform waits up to a
    // second (its progress timer) before each file.
    CURLM* multi = nullptr;
    std::string base;    // ftp://host:port/
    std::string folder;  // base + the escaped remote folder + "/"
    const std::atomic<bool>* cancel = nullptr;
    std::chrono::steady_clock::time_point runDeadline =
        std::chrono::steady_clock::time_point::max();
    std::chrono::milliseconds fileTimeLimit{0};
    char error[CURL_ERROR_SIZE] = {};
    std::vector<FtpEntry>* listing = nullptr;
    const std::function<bool(const char*, std::size_t)>* sink = nullptr;

    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        const auto* s = static_cast<Session*>(self);
        return s->cancel != nullptr && s->cancel->load() ? 1 : 0;
    }
    static long ChunkBegin(const void* info, void* self, int) {
        const auto* file = static_cast<const curl_fileinfo*>(info);
        auto* s = static_cast<Session*>(self);
        if (s->listing != nullptr && file->filename != nullptr) {
            s->listing->push_back({file->filename, file->filetype == CURLFILETYPE_DIRECTORY});
        }
        return CURL_CHUNK_BGN_FUNC_SKIP;
    }
    static long ChunkEnd(void*) { return CURL_CHUNK_END_FUNC_OK; }
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        const auto* s = static_cast<Session*>(self);
        const size_t bytes = size * count;
        return s->sink != nullptr && (*s->sink)(data, bytes) ? bytes : 0;
    }

    CURLcode RunRequest(CURL* handle) {
        constexpr int kPollMs = 5;
        if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        int running = 1;
        while (running != 0) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                break;
            }
            if (running != 0 && curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK) {
                break;
            }
        }
        CURLcode code = CURLE_RECV_ERROR;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
                code = message->data.result;
            }
        }
        curl_multi_remove_handle(multi, handle);
        return code;
    }

    // Runs the request set up on the handle and turns its result into an FtpResult. Every
    // request ends by the session's deadline, a file's (`file`) also within its own limit.
    FtpResult Perform(CURL* handle = nullptr, bool file = false) {
        using std::chrono::milliseconds;
        error[0] = '\0';
        handle = handle != nullptr ? handle : curl;
        const auto now = std::chrono::steady_clock::now();
        if (now >= runDeadline) {
            return {FtpStatus::RunTimedOut, CURLE_OPERATION_TIMEDOUT, {}};
        }
        milliseconds limit = std::chrono::duration_cast<milliseconds>(runDeadline - now);
        // Which limit a time-out is then due to: the session's unless the file's is shorter.
        const bool fileBound = file && fileTimeLimit < limit;
        if (fileBound) {
            limit = fileTimeLimit;
        }
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::max<milliseconds::rep>(limit.count(), 1)));
        const CURLcode code = RunRequest(handle);
        FtpResult r;
        r.code = static_cast<int>(code);
        if (code == CURLE_OK) {
            return r;
        }
        r.message = Utf8ToCp1252(error[0] != '\0' ? error : curl_easy_strerror(code));
        if (cancel != nullptr && cancel->load()) {
            r.status = FtpStatus::Cancelled;
            return r;
        }
        // A time-out at the end of the limit set here is the limit's; an earlier one (the
        // connection's own) is the connection's.
        if (code == CURLE_OPERATION_TIMEDOUT &&
            std::chrono::steady_clock::now() - now + milliseconds(100) >= limit) {
            r.status = fileBound ? FtpStatus::FileTimedOut : FtpStatus::RunTimedOut;
            return r;
        }
        switch (code) {
            case CURLE_REMOTE_FILE_NOT_FOUND:
                r.status = FtpStatus::NotFound;
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_URL_MALFORMAT:
            case CURLE_COULDNT_RESOLVE_PROXY:
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT:
            case CURLE_WEIRD_SERVER_REPLY:
            case CURLE_LOGIN_DENIED:
            case CURLE_OPERATION_TIMEDOUT:
            case CURLE_GOT_NOTHING:
            case CURLE_SEND_ERROR:
            case CURLE_RECV_ERROR:
            case CURLE_FTP_ACCEPT_FAILED:
            case CURLE_FTP_ACCEPT_TIMEOUT:
            case CURLE_FTP_CANT_GET_HOST:
            case CURLE_FTP_WEIRD_PASV_REPLY:
            case CURLE_FTP_WEIRD_227_FORMAT:
            case CURLE_FTP_PORT_FAILED:
            case CURLE_PARTIAL_FILE:
                r.status = FtpStatus::ConnectionError;
                break;
            default:
                r.status = FtpStatus::TransferError;
                break;
        }
        return r;
    }

    // Sets the handle up for one request of `url`.
    void Request(const std::string& url, bool body) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOBODY, body ? 0L : 1L);
        curl_easy_setopt(curl, CURLOPT_WILDCARDMATCH, 0L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    }
};

CurlFtpClient::CurlFtpClient() {
    GlobalInit();
}

CurlFtpClient::~CurlFtpClient() {
    Close();
}

FtpResult CurlFtpClient::Connect(const DownloadSettings& settings, const DownloadOptions& options,
                                 const std::atomic<bool>& cancel) {
    Close();
    auto session = std::make_unique<Session>();
    session->curl = curl_easy_init();
    session->multi = curl_multi_init();
    if (session->curl == nullptr || session->multi == nullptr) {
        curl_easy_cleanup(session->curl);
        curl_multi_cleanup(session->multi);
        return {FtpStatus::ConnectionError, CURLE_FAILED_INIT, {}};
    }
    CURL* curl = session->curl;
    session->cancel = &cancel;
    session->fileTimeLimit = options.fileTimeLimit;
    session->runDeadline = std::chrono::steady_clock::now() + options.runTimeLimit;
    // The host is a setting: anything but a plain host name or address is refused.
    if (settings.host.empty() || settings.host.find_first_of("/\\@:?#% ") != std::string::npos) {
        curl_easy_cleanup(curl);
        curl_multi_cleanup(session->multi);
        return {FtpStatus::ConnectionError, CURLE_URL_MALFORMAT, {}};
    }
    session->base = "ftp://" + settings.host + ":" + std::to_string(settings.port) + "/";
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.userName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, session->error);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops sending for 30 s counts as gone.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Session::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, session.get());
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    if (!options.passive) {
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    }
    if (options.direct) {
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    }
    session->Request(session->base, false);
    FtpResult r = session->Perform();
    if (r.ok()) {
        m_session = std::move(session);
    } else {
        curl_multi_cleanup(session->multi);
        curl_easy_cleanup(curl);
    }
    return r;
}

FtpResult CurlFtpClient::ChangeFolder(std::string_view folder) {
    if (!m_session) {
        return {FtpStatus::ConnectionError, CURLE_FAILED_INIT, {}};
    }
    // Each part of the folder is escaped on its own; the folder is taken relative to the
    // login folder, as the server's CWD takes it.
    std::string path;
    std::size_t start = 0;
    while (start <= folder.size()) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        const std::string_view part = folder.substr(start, end - start);
        if (!part.empty()) {
            path += Escape(m_session->curl, part) + "/";
        }
        start = end + 1;
    }
    m_session->folder = m_session->base + path;
    m_session->Request(m_session->folder, false);
    return m_session->Perform();
}

FtpResult CurlFtpClient::List(std::string_view mask, std::vector<FtpEntry>& entries) {
    entries.clear();
    if (!m_session) {
        return {FtpStatus::ConnectionError, CURLE_FAILED_INIT, {}};
    }
    Session& s = *m_session;
    // The mask keeps its wildcard characters; anything that would change the URL is escaped.
    std::string escapedMask;
    for (const char c : mask) {
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '.' || c == '-' || c == '_' ||
            std::isalnum(static_cast<unsigned char>(c))) {
            escapedMask.push_back(c);
        } else {
            escapedMask += Escape(s.curl, std::string_view(&c, 1));
        }
    }
    s.Request(s.folder + escapedMask, true);
    // The listing runs on a copy of the handle, which the shared connection cache lets reuse
    // the control connection: libcurl 7.88 keeps the wildcard state of a handle until the
    // handle itself is cleaned up.
    CURL* listing = curl_easy_duphandle(s.curl);
    if (listing == nullptr) {
        return {FtpStatus::TransferError, CURLE_OUT_OF_MEMORY, {}};
    }
    curl_easy_setopt(listing, CURLOPT_WILDCARDMATCH, 1L);
    curl_easy_setopt(listing, CURLOPT_CHUNK_BGN_FUNCTION, &Session::ChunkBegin);
    curl_easy_setopt(listing, CURLOPT_CHUNK_END_FUNCTION, &Session::ChunkEnd);
    curl_easy_setopt(listing, CURLOPT_CHUNK_DATA, &s);
    s.listing = &entries;
    FtpResult r = s.Perform(listing);
    s.listing = nullptr;
    curl_easy_cleanup(listing);
    if (r.code == CURLE_FTP_BAD_FILE_LIST) {
        // libcurl's listing parser gives up on a line it cannot read (a name with a line break
        // in it): the names are then read from the plain listing, so that the other files
        // still come.
        std::string text;
        s.Request(s.folder, true);
        curl_easy_setopt(s.curl, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(s.curl, CURLOPT_WRITEDATA, &text);
        r = s.Perform();
        if (r.ok()) {
            entries = ParseListing(text, std::string(mask));
        }
    }
    return r;
}

FtpResult CurlFtpClient::Fetch(std::string_view name,
                               const std::function<bool(const char*, std::size_t)>& sink) {
    if (!m_session) {
        return {FtpStatus::ConnectionError, CURLE_FAILED_INIT, {}};
    }
    Session& s = *m_session;
    s.Request(s.folder + Escape(s.curl, name), true);
    curl_easy_setopt(s.curl, CURLOPT_WRITEFUNCTION, &Session::Write);
    curl_easy_setopt(s.curl, CURLOPT_WRITEDATA, &s);
    s.sink = &sink;
    FtpResult r = s.Perform(nullptr, true);
    s.sink = nullptr;
    return r;
}

void CurlFtpClient::Close() {
    if (m_session) {
        // The multi handle goes first: it closes the connections it keeps.
        curl_multi_cleanup(m_session->multi);
        curl_easy_cleanup(m_session->curl);
        m_session.reset();
    }
}

}  // namespace tavimo
