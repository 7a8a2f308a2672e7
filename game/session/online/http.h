#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The transport of the account service: one GET a connection, answered by lines of the form "+++cell|cell".

struct HttpOptions {
  std::string referer;
  std::string replyLog;  // the file that every reply is appended to; empty for none
  int timeoutMs = 5000;  // for the whole exchange: connecting, sending and the whole reply
};

// Letters, digits and the marks that a query is built from stay; any other byte becomes "%xx".
std::string HttpUrlEncode(std::string_view path);

// A path and query, without the leading slash.
class HttpPath {
 public:
  explicit HttpPath(std::string_view text) { Append(text); }

  HttpPath& Append(std::string_view text);
  // For what the user typed: nothing in it can act as part of the query.
  HttpPath& AppendValue(std::string_view value);
  // The same, and the reply log does not get it.
  HttpPath& AppendSecret(std::string_view value);

  const std::string& Encoded() const { return encoded; }
  const std::string& Logged() const { return logged; }

 private:
  std::string encoded;
  std::string logged;
};

using HttpRows = std::vector<std::vector<std::string>>;

// Gives the next byte of a reply, or else host::Socket::kClosed or kFailed.
using HttpByteSource = std::function<int()>;

// Gives the number of result rows, of which 1024 are stored with up to 32 cells each; -N for the service's answer
// "---N"; and -1 for a reply that is no success (a missing page, a server's error), that is not whole, or whose body
// holds neither a row nor the "*" by which the service says that there is none. Without a table it stops at the first
// row. The lines read are appended to the transcript, numbered.
int HttpReadReply(const HttpByteSource& source, HttpRows* table, std::string_view separators, std::string& transcript);

// One whole exchange, with the result of HttpReadReply; -1 too when nothing could be sent. The host may end in ":port".
// Any thread may call it; exchanges never overlap.
int HttpGet(std::string_view host, const HttpPath& path, const HttpOptions& options, HttpRows* table,
            std::string_view separators = "|");
