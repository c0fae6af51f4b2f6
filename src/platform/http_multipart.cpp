/*
 * Turns sections into a multipart form body and back. Encoding writes out the sections first,
 * since the boundary is derived from their text, then joins them with it. Decoding takes the
 * boundary from the content type, cuts the body at it and reads the pieces between; one without a
 * blank line fails the whole.
 */
#include <fmt/format.h>
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr std::string_view kBlankLine = "\r\n\r\n";

// The value of `name` in a header such as: form-data; name="file"; filename="me.png"
std::string Parameter(std::string_view header, std::string_view name) {
  for (const std::string& piece : Split(header, ';')) {
    const size_t equals = piece.find('=');
    if (equals != kNowhere && EqualsIgnoreCase(Trim(piece.substr(0, equals)), name)) {
      // Quotes are stripped before decoding, so that one escaped as %22 stays in the value.
      return UrlDecode(ReplaceAll(Trim(piece.substr(equals + 1)), "\"", ""));
    }
  }
  return {};
}

std::string EncodeSection(const MultipartSection& section) {
  std::string text =
      fmt::format("Content-Disposition: form-data; name=\"{}\"", UrlEncode(section.name));
  if (!section.fileName.empty())
    text += fmt::format("; filename=\"{}\"", UrlEncode(section.fileName));
  if (!section.contentType.empty()) text += "\r\nContent-Type: " + section.contentType;
  return text.append(kBlankLine).append(section.data);
}

std::optional<MultipartSection> DecodeSection(std::string_view text) {
  // The first blank line ends the headers; later ones belong to the data.
  const size_t headersEnd = text.find(kBlankLine);
  if (headersEnd == kNowhere) return std::nullopt;
  MultipartSection section{.data = std::string(text.substr(headersEnd + kBlankLine.size()))};
  for (const std::string& line : Split(text.substr(0, headersEnd), "\r\n")) {
    const size_t colon = line.find(':');
    const std::string name = ToLower(line.substr(0, colon));
    const std::string value = colon == kNowhere ? "" : Trim(line.substr(colon + 1));
    if (name == "content-type") section.contentType = value;
    if (name == "content-disposition") {
      section.name = Parameter(value, "name");
      section.fileName = Parameter(value, "filename");
    }
  }
  return section;
}

}  // namespace

MultipartBody EncodeMultipart(const std::vector<MultipartSection>& sections) {
  std::vector<std::string> encoded;
  for (const MultipartSection& section : sections) {
    encoded.push_back(EncodeSection(section));
  }
  // Content cannot contain its own digest, so this boundary never occurs inside a section.
  const std::string boundary = Md5(Join(encoded, ""));
  std::string body;
  for (const std::string& section : encoded) {
    body += fmt::format("--{}\r\n{}\r\n", boundary, section);
  }
  return {"multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n"};
}

std::optional<std::vector<MultipartSection>> DecodeMultipart(std::string_view contentType,
                                                             std::string_view body) {
  const std::string boundary = Parameter(contentType, "boundary");
  if (boundary.empty()) return std::nullopt;
  // The first delimiter may open the body with no line break before it, so one is added to let it
  // match like the others. The break before a delimiter is cut away with it and does not end up in
  // the data.
  const std::vector<std::string> pieces = Split("\r\n" + std::string(body), "\r\n--" + boundary);
  if (pieces.size() < 2 || !pieces.back().starts_with("--")) return std::nullopt;
  std::vector<MultipartSection> sections;
  // Two sections make four pieces: what precedes the first delimiter, the two, and the closing
  // "--". Only pieces 1 and 2 are read here; with no sections the list is empty.
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    std::optional<MultipartSection> section = DecodeSection(pieces[i]);
    if (!section) return std::nullopt;
    sections.push_back(std::move(*section));
  }
  return sections;
}

}  // namespace mm
