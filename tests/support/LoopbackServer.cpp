/*
 * Runs an httplib server on a background thread that notes down what clients send and answers from
 * a table keyed by path. GET and HEAD reach Answer through the pre-routing hook and the other
 * routed methods through catch-all routes. The request list, the reply table and the release flag
 * are shared between the test and the server's threads, and one mutex guards them. A held reply
 * parks its server thread until Release, which the destructor also calls before it stops the
 * server and joins.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <strings.h>

#include <chrono>
#include <stdexcept>

namespace Plumwick::Testing {

using namespace std::chrono_literals;

// The server must already be bound to a port, and it must outlive the returned thread, which keeps
// a reference to it.
std::thread ListenInBackground(httplib::Server& server) {
    std::thread thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
    return thread;
}

// An absent header and one sent with an empty value both give an empty string; HasHeader tells
// them apart.
std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& header : headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits for an idle keep-alive connection.
    _server->set_keep_alive_max_count(1);
    // GET and HEAD are answered before routing, so a path without a canned reply can still reach a
    // handler set on Server(); the other methods need routing to read their body first.
    _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET" && request.method != "HEAD") {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return Answer(request, response) ? httplib::Server::HandlerResponse::Handled
                                         : httplib::Server::HandlerResponse::Unhandled;
    });
    // By the time the 404 is set, Answer has recorded the request, so unanswered calls still show
    // up in Requests().
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        if (!Answer(request, response)) {
            response.status = 404;
        }
    };
    // Any path, also one whose escaped segment decodes to a line feed (which "." would not take).
    const std::string anyPath = R"([\s\S]*)";
    _server->Post(anyPath, answer);
    _server->Put(anyPath, answer);
    _server->Patch(anyPath, answer);
    _server->Delete(anyPath, answer);
    _server->Options(anyPath, answer);
    // Binding comes before the thread starts, so the port is known to Url() from the start, and a
    // failed bind throws with no thread to join.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("the loopback server could not bind a port");
    }
    _thread = ListenInBackground(*_server);
}

bool LoopbackServer::Answer(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    // "/a%20b?x=1" splits into path "/a%20b" and query "x=1"; without a "?" the position is npos
    // and substr keeps the whole target.
    const size_t question = request.target.find('?');
    recorded.path = request.target.substr(0, question);
    if (question != std::string::npos) {
        recorded.query = request.target.substr(question + 1);
    }
    recorded.headers.assign(request.headers.begin(), request.headers.end());
    recorded.body = request.body;
    for (const auto& [name, part] : request.files) {
        recorded.parts.push_back({name, part.filename, part.content_type, part.content});
    }
    CannedReply reply;
    bool canned = false;
    {
        // The reply is copied out and the lock dropped at the end of this block, because
        // WaitUntilReleased takes the same mutex.
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(recorded));
        // recorded has been moved from, so the path is read from the stored element.
        const auto it = _replies.find(_requests.back().path);
        if (it != _replies.end()) {
            reply = it->second;
            canned = true;
        }
    }
    if (!canned) {
        return false;
    }
    if (reply.hold) {
        WaitUntilReleased();
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.headers.emplace(name, value);
    }
    // Promises 1024 bytes, then the provider fails on its first call; this wins over any body the
    // reply has.
    if (reply.reset) {
        response.set_content_provider(1024, reply.contentType,
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (!reply.body.empty()) {
        response.set_content(reply.body, reply.contentType.c_str());
    }
    return true;
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting on a held reply would keep the join below from returning promptly.
    Release();
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::Reply(const std::string& path, CannedReply reply) {
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

void LoopbackServer::Release() {
    {
        std::lock_guard lock(_mutex);
        // The flag is never cleared, so a release that comes before the wait is not lost.
        _released = true;
    }
    _releasedSignal.notify_all();
}

void LoopbackServer::WaitUntilReleased() {
    // The wait gives up the mutex while it sleeps, so other requests and Release can go on.
    std::unique_lock lock(_mutex);
    // Bounded, so a test that forgets to release still ends.
    _releasedSignal.wait_for(lock, 30s, [this] { return _released; });
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _requests.size();
}

}  // namespace Plumwick::Testing
