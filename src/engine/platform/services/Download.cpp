/*
 * Runs one transfer on a worker thread and hands the result back through the main thread's queue.
 * Fetch checks the address, sets up the request and drives it until it ends or a stop is asked
 * for. The stop token links the two sides: it wakes the worker out of its wait, and it keeps a
 * result already queued from reaching a caller that has dropped the download.
 */
#include "engine/platform/services/Download.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stop_token>

#include "engine/platform/MainThread.h"

namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* aHandle) const { Release(aHandle); }
};

struct Body {
    std::string text;
    std::size_t limit;
};

// Taking less than was offered makes the library give up.
std::size_t Receive(char* aData, std::size_t, std::size_t aCount, void* aBody) {
    Body& body = *static_cast<Body*>(aBody);
    // Filling the limit exactly is still allowed. With a limit of 65536 and 65000 bytes held, a
    // piece of 536 fits and one of 600 ends the transfer as failed.
    if (body.text.size() + aCount > body.limit) return 0;
    body.text.append(aData, aCount);
    return aCount;
}

// A pipe or a device behind a file: address would block the worker where it cannot be woken.
bool CanBeRead(const std::string& anUrl) {
    const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> url(curl_url());
    // With no flags set, an address without a scheme is refused here rather than guessed at.
    if (curl_url_set(url.get(), CURLUPART_URL, anUrl.c_str(), 0) != CURLUE_OK) return false;
    const auto part = [&](CURLUPart aPart, unsigned aFlags) {
        char* text = nullptr;
        curl_url_get(url.get(), aPart, &text, aFlags);
        const std::unique_ptr<char, Releaser<curl_free>> owner(text);
        return std::string(text ? text : "");
    };
    // With an error code the check returns false instead of throwing, so a missing file is refused
    // too. The path is decoded first, since %20 in the address is a space on disk.
    std::error_code ignored;
    return part(CURLUPART_SCHEME, 0) != "file" ||
           std::filesystem::is_regular_file(part(CURLUPART_PATH, CURLU_URLDECODE), ignored);
}

void Configure(CURL* aRequest, const std::string& anUrl, std::chrono::milliseconds aTimeLimit, Body& aBody) {
    curl_easy_setopt(aRequest, CURLOPT_URL, anUrl.c_str());
    curl_easy_setopt(aRequest, CURLOPT_PROTOCOLS_STR, "file,http,https");
    curl_easy_setopt(aRequest, CURLOPT_FOLLOWLOCATION, 1L);
    // CanBeRead sees just the first address, so a redirect must not be able to lead to a file.
    curl_easy_setopt(aRequest, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(aRequest, CURLOPT_MAXREDIRS, 3L);
    // A status of 400 or more becomes a failure, so an error page is never taken for the body.
    curl_easy_setopt(aRequest, CURLOPT_FAILONERROR, 1L);
    // To the library 0 would mean no limit.
    curl_easy_setopt(aRequest, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(aTimeLimit.count())));
    curl_easy_setopt(aRequest, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(aRequest, CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
    curl_easy_setopt(aRequest, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(aRequest, CURLOPT_WRITEDATA, &aBody);
}

bool Transfer(CURL* aRequest, const std::stop_token& aStop) {
    const std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> transfers(curl_multi_init());
    if (!transfers) return false;
    // Declared after the handle it wakes, so it is unregistered before that handle is freed.
    const std::stop_callback wakeOnStop(aStop, [&] { curl_multi_wakeup(transfers.get()); });
    curl_multi_add_handle(transfers.get(), aRequest);

    constexpr int pollTimeInMS = 1000;
    int running = 0;
    while (!aStop.stop_requested() && curl_multi_perform(transfers.get(), &running) == CURLM_OK &&
           running > 0) {
        curl_multi_poll(transfers.get(), nullptr, 0, pollTimeInMS, nullptr);
    }
    int remaining = 0;
    // Read before the request is removed, because removal invalidates the message. After an early
    // stop there is normally no message, which counts as failure.
    const CURLMsg* message = curl_multi_info_read(transfers.get(), &remaining);
    const bool succeeded = message && message->data.result == CURLE_OK;
    curl_multi_remove_handle(transfers.get(), aRequest);
    return succeeded;
}

std::optional<std::string> Fetch(const std::string& anUrl, Download::Limits aLimits,
                                 const std::stop_token& aStop) {
    const std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> request(curl_easy_init());
    if (!request || !CanBeRead(anUrl)) return std::nullopt;
    Body body{{}, aLimits.bytes};
    Configure(request.get(), anUrl, aLimits.time, body);
    if (!Transfer(request.get(), aStop)) return std::nullopt;
    return std::move(body.text);
}

}  // namespace

Download::Download(std::string anUrl, Limits aLimits, OnDone anOnDone)
    : worker([url = std::move(anUrl), aLimits, onDone = std::move(anOnDone)](const std::stop_token& aStop) {
          // Fetch runs here on the worker, while the capture is being built; only the finished
          // result is posted. The stop is checked again on the main thread, because the download
          // may be destroyed while the task waits in the queue.
          MainThread::Post([aStop, onDone, body = Fetch(url, aLimits, aStop)] {
              if (!aStop.stop_requested()) onDone(body);
          });
      }) {}
