/*
 * Sends HTTP requests through one libcurl multi handle that a single detached thread drives. Send
 * checks a request, turns it into a heap-held Transfer with a configured easy handle and queues it
 * under the worker's mutex; RunWorker moves it into libcurl, lets the callbacks fill its response,
 * and Complete and Finish turn the result into the caller's callback. SendAsync wraps that same
 * path in a task. Cancellation only sets an atomic flag and wakes the worker, so the handles in
 * flight are touched on the worker thread alone. The settings must be registered and the worker
 * created before an easy handle is configured, and Send keeps that order.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/settings/Settings.h"

namespace Engine {
namespace {

// Upper bound on one sleep of the worker loop. New requests and cancellations wake it sooner
// through curl_multi_wakeup, and so does socket activity.
constexpr int IDLE_POLL_MILLISECONDS = 1000;
// A long because curl_multi_setopt is variadic and reads a long for this option; a plain int would
// be read with the wrong size.
constexpr long MAX_HOST_CONNECTIONS = 8;

// Everything one request needs from Send until Finish. libcurl holds raw pointers into it (body,
// header list, error buffer, callback data), so it stays at one heap address and must outlive its
// easy handle's use.
struct Transfer {
    HttpClient::Completion onDone;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // libcurl reads the body from here while the request runs.
    std::string body;
    // Already resolved by MaxResponseBytes, so the setting is not read again while the body
    // arrives.
    size_t maxResponseBytes = 0;
    // Set by OnBody so that Complete can tell an oversized reply from any other write error.
    bool tooLarge = false;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Atomic because the cancel callback may set it from another thread while the worker reads it
    // in its loop and in OnProgress. It goes from false to true and is not reset.
    std::atomic<bool> cancelRequested{false};
    // Worker thread only, during the handshake.
    CertificateCheck certificateCheck;
    // Filled only for requests with a certificate check, which need it in VerifyPeer.
    std::string host;
    bool certificateRefused = false;
    CancellationRegistration callerRegistration;
    CancellationRegistration exitRegistration;

    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle, which RunWorker sees to; a transfer that failed in Send was never
    // added.
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        // Accepts null, so a transfer without headers needs no test.
        curl_slist_free_all(headerList);
    }
};

// Never destroyed: the worker lives as long as the process.
struct Worker {
    // Guards incoming, pending and unseenFinished. The multi handle is not under it: apart from
    // curl_multi_wakeup, the worker thread alone uses it once the thread has started.
    std::mutex mutex;
    std::condition_variable activity;
    std::vector<std::shared_ptr<Transfer>> incoming;
    // Counts transfers from queueing until after their callback has returned, so it covers both
    // the incoming list and the worker's own active list.
    size_t pending = 0;
    // Requests finished since the last WaitForActivity returned.
    size_t unseenFinished = 0;
    CURLM* multi = nullptr;
};

void RunWorker(Worker& worker);

// The static initialiser runs once even when several threads arrive together. Its order matters:
// global init precedes the other libcurl calls, and the multi handle is ready before the thread
// that uses it starts.
Worker& TheWorker() {
    static Worker* const worker = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* created = new Worker;
        created->multi = curl_multi_init();
        // A burst of requests queues for a few connections per host instead of opening one each:
        // a flood of connects overflows a small server's accept queue, and the dropped ones wait
        // out SYN retries until their time limit runs out.
        curl_multi_setopt(created->multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_HOST_CONNECTIONS);
        std::thread(RunWorker, std::ref(*created)).detach();
        return created;
    }();
    return *worker;
}

// Letters, digits and the listed marks may appear in a header name. Colon, blank and line breaks
// are absent, so a name cannot end early or start a second header. NUL fails too, because the
// string_view does not include the literal's terminator.
bool IsTokenChar(unsigned char c) {
    static constexpr std::string_view SEPARATORS = "!#$%&'*+-.^_`|~";
    return std::isalnum(c) != 0 || SEPARATORS.find(static_cast<char>(c)) != std::string_view::npos;
}

// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
// would end before it and look for CR and LF alone.
bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Why the request cannot be sent as it is, or nothing.
std::optional<std::string> RequestProblem(const HttpRequest& request) {
    const std::string_view url = request.url;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return "The URL is not an http or https URL.";
    }
    // Taking the byte as unsigned matters: as a negative char, 0xC3 would compare below 0x20 and
    // be refused, while here bytes from 0x80 up pass.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) {
        return "The URL holds a blank or a control character.";
    }
    for (const auto& [name, value] : request.headers) {
        if (auto problem = HttpClient::HeaderProblem(name, value)) {
            return problem;
        }
    }
    return std::nullopt;
}

// Groups libcurl's codes by what a caller can act on. Codes not listed, such as the write error
// OnBody provokes, fall to Transport, so Complete refines the result with the transfer's own
// flags.
HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidRequest;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpError::Tls;
        default:
            return HttpError::Transport;
    }
}

// Strips blanks and line breaks at both ends and keeps inner ones. For "  a b\r\n" first is 2 and
// last is 4, so 3 characters remain, "a b". Text of blanks alone gives an empty string.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Returning the full byte count tells libcurl the line was consumed; a different number would
// abort the transfer.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    HttpClient::ReadHeaderLine(std::string_view(data, size * count), static_cast<Transfer*>(user)->response);
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    // Checked before appending, so the stored body never exceeds the limit. With a limit of 10 and
    // 8 bytes held, a chunk of 2 is kept and a chunk of 3 ends the transfer.
    if (transfer.response.body.size() + length > transfer.maxResponseBytes) {
        transfer.tooLarge = true;
        // Anything but the length given ends the transfer with a write error.
        return length == 0 ? 1 : 0;
    }
    transfer.response.body.append(data, length);
    return length;
}

// Header names compare without regard to case. The size test comes first because std::equal is
// given only the end of name and would otherwise read past a shorter header name.
bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [name](const auto& header) {
        return header.first.size() == name.size() &&
               std::equal(name.begin(), name.end(), header.first.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    });
}

// Both end the transfer early; the worker then drops it as canceled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // RunWorker looks for together with the flag.
    return static_cast<Transfer*>(user)->cancelRequested.load() ? 1 : 0;
}

// The host of a URL without brackets around an IPv6 address; empty when it has none.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    // The tests short-circuit, so part is read and freed only after libcurl has allocated it. A
    // URL that does not parse leaves the host empty.
    if (parsed != nullptr && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    // "[::1]" becomes "::1", the form inet_pton and the certificate functions expect.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    return host;
}

// Writes a certificate name as one RFC 2253 line, or an empty string if OpenSSL cannot print it.
// The text belongs to the memory BIO and is copied before the BIO is freed.
std::string NameLine(const X509_NAME* name) {
    std::string line;
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio != nullptr && X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253) >= 0) {
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        line.assign(data, static_cast<size_t>(length));
    }
    BIO_free(bio);
    return line;
}

// Addresses and names are matched by different OpenSSL functions, since a certificate lists them
// as different kinds of entry. inet_pton serves here just to tell the two apart; the in6_addr is
// large enough for either family.
bool MatchesHost(X509* certificate, const std::string& host) {
    in6_addr address{};
    const bool isAddress =
        inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
    if (isAddress) {
        return X509_check_ip_asc(certificate, host.c_str(), 0) == 1;
    }
    // Comparing with 1 also turns OpenSSL's negative error results into a mismatch.
    return X509_check_host(certificate, host.data(), host.size(), 0, nullptr) == 1;
}

// Collects what the caller's check gets to see. A step that fails leaves its field empty rather
// than stopping the description, so a check must be ready for an empty der or sha256.
ServerCertificate Describe(X509* certificate, const std::string& host) {
    ServerCertificate described;
    described.host = host;
    described.subject = NameLine(X509_get_subject_name(certificate));
    described.issuer = NameLine(X509_get_issuer_name(certificate));
    unsigned char* der = nullptr;
    // With a null output pointer OpenSSL allocates the buffer itself, hence the OPENSSL_free after
    // the copy.
    const int length = i2d_X509(certificate, &der);
    if (length > 0) {
        described.der.assign(reinterpret_cast<const char*>(der), static_cast<size_t>(length));
        OPENSSL_free(der);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (X509_digest(certificate, EVP_sha256(), digest, &digestLength) == 1) {
        static constexpr char HEX[] = "0123456789abcdef";
        for (unsigned int i = 0; i < digestLength; ++i) {
            // High half first: byte 0xA7 adds "a" and then "7", so the 32 digest bytes give 64
            // lowercase characters.
            described.sha256 += HEX[digest[i] >> 4];
            described.sha256 += HEX[digest[i] & 15];
        }
    }
    return described;
}

// The slot in which OnSslContext stores the Transfer and VerifyPeer finds it again. Indexes are
// handed out process-wide, so one is taken once and shared by all contexts.
int TransferIndex() {
    static const int s_index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return s_index;
}

// OpenSSL's verdict stands wherever it is a failure; only for the leaf that passed the chain check
// is the host name checked here too, and then the caller's check asked, which can only refuse.
int VerifyPeer(int preverifyOk, X509_STORE_CTX* store) {
    // OpenSSL calls this for the certificates of the chain, with depth 0 being the server's own.
    // Issuers at depth 1 and above pass through with OpenSSL's verdict.
    if (preverifyOk != 1 || X509_STORE_CTX_get_error_depth(store) != 0) {
        return preverifyOk;
    }
    // The callback receives no user pointer, so the transfer is reached from the store to the SSL
    // object, from there to its context, and then to the slot OnSslContext filled.
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* transfer = ssl == nullptr
                         ? nullptr
                         : static_cast<Transfer*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), TransferIndex()));
    X509* const certificate = X509_STORE_CTX_get_current_cert(store);
    if (transfer == nullptr || certificate == nullptr) {
        // Nothing to ask with: fail closed.
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    // Done before the caller's check, so that check is not asked about a certificate issued for
    // another host.
    if (!MatchesHost(certificate, transfer->host)) {
        X509_STORE_CTX_set_error(store, X509_V_ERR_HOSTNAME_MISMATCH);
        return 0;
    }
    // Nothing may unwind through OpenSSL.
    bool accepted = false;
    try {
        accepted = transfer->certificateCheck(Describe(certificate, transfer->host));
    } catch (...) {
        accepted = false;
    }
    if (!accepted) {
        // Recorded because libcurl reports merely a failed handshake; Complete uses the flag to
        // say who refused.
        transfer->certificateRefused = true;
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    return 1;
}

// libcurl calls this after applying its own TLS options to the context, so the verify callback set
// here is the one in force during the handshake. An error return stops the connection instead of
// going on without the check.
CURLcode OnSslContext(CURL*, void* context, void* user) {
    auto* sslContext = static_cast<SSL_CTX*>(context);
    if (SSL_CTX_set_ex_data(sslContext, TransferIndex(), user) != 1) {
        return CURLE_SSL_CONNECT_ERROR;
    }
    SSL_CTX_set_verify(sslContext, SSL_VERIFY_PEER, VerifyPeer);
    return CURLE_OK;
}

// Why the request's certificate check cannot be installed, or nothing.
std::optional<std::string> ConfigureCertificateCheck(Transfer& transfer, const HttpRequest& request) {
    if (!request.certificateCheck) {
        return std::nullopt;
    }
    CURL* easy = transfer.easy;
    transfer.certificateCheck = request.certificateCheck;
    transfer.host = HostOf(request.url);
    // A reused connection or a resumed session would skip the handshake, and the check with it.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    // The counterpart of the fresh connection: this one is closed afterwards, so it does not enter
    // the pool for later requests.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    // A libcurl whose TLS backend lacks this hook reports an error here. The request then fails
    // before it is queued, rather than running with its check silently left out.
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, OnSslContext) != CURLE_OK ||
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &transfer) != CURLE_OK) {
        return "The TLS library cannot run a certificate check.";
    }
    return std::nullopt;
}

// Translates the request into options on the easy handle. libcurl copies the strings it is given,
// except the post data, so the body is first moved into the transfer while the other request
// strings may go away when Send returns.
void Configure(Transfer& transfer, const HttpRequest& request) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which do not mix with a multithreaded
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string bundle = Settings::Get(HttpClient::CA_BUNDLE_SETTING);
    curl_easy_setopt(easy, CURLOPT_CAINFO, bundle.c_str());
    // Only the named bundle is trusted, not whatever else lies in the system folder.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    // Otherwise the option stays unset, and libcurl's default is no overall limit.
    if (request.timeout.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    }
    switch (request.method) {
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            break;
        default:
            // Replaces just the method word on the request line; for PUT and PATCH the post fields
            // set below supply the content and its length.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(request.method));
            break;
    }
    // A method whose content has a meaning says "Content-Length: 0" when it has none: servers refuse
    // a PUT without a length.
    const bool sendsBody = request.body || request.method == HttpMethod::Post ||
                           request.method == HttpMethod::Put || request.method == HttpMethod::Patch;
    if (sendsBody) {
        transfer.body = request.body.value_or(std::string());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
        // The explicit size lets a body hold NUL bytes; without it libcurl would measure the body
        // with strlen.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    }
    if (!request.proxy.empty()) {
        curl_easy_setopt(easy, CURLOPT_PROXY, request.proxy.c_str());
    }
    if (!request.clientCertificateFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_SSLCERT, request.clientCertificateFile.c_str());
        curl_easy_setopt(easy, CURLOPT_SSLCERTTYPE, "PEM");
        if (!request.clientKeyFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_SSLKEY, request.clientKeyFile.c_str());
        }
    }
    for (const auto& [name, value] : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
    }
    // libcurl would otherwise invent a form type for a body and wait for "100 Continue".
    if (sendsBody && !HasHeader(request.headers, "Content-Type")) {
        // A name with a colon and no value removes libcurl's own header of that name. The
        // "Expect:" line below works the same way.
        transfer.headerList = curl_slist_append(transfer.headerList, "Content-Type:");
    }
    transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only when this is 0, and OnProgress is what stops a
    // canceled transfer while libcurl is working on it.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
}

// Settles the response of a transfer that was not canceled. After success the headers and body are
// already in place from the callbacks and just the status number is fetched.
void Complete(Transfer& transfer, CURLcode code) {
    HttpResponse& response = transfer.response;
    response.error = Classify(code);
    if (response.error == HttpError::None) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
        return;
    }
    // libcurl's own text can name the host or the address; the reason alone is enough for a log.
    if (transfer.tooLarge) {
        response.error = HttpError::Transport;
        response.errorMessage = "The reply is larger than the client accepts.";
    } else if (transfer.certificateRefused) {
        response.error = HttpError::Tls;
        response.errorMessage = "The server's certificate was refused by the certificate check.";
    } else {
        response.errorMessage = curl_easy_strerror(code);
    }
    // Parts of an answer may have arrived before the failure; they are wiped so that a failed
    // response carries no half-read data.
    response.statusCode = 0;
    response.reasonPhrase.clear();
    response.headers.clear();
    response.body.clear();
}

// Worker thread: hands the outcome to the task and forgets the transfer.
void Finish(Worker& worker, Transfer& transfer, bool canceled) {
    // Once these return, no cancel callback is running, so nothing else touches the transfer.
    transfer.callerRegistration.Unregister();
    transfer.exitRegistration.Unregister();
    if (canceled) {
        // Discards whatever had arrived, so a canceled request looks the same however far it got.
        transfer.response = HttpResponse{};
        transfer.response.error = HttpError::Canceled;
        transfer.response.errorMessage = "The request was canceled.";
    }
    // Handed over before it counts as finished, so a test woken by the count finds its result posted.
    auto onDone = std::move(transfer.onDone);
    // Runs on the worker thread without the mutex, so the callback may itself call Send or
    // PendingCount. While it runs no other transfer advances, so it has to be short.
    onDone(std::move(transfer.response));
    {
        std::lock_guard lock(worker.mutex);
        --worker.pending;
        ++worker.unseenFinished;
    }
    worker.activity.notify_all();
}

// Each round takes in new transfers, drops canceled ones, lets libcurl work, delivers finished
// ones and then sleeps. The active list holds the worker's ownership of the transfers libcurl is
// using.
void RunWorker(Worker& worker) {
    std::vector<std::shared_ptr<Transfer>> active;
    for (;;) {
        {
            std::lock_guard lock(worker.mutex);
            for (auto& transfer : worker.incoming) {
                // Handles are added here rather than in Send because a multi handle must not be
                // used from two threads at once.
                curl_multi_add_handle(worker.multi, transfer->easy);
                active.push_back(std::move(transfer));
            }
            worker.incoming.clear();
        }
        for (auto it = active.begin(); it != active.end();) {
            if ((*it)->cancelRequested.load()) {
                // Taken out of the multi handle before the erase, which lets go of the transfer
                // and with it the easy handle.
                curl_multi_remove_handle(worker.multi, (*it)->easy);
                Finish(worker, **it, true);
                it = active.erase(it);
            } else {
                ++it;
            }
        }

        int running = 0;
        curl_multi_perform(worker.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(worker.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // Both values are copied first because removing the handle invalidates the message.
            CURL* const easy = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(worker.multi, easy);
            const auto it = std::find_if(active.begin(), active.end(),
                                         [easy](const auto& transfer) { return transfer->easy == easy; });
            if (it == active.end()) {
                continue;
            }
            // Both conditions are needed: a transfer that ended by itself just as the cancel
            // arrived keeps its real result.
            const bool canceled = code == CURLE_ABORTED_BY_CALLBACK && (*it)->cancelRequested.load();
            if (!canceled) {
                Complete(**it, code);
            }
            Finish(worker, **it, canceled);
            active.erase(it);
        }
        // A wakeup sent before this call is remembered and makes it return at once, so a request
        // queued after the incoming list was read does not wait out the full second.
        curl_multi_poll(worker.multi, nullptr, 0, IDLE_POLL_MILLISECONDS, nullptr);
    }
}

std::optional<std::string> CaBundleProblem(std::string_view value) {
    std::error_code error;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (value.empty() || !std::filesystem::is_regular_file(std::filesystem::path(value), error)) {
        return "does not name a certificate bundle file";
    }
    return std::nullopt;
}

std::optional<std::string> ByteCountProblem(std::string_view value) {
    // The order protects stoull: it sees only 1 to 18 digits, and even eighteen nines fit in 64
    // bits. "0" and "000" are refused because they parse to zero.
    if (value.empty() || value.size() > 18 ||
        !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) ||
        std::stoull(std::string(value)) == 0) {
        return "is not a positive whole number of bytes";
    }
    return std::nullopt;
}

}  // namespace

// Also called for each header by RequestProblem, so a request with a bad header fails before a
// handle is created.
std::optional<std::string> HttpClient::HeaderProblem(std::string_view name, std::string_view value) {
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsTokenChar(c); })) {
        return "A header name is not an HTTP token.";
    }
    if (HasLineBreakOrNul(value)) {
        return "The value of header " + std::string(name) + " holds CR, LF or NUL.";
    }
    return std::nullopt;
}

void HttpClient::ReadHeaderLine(std::string_view line, HttpResponse& response) {
    // In "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, so the reason is taken from 13 on.
    // The number is not read here, since Complete asks libcurl for it.
    if (line.starts_with("HTTP/")) {
        // A new status line: an interim answer (100 Continue) or the final one.
        response.headers.clear();
        response.reasonPhrase.clear();
        const size_t codeStart = line.find(' ');
        if (codeStart != std::string_view::npos) {
            const size_t reasonStart = line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos) {
                response.reasonPhrase = Trim(line.substr(reasonStart + 1));
            }
        }
        return;
    }
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Head:
            return "HEAD";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Patch:
            return "PATCH";
        case HttpMethod::Options:
            return "OPTIONS";
    }
    // Reached only by a value outside the enumeration.
    return "GET";
}

// The static makes repeated calls cheap and registers once, even with several threads calling.
// Send calls it first because Configure and MaxResponseBytes read both settings.
void HttpClient::RegisterSettings() {
    static const bool s_registered = [] {
        Settings::Register(CA_BUNDLE_SETTING, DEFAULT_CA_BUNDLE, SettingKind::Plain, CaBundleProblem);
        Settings::Register(MAX_RESPONSE_BYTES_SETTING, std::to_string(DEFAULT_MAX_RESPONSE_BYTES),
                           SettingKind::Plain, ByteCountProblem);
        return true;
    }();
    (void)s_registered;
}

namespace {

// Builds the response for requests that end before reaching the worker; its status stays 0.
HttpResponse Failed(HttpError error, std::string message) {
    HttpResponse response;
    response.error = error;
    response.errorMessage = std::move(message);
    return response;
}

// The request's own limit wins over the setting. Text in the form ByteCountProblem accepts parses
// here without overflow.
size_t MaxResponseBytes(const HttpRequest& request) {
    if (request.maxResponseBytes > 0) {
        return request.maxResponseBytes;
    }
    return static_cast<size_t>(std::stoull(Settings::Get(HttpClient::MAX_RESPONSE_BYTES_SETTING)));
}

}  // namespace

// The early returns call onDone on the calling thread; it is moved into the transfer only after
// the last of them, so each path still holds a callable one.
void HttpClient::Send(HttpRequest request, Completion onDone, CancellationToken token) {
    RegisterSettings();
    if (token.IsCancellationRequested()) {
        onDone(Failed(HttpError::Canceled, "The request was canceled."));
        return;
    }
    if (auto problem = RequestProblem(request)) {
        onDone(Failed(HttpError::InvalidRequest, std::move(*problem)));
        return;
    }

    // Comes before curl_easy_init because creating the worker also performs libcurl's global init.
    Worker& worker = TheWorker();
    auto transfer = std::make_shared<Transfer>();
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        onDone(Failed(HttpError::Transport, "The HTTP client could not start a request."));
        return;
    }
    transfer->maxResponseBytes = MaxResponseBytes(request);
    Configure(*transfer, request);
    if (auto problem = ConfigureCertificateCheck(*transfer, request)) {
        onDone(Failed(HttpError::Tls, std::move(*problem)));
        return;
    }
    transfer->onDone = std::move(onDone);

    // The weak pointer lets a late callback find the transfer gone without having kept it alive.
    // The multi handle is captured by itself, which works because the worker is never destroyed.
    // Taking no lock, the callback can also run while the mutex is held below.
    const auto cancel = [weak = std::weak_ptr<Transfer>(transfer), multi = worker.multi] {
        if (auto alive = weak.lock()) {
            alive->cancelRequested.store(true);
        }
        curl_multi_wakeup(multi);
    };
    {
        // One lock covers counting, registering and queueing. The worker therefore cannot pick up
        // and finish the transfer before both registrations are stored, nor lower pending before
        // it was raised.
        std::lock_guard lock(worker.mutex);
        ++worker.pending;
        transfer->callerRegistration = token.Register(cancel);
        transfer->exitRegistration = ApplicationExitToken().Register(cancel);
        worker.incoming.push_back(std::move(transfer));
    }
    // Without this a sleeping worker could leave the new request untouched for up to a second.
    curl_multi_wakeup(worker.multi);
}

// A canceled response becomes a canceled task, while other failures complete it normally with
// their error inside. The lambda holds its own copy of source, which it needs because this
// function returns before the worker calls it.
Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return Task<HttpResponse>::FromCanceled(token);
    }
    TaskCompletionSource<HttpResponse> source;
    auto task = source.GetTask();
    Send(
        std::move(request),
        [source, token](HttpResponse response) mutable {
            if (response.error == HttpError::Canceled) {
                source.TrySetCanceled(token);
            } else {
                source.TrySetResult(std::move(response));
            }
        },
        token);
    return task;
}

Task<HttpResponse> HttpClient::GetAsync(std::string url, std::chrono::milliseconds timeout,
                                        CancellationToken token) {
    return SendAsync(HttpRequest{HttpMethod::Get, std::move(url), {}, timeout}, std::move(token));
}

Task<HttpResponse> HttpClient::HeadAsync(std::string url, std::chrono::milliseconds timeout,
                                         CancellationToken token) {
    return SendAsync(HttpRequest{HttpMethod::Head, std::move(url), {}, timeout}, std::move(token));
}

// Creates the worker if nothing has been sent yet. Called from within a completion callback, it
// still counts that request.
size_t HttpClient::PendingCount() {
    Worker& worker = TheWorker();
    std::lock_guard lock(worker.mutex);
    return worker.pending;
}

bool HttpClient::WaitForActivity(std::chrono::milliseconds timeout) {
    Worker& worker = TheWorker();
    std::unique_lock lock(worker.mutex);
    // Finishes that happened between two calls are remembered, so this returns at once for them.
    // If three requests finished beforehand, one call reports them together and the next waits
    // again unless nothing is pending.
    const bool active = worker.activity.wait_for(
        lock, timeout, [&] { return worker.unseenFinished > 0 || worker.pending == 0; });
    worker.unseenFinished = 0;
    return active;
}

}  // namespace Engine
