/*
 * Reads and writes the parts of HTTP messages as text, and keeps a history around a transport's
 * sending. Form and query text is split into pairs first and percent-decoded after, so that an
 * encoded separator stays part of its value. Send gives each request a running number, hands it to
 * the transport's Start, and finds its history line by that number when the reply comes back.
 */
#include "platform/http.h"

#include <fmt/format.h>
#include <charconv>
#include <cstdint>
#include "platform/strings.h"

namespace mm {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kHistoryLength = 500;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::optional<char> DecodeEscape(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  // Parsing must use up both digits: "%4G" stops after the 4 and is no escape.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

// Pluses go first, so that an escaped one survives: "a+b%2Bc" gives "a b+c".
std::string DecodeFormText(std::string_view text) { return UrlDecode(ReplaceAll(text, "+", " ")); }

}  // namespace

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

void HttpRequest::SetHeader(std::string_view name, std::string value) {
  std::erase_if(headers,
                [name](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  headers.emplace_back(name, std::move(value));
}

std::string HttpRequest::Path() const {
  const std::string address = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = address.find("://");
  const size_t path = address.find('/', scheme == kNowhere ? 0 : scheme + 3);
  return path == kNowhere ? "/" : address.substr(path);
}

HttpFields HttpRequest::Query() const {
  const std::string address = url.substr(0, url.find('#'));
  const size_t mark = address.find('?');
  return mark == kNowhere ? HttpFields() : DecodeForm(address.substr(mark + 1));
}

HttpResponse HttpResponse::TooLong(size_t limit) {
  return ConnectionError(fmt::format("The reply is longer than {} bytes", limit));
}

std::string HttpResponse::ErrorText() const {
  if (Ok()) return {};
  return IsConnectionError() ? error : fmt::format("HTTP {}", status);
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in UTF-8
    // becomes "%C3%A9".
    encoded +=
        IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::optional<char> escaped = DecodeEscape(text);
    // A percent sign that starts no valid escape is kept as it stands, so "100%" decodes to
    // itself.
    decoded += escaped.value_or(text[0]);
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

std::string EncodeForm(const HttpFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) {
    pairs.push_back(UrlEncode(name) + '=' + UrlEncode(value));
  }
  return Join(pairs, "&");
}

HttpFields DecodeForm(std::string_view body) {
  HttpFields fields;
  for (const std::string& pair : Split(body, '&')) {
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    // Only the first equals sign divides: "a=b=c" is "a" with "b=c", and a bare "a" has an empty
    // value.
    fields.emplace_back(DecodeFormText(pair.substr(0, equals)),
                        equals == kNowhere ? "" : DecodeFormText(pair.substr(equals + 1)));
  }
  return fields;
}

std::optional<std::string> FindField(const HttpFields& fields, std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

void Transport::Send(HttpRequest request, Completion done) {
  // Counts the requests sent before this one, so it holds as old lines drop off. After the 501st,
  // _forgotten is 1: request 500 is at index 499, and request 0 has no line left to update.
  const size_t number = _forgotten + _history.size();
  _history.push_back({request.method, request.url, {}});
  if (_history.size() > kHistoryLength) {
    _history.pop_front();
    ++_forgotten;
  }
  const size_t limit = request.maxReplyBytes.value_or(SIZE_MAX);
  HttpDigester digester = DigestsEachReply() ? HttpDigester{} : request.digester;
  Start(std::move(request), [this, number, limit, digester = std::move(digester),
                             done = std::move(done)](HttpResponse response) {
    // Length is checked first, so that the digester is not run here on a refused reply.
    if (response.body.size() > limit) {
      response = HttpResponse::TooLong(limit);
    } else if (digester && !response.digest.has_value()) {
      response.digest = digester(response);
    }
    if (number >= _forgotten) _history[number - _forgotten].status = response.status;
    if (done) done(std::move(response));
  });
}

}  // namespace mm
