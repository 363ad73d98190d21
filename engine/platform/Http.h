#pragma once
// HTTP requests off the main thread. Callbacks always arrive on the main
// thread at the start of a later frame, never inside the call that made the
// request, so game code stays single-threaded.
//
//   Http::Get("https://example.org/news.json", [](const HttpResponse& r) {
//     if (r.ok()) Show(r.body); else Log::Warning(r.error);
//   });
//
// In a routine, wait on the returned operation:
//   auto op = Http::Get(url);
//   co_await Wait::Until([op] { return op->isDone; });
//
// Only http, https and file URLs are accepted; redirects may only lead to
// http or https. Connect timeout 10 s, whole request 30 s, TLS verified.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
  long status = 0;    // HTTP status; 200 for a file that was read; 0 when no answer came
  std::string body;   // empty for downloads (the body went to the file)
  std::string error;  // empty on success
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpOperation {
  bool isDone = false;
  HttpResponse response;
};
using HttpOp = std::shared_ptr<HttpOperation>;
using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

namespace Http {
HttpOp Get(const std::string& url, HttpCallback callback = {});
// application/x-www-form-urlencoded; http and https only.
HttpOp PostForm(const std::string& url, HttpFormFields fields, HttpCallback callback = {});
// Writes the body to destPath (atomically, only on a 2xx answer).
HttpOp Download(const std::string& url, const std::string& destPath, HttpCallback callback = {});
// Requests whose callback has not been delivered yet.
int PendingCount();

// Engine internals.
// Runs the callbacks of finished requests (the BeginFrame hook).
void DeliverCompleted();
// Forgets every pending request; their callbacks never run (world reset).
void CancelAll();
// Cancels everything and stops the worker thread.
void Shutdown();
}  // namespace Http

}  // namespace engine
