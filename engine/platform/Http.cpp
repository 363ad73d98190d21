/*
 * Runs HTTP transfers one at a time on a background thread and hands the results back to whichever
 * thread calls DeliverCompleted. Submit turns a public call into a Request that goes on the
 * worker's queue or, if refused, straight onto its finished list. Run takes queued requests
 * through one reused libcurl handle and appends the outcome to that same list, which
 * DeliverCompleted empties to fill the operations and run the callbacks. Cancelling raises a
 * generation number kept under the worker's mutex, and work stamped with an older number is
 * aborted or dropped.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/detail/AtomicWrite.h"

namespace engine {

namespace {

enum class Kind { Get, Post, Download };

struct Request {
  // Stamped by the worker under its lock. The worker counts from 1, so an unstamped 0 never
  // matches.
  uint64_t generation = 0;
  Kind kind = Kind::Get;
  std::string url;
  std::string postBody;
  std::string destPath;
  // Main-thread objects: the worker only moves them along.
  HttpCallback callback;
  // Shared with the caller, who may poll it. It is filled in DeliverCompleted, not on the worker
  // thread.
  HttpOp op;
};

struct Finished {
  Request request;
  HttpResponse response;
};

std::string SchemeOf(const std::string& url) {
  auto colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return {};
  std::string s = url.substr(0, colon);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// libcurl calls this once per chunk. Returning a count other than the bytes offered would make it
// fail the transfer.
size_t AppendBody(char* data, size_t size, size_t n, void* user) {
  static_cast<std::string*>(user)->append(data, size * n);
  return size * n;
}

class Worker {
 public:
  ~Worker() { Stop(); }

  // Starts the thread on first use, and again after Stop has joined the old one. stopping_ must be
  // cleared before the thread starts, or Run would leave at once.
  void Enqueue(Request r) {
    std::lock_guard<std::mutex> lock(mutex_);
    r.generation = generation_;
    queue_.push_back(std::move(r));
    if (!thread_.joinable()) {
      stopping_ = false;
      thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

  // Fails without touching the network; still delivered on a later frame.
  void Reject(Request r, std::string error) {
    std::lock_guard<std::mutex> lock(mutex_);
    r.generation = generation_;
    HttpResponse resp;
    resp.error = std::move(error);
    finished_.push_back({std::move(r), std::move(resp)});
  }

  std::vector<Finished> TakeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Finished> out;
    // The swap lets callbacks run without the lock held, so they can submit or cancel requests
    // themselves.
    out.swap(finished_);
    return out;
  }

  int Pending() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A cancelled transfer may still be winding down but no longer counts. Two queued, one
    // finished and one live transfer make 4; after Cancel the answer is 0.
    bool live = inFlight_ && current_ == generation_;
    return static_cast<int>(queue_.size() + finished_.size()) + (live ? 1 : 0);
  }

  uint64_t Generation() {
    std::lock_guard<std::mutex> lock(mutex_);
    return generation_;
  }

  void Cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;  // an in-flight transfer sees this and aborts
    queue_.clear();
    finished_.clear();
  }

  // The flag is set under the mutex so the thread cannot miss it between testing its condition and
  // going to sleep. The join happens outside the lock because Run and Progress both need it to
  // finish.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++generation_;
      queue_.clear();
      finished_.clear();
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    CURL* curl = curl_easy_init();  // reused so connections are kept alive
    for (;;) {
      Request req;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping wins over queued work.
        if (stopping_) break;
        req = std::move(queue_.front());
        queue_.pop_front();
        inFlight_ = true;
        current_ = req.generation;
      }
      // Performed without the lock: Progress takes it during the transfer and would deadlock, and
      // callers must be able to submit meanwhile.
      HttpResponse resp = curl ? Perform(curl, req) : HttpResponse{0, {}, "libcurl failed to start"};
      std::lock_guard<std::mutex> lock(mutex_);
      inFlight_ = false;
      // Checked again because a cancel can arrive after the last progress call, when the transfer
      // has already succeeded.
      if (req.generation == generation_) finished_.push_back({std::move(req), std::move(resp)});
    }
    if (curl) curl_easy_cleanup(curl);
  }

  // Aborts the transfer once its request was cancelled or we are stopping.
  static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl abandon the transfer, so curl_easy_perform returns an error.
    auto* w = static_cast<Worker*>(self);
    std::lock_guard<std::mutex> lock(w->mutex_);
    return (w->stopping_ || w->current_ != w->generation_) ? 1 : 0;
  }

  // Does one blocking transfer and reports failure through the response's error. A transport
  // failure drops any partial body, while a Get or Post answered with 404 keeps its body and gets
  // the error "HTTP 404".
  HttpResponse Perform(CURL* curl, const Request& req) {
    HttpResponse resp;
    std::string body;
    char errbuf[CURL_ERROR_SIZE] = {0};
    // Clears the previous request's options but keeps open connections. Without it a Get after a
    // Post would still carry the form settings.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above, so a remote server cannot redirect a request to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    const std::string agent = Application::productName() + "/" + Application::version();
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // libcurl leaves progress calls off by default; without this line a cancel could not interrupt
    // a running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    if (req.kind == Kind::Post) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.postBody.size()));
      // libcurl keeps this pointer without copying the text, so req must outlive the perform call.
      // Setting it also turns the request into a POST.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.postBody.c_str());
    }

    CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    if (rc != CURLE_OK) {
      // The status can be 200 here, for instance when the body timed out halfway; the error text
      // is what makes ok() false.
      resp.status = code;
      resp.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
      return resp;
    }
    // file:// has no status line; a file that was read counts as found.
    resp.status = (code == 0 && SchemeOf(req.url) == "file") ? 200 : code;
    if (resp.status < 200 || resp.status >= 300) resp.error = "HTTP " + std::to_string(resp.status);
    if (req.kind == Kind::Download) {
      if (resp.error.empty()) {
        // The body was gathered in memory first, so a failed transfer or a non-2xx answer never
        // touches the target file.
        std::string err = detail::WriteFileAtomicQuiet(req.destPath, body);
        if (!err.empty()) resp.error = "cannot write '" + req.destPath + "': " + err;
      }
    } else {
      resp.body = std::move(body);
    }
    return resp;
  }

  // Guards the queue, the finished list, the generations and both flags.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> queue_;
  std::vector<Finished> finished_;
  std::thread thread_;
  uint64_t generation_ = 1;
  // Generation of the request in flight; it means something only while inFlight_ is true.
  uint64_t current_ = 0;
  bool inFlight_ = false;
  bool stopping_ = false;
};

Worker& TheWorker() {
  // Joined by its destructor at exit, before curl or the log go away.
  static Worker w;
  return w;
}

// libcurl's global set-up has to come before its other calls, so Submit does this before the
// worker thread can start. A failure is only logged here; if no handle can be made, Run answers
// each request with an error.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("Http: libcurl failed to initialise");
  });
}

// Refused requests get an operation and a callback like the others, so callers handle a bad URL
// and a network failure in the same way.
HttpOp Submit(Kind kind, const std::string& url, std::string postBody, std::string dest, HttpCallback cb) {
  Request r;
  r.kind = kind;
  r.url = url;
  r.postBody = std::move(postBody);
  r.destPath = std::move(dest);
  r.callback = std::move(cb);
  r.op = std::make_shared<HttpOperation>();
  // Copied first, because r is moved into the worker below.
  HttpOp op = r.op;

  const std::string scheme = SchemeOf(url);
  std::string refusal;
  if (scheme != "http" && scheme != "https" && scheme != "file")
    refusal = "unsupported URL (only http, https and file): '" + url + "'";
  else if (kind == Kind::Post && scheme == "file")
    refusal = "a form can only be posted to http or https: '" + url + "'";
  else if (kind == Kind::Download && r.destPath.empty())
    refusal = "download without a target file: '" + url + "'";
  if (!refusal.empty()) {
    Log::Warning("Http: " + refusal);
    TheWorker().Reject(std::move(r), refusal);
    return op;
  }
  GlobalInit();
  TheWorker().Enqueue(std::move(r));
  return op;
}

// Form encoding, byte by byte: "a b/c" becomes "a+b%2Fc", since '/' is 0x2F and its two halves
// index kHex at 2 and 15. The unsigned char keeps bytes above 127 from giving a negative index.
std::string UrlEncode(const std::string& s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

HttpOp Http::Get(const std::string& url, HttpCallback callback) {
  return Submit(Kind::Get, url, {}, {}, std::move(callback));
}

HttpOp Http::PostForm(const std::string& url, HttpFormFields fields, HttpCallback callback) {
  std::string body;
  for (auto& [k, v] : fields) {
    // Fields keep their order and repeated keys are all sent: a=1 and b="x y" give "a=1&b=x+y".
    if (!body.empty()) body += '&';
    body += UrlEncode(k) + "=" + UrlEncode(v);
  }
  return Submit(Kind::Post, url, std::move(body), {}, std::move(callback));
}

HttpOp Http::Download(const std::string& url, const std::string& destPath, HttpCallback callback) {
  return Submit(Kind::Download, url, {}, destPath, std::move(callback));
}

int Http::PendingCount() { return TheWorker().Pending(); }

void Http::DeliverCompleted() {
  // The list is taken once, so a request that a callback makes is delivered by a later call, even
  // when it is refused immediately.
  for (auto& f : TheWorker().TakeFinished()) {
    // A callback may have reset the world; what was cancelled stays quiet.
    if (f.request.generation != TheWorker().Generation()) continue;
    // Filled before the callback runs, and also when there is none, so code polling the operation
    // sees the result either way.
    f.request.op->response = f.response;
    f.request.op->isDone = true;
    if (!f.request.callback) continue;
    try {
      f.request.callback(f.response);
    } catch (const std::exception& e) {
      // Caught per callback so the rest of the batch is still delivered.
      Log::Error("Http: a response callback for '" + f.request.url + "' threw: " + e.what());
    }
  }
}

// The operations of cancelled requests never become done, so code waiting on isDone alone would
// wait forever.
void Http::CancelAll() { TheWorker().Cancel(); }

// Not final: the next accepted request starts a new thread.
void Http::Shutdown() { TheWorker().Stop(); }

}  // namespace engine
