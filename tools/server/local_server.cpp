#include "tools/server/local_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <span>
#include <system_error>
#include <thread>

#include "tools/server/web_pages.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kRememberedRequests = 10000;
// Enough for the game's ten requests at once, a launcher and many clients that are slow to send.
constexpr size_t kThreads = 64;
constexpr auto kIdleTimeout = std::chrono::seconds(5);   // between two requests on one connection
constexpr auto kWriteTimeout = std::chrono::seconds(5);  // for each part of a reply

using Clock = std::chrono::steady_clock;

// The status tells the game that the request failed; the page holds no line of the service's, which would mean
// something else (a wrong password, an unknown player).
constexpr const char* kFailurePage = "The server could not answer this request.\r\n";

bool WaitFor(int socket, short event, Clock::time_point deadline) {
  pollfd request{socket, event, 0};
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    const int ready = poll(&request, 1, static_cast<int>(std::min<int64_t>(left, INT32_MAX)));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

void DescribeAddress(const sockaddr_in& address, std::string& ip, int& port) {
  std::array<char, INET_ADDRSTRLEN> text{};
  ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) ? text.data() : "";
  port = ntohs(address.sin_port);
}

// For the log: a path may hold any byte once it is decoded.
std::string Printable(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' ' || c == 0x7F; }, '?');
  return text;
}

// The path without its query, which may hold a password.
void LogFailure(const std::string& method, const std::string& path, const std::string& message) {
  std::fprintf(stderr, "server: %s %s failed: %s\n", method.c_str(), Printable(path).c_str(),
               Printable(message).c_str());
}

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown exception";
  }
}

// One connection, whose next request must arrive whole before a deadline.
class DeadlineStream : public httplib::Stream {
 public:
  explicit DeadlineStream(int socket) : descriptor(socket) {}

  void StartRequest(Clock::time_point requestDeadline) { deadline = requestDeadline; }
  bool HasBuffered() const { return taken < bufferedCount; }
  // The library answers a request that broke off, and would then read on as if another one followed.
  bool Expired() const { return expired; }

  bool is_readable() const override {
    if (HasBuffered() || WaitFor(descriptor, POLLIN, deadline)) return true;
    expired = expired || Clock::now() >= deadline;
    return false;
  }
  bool is_writable() const override { return WaitFor(descriptor, POLLOUT, Clock::now() + kWriteTimeout); }

  ssize_t read(char* bytes, size_t size) override {
    if (!HasBuffered()) {
      if (!is_readable()) return -1;
      const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
      if (count <= 0) return count;
      taken = 0;
      bufferedCount = static_cast<size_t>(count);
    }
    const size_t length = std::min(size, bufferedCount - taken);
    std::copy_n(buffer.data() + taken, length, bytes);
    taken += length;
    return static_cast<ssize_t>(length);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    return send(descriptor, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
  socket_t socket() const override { return descriptor; }

 private:
  void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (name(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0) return DescribeAddress(address, ip, port);
    ip.clear();
    port = 0;
  }

  int descriptor = -1;
  Clock::time_point deadline;
  mutable bool expired = false;
  std::array<char, 4096> buffer{};
  size_t bufferedCount = 0;
  size_t taken = 0;
};

// The library bounds each wait for a byte, but not the whole request, so a client that sends a byte now and then
// would keep its thread for ever.
class BoundedServer : public httplib::Server {
 public:
  explicit BoundedServer(std::chrono::milliseconds requestTimeout) : requestTimeout(requestTimeout) {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    DeadlineStream stream(socket);
    for (size_t left = keep_alive_max_count_; left > 0 && is_running(); --left) {
      const bool first = left == keep_alive_max_count_;
      if (!first && !stream.HasBuffered() && !WaitFor(socket, POLLIN, Clock::now() + kIdleTimeout)) break;
      stream.StartRequest(Clock::now() + requestTimeout);
      bool closed = false;
      if (!process_request(stream, left == 1, closed, nullptr) || closed || stream.Expired()) break;
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
  }

  std::chrono::milliseconds requestTimeout;
};

const char* ContentType(const fs::path& file) {
  const fs::path extension = file.extension();
  if (extension == ".htm") return "text/html; charset=utf-8";
  if (extension == ".css") return "text/css";
  if (extension == ".svg") return "image/svg+xml";
  return "application/octet-stream";
}

// The game expects the connection to close after the reply, which a provider brings about by answering false.
void SendAndClose(httplib::Response& response, const std::string& body, Fault fault) {
  const size_t sent = fault == Fault::kCut ? body.size() / 2 : body.size();
  response.set_header("Connection", "close");
  response.set_content_provider(body.size(), "text/plain", [body, sent](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), sent);
    return false;
  });
}

constexpr std::string_view kRow = "+++1\r\n";
constexpr auto kTricklePause = std::chrono::milliseconds(50);
constexpr const char* kErrorPage =
    "<html><head><title>500 Internal Server Error</title></head>\r\n"
    "<body><h1>Internal Server Error</h1><p>The server could not complete your request.</p></body></html>\r\n";

// A file of the site, open for reading. It is opened without waiting, and kept only as a regular file: a pipe that took
// the place of the file that was found would hold a server thread for ever. It throws, naming the file, when it cannot
// be opened or is not a regular file.
class SiteFile {
 public:
  explicit SiteFile(const fs::path& file);
  ~SiteFile() { close(descriptor); }
  SiteFile(const SiteFile&) = delete;
  SiteFile& operator=(const SiteFile&) = delete;

  size_t Size() const { return size; }
  // All of `bytes` from `offset` on, or false.
  bool Read(size_t offset, std::span<char> bytes) const;

 private:
  int descriptor = -1;
  size_t size = 0;
};

SiteFile::SiteFile(const fs::path& file)
    : descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
  struct stat status {};
  const int error = fstat(descriptor, &status) == 0 ? 0 : errno;
  if (error == 0 && S_ISREG(status.st_mode)) {
    size = static_cast<size_t>(status.st_size);
    return;
  }
  // No destructor runs after a constructor throws.
  close(descriptor);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot look at " + file.string());
  throw std::runtime_error(file.string() + " is not a plain file");
}

bool SiteFile::Read(size_t offset, std::span<char> bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = pread(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) continue;
    // None at all: the file was cut short since it was opened.
    if (count <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(count));
    offset += static_cast<size_t>(count);
  }
  return true;
}

// A file that cannot be opened throws before the status goes out. One that breaks off while it is sent can only be
// cut short, which the client sees, and the log tells of it.
void SendFile(const httplib::Request& request, httplib::Response& response, const fs::path& file, Fault fault) {
  constexpr size_t kBlockSize = 256 * 1024;
  const auto opened = std::make_shared<const SiteFile>(file);
  const size_t size = opened->Size();
  if (request.ranges.size() > 1 || (!request.ranges.empty() && request.ranges[0].first >= static_cast<ssize_t>(size))) {
    response.status = 416;
    return;
  }
  if (size == 0) return response.set_content("", ContentType(file));

  const size_t end = fault == Fault::kCut ? size / 2 : size;
  const auto block = std::make_shared<std::vector<char>>(std::min(size, kBlockSize));
  const std::string method = request.method;
  const std::string path = request.path;
  response.set_content_provider(size, ContentType(file), [=](size_t offset, size_t wanted, httplib::DataSink& sink) {
    if (offset >= end) return false;
    const size_t length = std::min({wanted, end - offset, block->size()});
    if (!opened->Read(offset, {block->data(), length})) {
      LogFailure(method, path, "cannot read " + file.string() + " at byte " + std::to_string(offset));
      return false;
    }
    return sink.write(block->data(), length);
  });
}

// What the visitor asked for names no file: that is a 404. Any other error of the file system is the server's.
bool NamesNoFile(const std::error_code& error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
         error == std::errc::filename_too_long;
}

}  // namespace

class LocalServer::Implementation {
 public:
  explicit Implementation(const Options& options);
  ~Implementation();

  void Serve(const httplib::Request& request, httplib::Response& response);
  Fault NoteRequest(const httplib::Request& request);
  void Stall();
  void Trickle(httplib::Response& response);
  std::optional<fs::path> FindFile(const std::string& path) const;

  struct PlannedFault {
    std::string pathEnd;
    Fault fault = Fault::kNone;
    int times = 0;
    int after = 0;
  };

  AccountService accounts;
  const fs::path site;
  int port = 0;
  BoundedServer http;
  std::atomic<bool> listenerEnded = false;
  std::thread listener;

  std::mutex mutex;  // guards what follows
  std::condition_variable faultsCleared;
  std::vector<PlannedFault> faults;
  std::deque<std::string> requests;
};

LocalServer::Implementation::Implementation(const Options& options)
    : accounts(options.database, Passwords::Argon2(), options.databaseWait),
      site(options.site.empty() ? fs::path() : fs::canonical(options.site)),
      http(options.requestTimeout) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); };
  http.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_keep_alive_max_count(1000);
  // Without a handler the library would put the text of the exception in a header of the reply.
  http.set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
        LogFailure(request.method, request.path, Describe(failure));
        response.status = 500;
        response.set_content(kFailurePage, "text/plain");
      });
  // By default a second server would share the port with the first.
  http.set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  port = options.port ? options.port : http.bind_to_any_port(kLoopback);
  if (port < 0 || (options.port && !http.bind_to_port(kLoopback, port)))
    throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
  listener = std::thread([this] {
    http.listen_after_bind();
    listenerEnded = true;
  });
  // A server that is not yet running would miss its stop. A listener that ended before it was seen running never will
  // run.
  while (!http.is_running() && !listenerEnded) std::this_thread::yield();
  if (listenerEnded) {
    listener.join();
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
  }
}

LocalServer::Implementation::~Implementation() {
  http.stop();
  listener.join();
}

void LocalServer::Implementation::Serve(const httplib::Request& request, httplib::Response& response) {
  const Fault fault = NoteRequest(request);
  const std::string endpoint = request.path.substr(1);

  if (fault == Fault::kStall) Stall();
  // NOLINTNEXTLINE(bugprone-branch-clone): a faked miss answers as a real one does
  if (fault == Fault::kStall || fault == Fault::kMissing) {
    response.status = 404;
  } else if (fault == Fault::kRubbish) {
    SendAndClose(response, "<b>Warning</b>: \x01\xff|\\\r\n+-+\r\n", fault);
  } else if (fault == Fault::kServerError) {
    response.status = 500;
    response.set_content(kErrorPage, "text/html");
  } else if (fault == Fault::kTrickle) {
    Trickle(response);
  } else if (fault == Fault::kChunkCut) {
    response.set_header("Connection", "close");
    // A provider that answers false ends the reply where it stands, without the last chunk.
    response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      sink.write(kRow.data(), kRow.size());
      return false;
    });
  } else if (fault == Fault::kNarrow) {
    SendAndClose(response, "+++1\r\n*\r\n", fault);
  } else if (fault == Fault::kRefuse) {
    const auto refusal = AccountService::Refusal(endpoint);
    response.status = refusal ? 200 : 401;
    if (refusal) SendAndClose(response, *refusal, fault);
  } else if (const auto reply = accounts.Answer(endpoint, request.params)) {
    SendAndClose(response, *reply, fault);
  } else if (const auto page = WebPage(request.path, request.params, accounts)) {
    response.set_content(*page, "text/html");
  } else if (const auto file = FindFile(endpoint)) {
    SendFile(request, response, *file, fault);
  } else {
    response.status = 404;
  }
}

Fault LocalServer::Implementation::NoteRequest(const httplib::Request& request) {
  const std::lock_guard lock(mutex);
  requests.push_back(request.has_header("Range") ? request.path + " " + request.get_header_value("Range")
                                                 : request.path);
  if (requests.size() > kRememberedRequests) requests.pop_front();

  for (PlannedFault& planned : faults) {
    if (planned.times <= 0 || !request.path.ends_with(planned.pathEnd) || planned.after-- > 0) continue;
    --planned.times;
    return planned.fault;
  }
  return Fault::kNone;
}

void LocalServer::Implementation::Stall() {
  std::unique_lock lock(mutex);
  faultsCleared.wait(lock, [this] { return faults.empty(); });
}

// A chunk at every pause; a client that has hung up fails the next write.
void LocalServer::Implementation::Trickle(httplib::Response& response) {
  response.set_header("Connection", "close");
  response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
    if (!sink.write(kRow.data(), kRow.size())) return false;
    std::unique_lock lock(mutex);
    if (faultsCleared.wait_for(lock, kTricklePause, [this] { return faults.empty(); })) sink.done();
    return true;
  });
}

std::optional<fs::path> LocalServer::Implementation::FindFile(const std::string& path) const {
  if (site.empty()) return {};
  std::error_code error;
  const fs::path file = fs::canonical(site / path, error);
  if (error && !NamesNoFile(error))
    throw fs::filesystem_error("cannot look for a file of the site", site / path, error);
  if (error || !file.string().starts_with(site.string() + "/")) return {};
  const bool regular = fs::is_regular_file(file, error);
  if (error && !NamesNoFile(error)) throw fs::filesystem_error("cannot look at a file of the site", file, error);
  if (!regular) return {};
  return file;
}

LocalServer::LocalServer(const Options& options) : implementation(std::make_unique<Implementation>(options)) {}

LocalServer::~LocalServer() { ClearFaults(); }

bool LocalServer::Listening() const { return !implementation->listenerEnded; }

std::string LocalServer::Host() const { return std::string(kLoopback) + ":" + std::to_string(implementation->port); }

AccountService& LocalServer::Accounts() { return implementation->accounts; }

void LocalServer::SetFault(std::string_view pathEnd, Fault fault, int times, int after) {
  const std::lock_guard lock(implementation->mutex);
  implementation->faults.push_back({std::string(pathEnd), fault, times, after});
}

void LocalServer::ClearFaults() {
  const std::lock_guard lock(implementation->mutex);
  implementation->faults.clear();
  implementation->faultsCleared.notify_all();
}

std::vector<std::string> LocalServer::Requests() const {
  const std::lock_guard lock(implementation->mutex);
  return {implementation->requests.begin(), implementation->requests.end()};
}

}  // namespace server
