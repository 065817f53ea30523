#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Plumwick::Testing {

// Runs server.listen_after_bind() on a new thread and returns once the server listens: stop()
// does nothing before that, so a server stopped too early would listen for ever and the join
// would hang (what stalled the network tests when run in parallel on a busy machine).
std::thread ListenInBackground(httplib::Server& server);

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    // As sent, escapes and all.
    std::string path;
    // The raw query after "?", as sent; empty without one.
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The parts of a multipart body, which the server takes apart (body then stays empty).
    struct Part {
        std::string name;
        std::string filename;
        std::string contentType;
        std::string content;
    };
    std::vector<Part> parts;

    // The first value of a header (name compared without case); empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

// What the server answers on a path (as sent, escapes and all), whatever the method.
struct CannedReply {
    int status = 200;
    // Sent in this order; a name may repeat.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "text/plain";
    // Waits until Release (or the server stops) before answering.
    bool hold = false;
    // Promises a body and breaks the connection before sending it.
    bool reset = false;
};

// An HTTP server on 127.0.0.1 on a port of its own, listening from construction to destruction. It
// records every request and answers canned replies; a GET or HEAD on a path without one falls
// through to handlers set on Server(), anything else gets 404.
class LoopbackServer final {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path = "") const;
    int Port() const { return _port; }

    void Reply(const std::string& path, CannedReply reply);
    // Lets held requests answer; later held replies answer at once.
    void Release();

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;

    // For handlers of one's own. Routes added after construction are seen by later requests.
    httplib::Server& Server() { return *_server; }

private:
    // Records the request; false when its path has no canned reply.
    bool Answer(const httplib::Request& request, httplib::Response& response);
    void WaitUntilReleased();

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _releasedSignal;
    bool _released = false;
    std::map<std::string, CannedReply> _replies;
    std::vector<RecordedRequest> _requests;
};

}  // namespace Plumwick::Testing
