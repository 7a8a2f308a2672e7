#include "tools/server/local_server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <thread>

#include "tools/server/web_pages.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kRememberedRequests = 10000;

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

void SendFile(const httplib::Request& request, httplib::Response& response, const fs::path& file, Fault fault) {
  constexpr size_t kBlockSize = 256 * 1024;
  const size_t size = fs::file_size(file);
  if (request.ranges.size() > 1 || (!request.ranges.empty() && request.ranges[0].first >= static_cast<ssize_t>(size))) {
    response.status = 416;
    return;
  }
  if (size == 0) return response.set_content("", ContentType(file));

  const size_t end = fault == Fault::kCut ? size / 2 : size;
  const auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
  const auto block = std::make_shared<std::vector<char>>(std::min(size, kBlockSize));
  response.set_content_provider(size, ContentType(file), [=](size_t offset, size_t wanted, httplib::DataSink& sink) {
    if (offset >= end) return false;
    const size_t length = std::min({wanted, end - offset, block->size()});
    return stream->seekg(offset).read(block->data(), length) && sink.write(block->data(), length);
  });
}

}  // namespace

class LocalServer::Implementation {
 public:
  explicit Implementation(const Options& options);
  ~Implementation();

  void Serve(const httplib::Request& request, httplib::Response& response);
  Fault NoteRequest(const httplib::Request& request);
  void Stall();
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
  httplib::Server http;
  std::thread listener;

  std::mutex mutex;  // guards what follows
  std::condition_variable faultsCleared;
  std::vector<PlannedFault> faults;
  std::deque<std::string> requests;
};

LocalServer::Implementation::Implementation(const Options& options)
    : accounts(options.database), site(options.site.empty() ? fs::path() : fs::canonical(options.site)) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); };
  http.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_keep_alive_max_count(1000);
  // By default a second server would share the port with the first.
  http.set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  port = options.port ? options.port : http.bind_to_any_port(kLoopback);
  if (port < 0 || (options.port && !http.bind_to_port(kLoopback, port)))
    throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
  listener = std::thread([this] { http.listen_after_bind(); });
  // A server that is not yet running would miss its stop.
  while (!http.is_running()) std::this_thread::yield();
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

std::optional<fs::path> LocalServer::Implementation::FindFile(const std::string& path) const {
  std::error_code error;
  const fs::path file = fs::canonical(site / path, error);
  if (site.empty() || error || !file.string().starts_with(site.string() + "/") || !fs::is_regular_file(file)) return {};
  return file;
}

LocalServer::LocalServer(const Options& options) : implementation(std::make_unique<Implementation>(options)) {}

LocalServer::~LocalServer() { ClearFaults(); }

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
