#pragma once

#include <array>
#include <string>
#include <string_view>

#include "launcher/common/settings.h"
#include "launcher/host/installation.h"
#include "launcher/host/socket.h"
#include "launcher/update/launch_file.h"
#include "launcher/update/reply_header.h"
#include "launcher/update/reporters.h"

namespace launcher {

// Backslashes become slashes; blanks and control bytes are percent-encoded.
std::string EncodeServerPath(std::string_view path);

// Fetches the files of one product over HTTP/1.1, one at a time, on a connection that it reopens as needed.
class FileServerConnection {
 public:
  enum class Result {
    kStored,
    kRefused,   // an error reply, or a silence that the player gave up on
    kFailed,    // no connection, a lost one, a cancel or a file that cannot be written; what arrived is kept
    kDiskFull,  // the disk took no more of it; what arrived is kept
  };

  struct Request {
    std::string path;
    uint64_t offset = 0;   // the bytes that are on disk already
    uint64_t maxSize = 0;  // a longer file is refused
    DlgDownload* progress = nullptr;
  };

  FileServerConnection(const Settings& settings, const LaunchFile& launchFile, Installation& installation,
                       const DlgBase& reporter);
  ~FileServerConnection() { Close(); }

  bool Connect();
  void Close();
  // Stores the file under its path plus "dl".
  Result Download(const Request& request);

 private:
  std::string RequestText(const Request& request) const;
  bool Send(std::string_view text);
  // On an open connection.
  Result Ask(const Request& request, ReplyHeader& header);
  Result ReadReplyHeader(ReplyHeader& header);
  Result ReadBody(OutputFile& file, uint64_t length, DlgDownload* progress);
  Result Receive(Clock::time_point* since);
  bool Accepts(const ReplyHeader& header, const Request& request) const;
  // Why a download that was not stored failed, as the player is to hear it.
  void TellWhy(const Request& request, Result result, const ReplyHeader& header, bool accepted, FileError written,
               const Path& file) const;

  const Settings& settings;
  Installation& installation;
  const DlgBase& reporter;
  std::string host;
  std::string productPath;
  std::optional<SocketAddress> address;
  Socket socket;
  std::array<char, 16384> buffer{};
  std::string_view unread;  // in the buffer
};

}  // namespace launcher
