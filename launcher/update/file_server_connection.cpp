/*
 * Downloads files over an HTTP/1.1 connection that is kept between requests. Download sends the
 * request, reads the header, checks it with Accepts and copies the body to disk; the bytes come in
 * through Receive, which also watches for a cancel and for long silences. What arrives beyond the
 * part being read waits in unread, a view into buffer, and is used before the socket is read
 * again. A connection is kept only after a reply was read exactly to its end; otherwise Close
 * drops it and the next Download connects anew.
 */
#include "launcher/update/file_server_connection.h"

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"

namespace launcher {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMaxHostLength = 127;
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kUnauthorised = 401;
constexpr int kNotFound = 404;

}  // namespace

std::string EncodeServerPath(std::string_view path) {
  std::string encoded;
  for (unsigned char c : path) {
    // Line breaks become %0D and %0A and so cannot end the request line early. A path "a b\c"
    // becomes "a%20b/c".
    if (c <= ' ' || c == 0x7F)
      encoded += Printed("%%%02X", c);
    else
      encoded += c == '\\' ? '/' : c;
  }
  return encoded;
}

// The class declares host before address, so the shortened name is the one that gets resolved. A
// failed lookup leaves address empty, and Connect then answers false without a second message.
FileServerConnection::FileServerConnection(const Settings& settings, const LaunchFile& launchFile,
                                           Installation& installation, const DlgBase& reporter)
    : settings(settings),
      installation(installation),
      reporter(reporter),
      host((launchFile.updateUrl.empty() ? settings.DefaultFileServerHost : launchFile.updateUrl)
               .substr(0, kMaxHostLength)),
      productPath(launchFile.ProductPath()),
      address(ResolveHost(host)) {
  if (!address)
    reporter.Listener().Print(
        "\n\nUnable to connect to Qybt update server.\n\nIf you are connected to the internet, please try again "
        "later.");
}

bool FileServerConnection::Connect() {
  if (!address) return false;
  const Clock::time_point deadline = Clock::now() + settings.silenceBeforeQuestion;
  if (socket.Connect(*address, [&] { return Clock::now() < deadline && !reporter.Listener().PollCancel(); }))
    return true;
  reporter.Listener().Print(reporter.TextOf(Text::kCannotConnect));
  return false;
}

void FileServerConnection::Close() {
  socket.Send("Connection: Close\r\n\r\n", 0ms);
  socket.Close();
  unread = {};
}

FileServerConnection::Result FileServerConnection::Download(const Request& request) {
  const std::optional<Path> target = installation.Locate(request.path + kDownloadEnding);
  if (!target) return Result::kFailed;

  // The server may have dropped a connection that lay idle, which shows only when it is used again.
  const bool reused = socket.IsOpen();
  if (!reused && !Connect()) return Result::kFailed;
  ReplyHeader header;
  Result result = Ask(request, header);
  // With status 0 no answer had begun, so the request can be repeated. A failure on a fresh
  // connection is not tried again.
  if (result == Result::kFailed && reused && header.status == 0 && !reporter.Listener().PollCancel()) {
    Close();
    if (!Connect()) return Result::kFailed;
    result = Ask(request, header = {});
  }

  const bool accepted = result == Result::kStored && Accepts(header, request);
  if (!accepted && result == Result::kStored) result = Result::kRefused;
  FileError written = kNoFileError;
  if (accepted) {
    installation.MakeFolders(*target);
    // A server may ignore the Range line. With offset 1000, a 206 is appended after those bytes,
    // while a 200 carries the whole file and has to replace them.
    const bool resumed = request.offset > 0 && header.status == kPartialContent;
    OutputFile file(*target, resumed ? OutputFile::kAppended : OutputFile::kEmptied);
    result = ReadBody(file, *header.contentLength, request.progress);
    written = file.Error();
  }
  // The unread rest of a refused or broken reply would otherwise be taken for the header of the
  // next one.
  if (result != Result::kStored || header.closeAfter || !unread.empty()) Close();
  if (result != Result::kStored) TellWhy(request, result, header, accepted, written, *target);
  return result;
}

// The player knows of a cancel, and of a silence that they chose not to wait out; Connect and Accepts tell of what they
// refuse. Every other failure is told here.
void FileServerConnection::TellWhy(const Request& request, Result result, const ReplyHeader& header, bool accepted,
                                   FileError written, const Path& file) const {
  UpdateListener& listener = reporter.Listener();
  const char* path = request.path.c_str();
  // Comes first, since Receive treats a cancel like a closed socket, which would be told below as
  // a broken connection.
  if (listener.PollCancel()) return;
  if (written == kDiskFull) return reporter.ReportFileError(written, file.string());
  if (written) return listener.Print(Printed("\nCannot write %s: %s.", file.c_str(), FileErrorText(written).c_str()));

  const std::string unusable = Printed("\nThe update server's reply for %s cannot be used.", path);
  // A status of 500 is named to the player; a 200 that is too long or gives no length counts as
  // unusable.
  if (header.complete && !accepted) {
    if (header.status == kUnauthorised || header.status == kNotFound) return;
    const bool failed = header.status > 0 && header.status != kOk && header.status != kPartialContent;
    return listener.Print(failed ? Printed("\nThe update server failed to send %s (status %d).", path, header.status)
                                 : unusable);
  }
  if (result == Result::kRefused) return;
  listener.Print(header.IsEndless() ? unusable
                                    : Printed("\nThe connection to the update server broke off during %s.", path));
}

std::string FileServerConnection::RequestText(const Request& request) const {
  std::string text = "GET " + productPath + EncodeServerPath(request.path) + " HTTP/1.1\r\n";
  // Offset 1000 asks for "bytes=1000-", which means from there to the end.
  if (request.offset > 0) text += Printed("Range: bytes=%lu-\r\n", request.offset);
  text += "Accept: */*\r\n";
  text += "Referer: " + settings.RefererSite + "\r\n";
  text += "User-Agent: Mozilla/4.0 (compatible; Qyb browser interface)\r\n";
  return text + Printed("Host: %s\r\n\r\n", host.c_str());
}

bool FileServerConnection::Send(std::string_view text) {
  // Two tries of 500 ms, the second with what the first left over. A closed socket fails without a
  // message, because Download may still succeed on a new connection.
  for (int attempt = 0; attempt < 2 && !text.empty(); ++attempt) {
    const int sent = socket.Send(text, 500ms);
    if (sent == Socket::kClosed) return false;
    text.remove_prefix(sent);
  }
  if (!text.empty()) reporter.Listener().ShowMessage("Error asking for update. Please try again later", "Warning");
  return text.empty();
}

FileServerConnection::Result FileServerConnection::Ask(const Request& request, ReplyHeader& header) {
  return Send(RequestText(request)) ? ReadReplyHeader(header) : Result::kFailed;
}

// A header comes at once: one that is still unfinished after the pause that raises the question is treated like a
// silence, however many bytes have dripped in meanwhile.
FileServerConnection::Result FileServerConnection::ReadReplyHeader(ReplyHeader& header) {
  Clock::time_point startedAt = Clock::now();
  while (!header.complete) {
    if (header.IsEndless()) return Result::kFailed;
    if (const Result result = Receive(&startedAt); result != Result::kStored) return result;
    // Receive fetches new bytes only once unread is empty, so Read has to use up the bytes of an
    // unfinished header. What a finished one leaves is the start of the body.
    header.Read(unread);
  }
  return Result::kStored;
}

bool FileServerConnection::Accepts(const ReplyHeader& header, const Request& request) const {
  if (header.status == kUnauthorised)
    reporter.Listener().Print(Printed("\n%s:\n\n%s", reporter.TextOf(Text::kAccessDenied), request.path.c_str()));
  if (header.status == kNotFound) reporter.Listener().Print("\nFile Not Found On Server:\n\n" + request.path);
  // ReadBody counts the length down, so a reply that does not give one is refused.
  return (header.status == kOk || header.status == kPartialContent) && header.contentLength &&
         *header.contentLength <= request.maxSize;
}

FileServerConnection::Result FileServerConnection::ReadBody(OutputFile& file, uint64_t length, DlgDownload* progress) {
  while (file.Ok() && length > 0) {
    if (const Result result = Receive(nullptr); result != Result::kStored) return result;
    // Takes no more than the body: with 100 bytes to go and 130 unread, 100 are written and the
    // other 30 make Download close the connection. The view stays valid until Receive refills the
    // buffer.
    const std::string_view bytes = unread.substr(0, length);
    unread.remove_prefix(bytes.size());
    length -= bytes.size();
    file.Write(bytes);
    if (progress) progress->ProgressAdvance(bytes.size());
  }
  if (file.Ok()) return Result::kStored;
  return file.Error() == kDiskFull ? Result::kDiskFull : Result::kFailed;
}

// Waits until there are unread bytes. Once the pause that `since` counts from grows too long, the player is asked
// whether to wait on; without `since`, the pause is the silence of this call.
FileServerConnection::Result FileServerConnection::Receive(Clock::time_point* since) {
  UpdateListener& listener = reporter.Listener();
  Clock::time_point silentSince = Clock::now();
  Clock::time_point& askedAt = since ? *since : silentSince;
  while (true) {
    // Checked before unread, so that a slowly dripping header also raises the question.
    if (Clock::now() - askedAt > settings.silenceBeforeQuestion) {
      if (!listener.AskOkCancel(reporter.TextOf(Text::kNoData))) return Result::kRefused;
      // Agreeing to wait grants another full pause, which carries over to later calls when since
      // is given.
      askedAt = Clock::now();
    }
    if (!unread.empty()) return Result::kStored;
    // The short wait lets a cancel be noticed within about a tenth of a second. If nothing came,
    // unread stays empty and the loop goes round again.
    const int received = listener.PollCancel() ? Socket::kClosed : socket.Receive(buffer, 100ms);
    if (received == Socket::kClosed) return Result::kFailed;
    unread = {buffer.data(), static_cast<size_t>(received)};
  }
}

}  // namespace launcher
