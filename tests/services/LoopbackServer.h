#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// An HTTP server on 127.0.0.1 that answers every request with one scripted reply. It takes a bounded number
// of connections, reads at most a few kilobytes of each request, and stops when it is destroyed.
class LoopbackServer {
public:
    enum class Replies { Body, Silent, Endless };

    LoopbackServer(Replies aReply, std::string aBody = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view aPath = "/values.json") const;
    int Requests() const { return requests; }
    // Requests whose client hung up before a silent reply ran out.
    int Abandoned() const { return abandoned; }

    static constexpr int maxConnections = 8;
    static constexpr std::chrono::seconds longestReply{20};

private:
    void Serve();
    void Answer(int aConnection);

    Replies reply;
    std::string body;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> requests = 0;
    std::atomic<int> abandoned = 0;
    std::thread worker;
};
