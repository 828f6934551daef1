/*
 * Packs requests and replies into byte strings and moves them over file descriptors as
 * length-prefixed frames. Each encoder and its decoder must handle the same fields in the same
 * order, since nothing in the bytes names them. Frame adds the length; it comes off again in
 * TakeFrames, which works on a buffer its caller fills, or in ReadFrame, which blocks until the
 * message is there.
 */
#include "wire.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "whole_file.h"

namespace quorvella::workbench {
namespace {

constexpr std::uint32_t kLargestMessage = 256u * 1024 * 1024;

// Lowest byte first: 258 goes out as 02 01 00 00.
void PutU32(std::string* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutString(std::string* out, const std::string& s) {
  PutU32(out, static_cast<std::uint32_t>(s.size()));
  out->append(s);
}

void PutStrings(std::string* out, const std::vector<std::string>& v) {
  PutU32(out, static_cast<std::uint32_t>(v.size()));
  for (const std::string& s : v) PutString(out, s);
}

// A cursor over one payload. at_ never passes the end, so the size minus at_ cannot wrap. After a
// false the decoding must be given up, as the cursor may already have moved.
class Reader {
 public:
  explicit Reader(const std::string& data) : data_(data) {}

  bool U32(std::uint32_t* v) {
    if (data_.size() - at_ < 4) return false;
    *v = 0;
    for (int i = 0; i < 4; ++i)
      *v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool String(std::string* s) {
    std::uint32_t n;
    if (!U32(&n) || data_.size() - at_ < n) return false;
    s->assign(data_, at_, n);
    at_ += n;
    return true;
  }
  bool Strings(std::vector<std::string>* v) {
    std::uint32_t n;
    // Each string takes at least four bytes, so a true count cannot exceed the payload's size;
    // this is tested before resize makes room for them.
    if (!U32(&n) || n > data_.size()) return false;
    v->resize(n);
    for (std::string& s : *v)
      if (!String(&s)) return false;
    return true;
  }
  bool Double(double* d) {
    if (data_.size() - at_ < sizeof *d) return false;
    std::memcpy(d, data_.data() + at_, sizeof *d);
    at_ += sizeof *d;
    return true;
  }
  bool done() const { return at_ == data_.size(); }

 private:
  // Only a reference, so the payload must outlive the Reader; DecodeReply keeps its `body` in a
  // named string for this.
  const std::string& data_;
  std::size_t at_ = 0;
};

}  // namespace

std::string EncodeRequest(const Request& request) {
  std::string out;
  PutU32(&out, request.sentence);
  PutStrings(&out, request.words);
  return out;
}

std::optional<Request> DecodeRequest(const std::string& payload) {
  Reader in(payload);
  Request request;
  // Bytes left over refuse the message just as missing ones do.
  if (!in.U32(&request.sentence) || !in.Strings(&request.words) || !in.done()) return std::nullopt;
  return request;
}

std::string EncodeReply(const Reply& reply) {
  std::string out;
  out.push_back(static_cast<char>(reply.kind));
  PutU32(&out, reply.sentence);
  // An exit code of -1 travels as FFFFFFFF and is cast back in DecodeReply.
  PutU32(&out, static_cast<std::uint32_t>(reply.answer.exit_code));
  PutStrings(&out, reply.answer.parses);
  PutStrings(&out, reply.answer.messages);
  PutString(&out, reply.answer.failing_word);
  PutU32(&out, static_cast<std::uint32_t>(reply.answer.failing_position));
  // The double goes as it lies in memory, so both ends must share one representation.
  out.append(reinterpret_cast<const char*>(&reply.milliseconds), sizeof reply.milliseconds);
  return out;
}

std::optional<Reply> DecodeReply(const std::string& payload) {
  if (payload.empty() || static_cast<unsigned char>(payload[0]) > 2) return std::nullopt;
  Reply reply;
  reply.kind = static_cast<Reply::Kind>(payload[0]);
  const std::string body = payload.substr(1);
  Reader in(body);
  std::uint32_t exit_code, position;
  if (!in.U32(&reply.sentence) || !in.U32(&exit_code) || !in.Strings(&reply.answer.parses) ||
      !in.Strings(&reply.answer.messages) || !in.String(&reply.answer.failing_word) ||
      !in.U32(&position) || !in.Double(&reply.milliseconds) || !in.done())
    return std::nullopt;
  reply.answer.exit_code = static_cast<int>(exit_code);
  reply.answer.failing_position = position;
  return reply;
}

std::string Frame(const std::string& payload) {
  std::string out;
  PutU32(&out, static_cast<std::uint32_t>(payload.size()));
  return out + payload;
}

bool TakeFrames(std::string* buffer, std::vector<std::string>* payloads) {
  std::size_t at = 0;
  while (buffer->size() - at >= 4) {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
      n |= static_cast<std::uint32_t>(static_cast<unsigned char>((*buffer)[at + i])) << (8 * i);
    if (n > kLargestMessage) return false;
    // An incomplete message waits for the next call: of 9 bytes holding a length of 3, its payload
    // and 2 more, one message is taken and 2 bytes stay.
    if (buffer->size() - at - 4 < n) break;
    payloads->push_back(buffer->substr(at + 4, n));
    at += 4 + n;
  }
  buffer->erase(0, at);
  return true;
}

bool WriteFrame(int fd, const std::string& payload) {
  return WriteAll(fd, Frame(payload)) == 0;
}

namespace {

bool ReadExactly(int fd, char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, data + done, size - done);
    // A read interrupted by a signal is tried again; a 0 means the end of the stream and gives
    // false, even midway through a message.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool ReadFrame(int fd, std::string* payload) {
  unsigned char length[4];
  if (!ReadExactly(fd, reinterpret_cast<char*>(length), 4)) return false;
  // The top byte is widened first: as an int, 128 or more would be shifted into the sign bit.
  std::uint32_t n = length[0] | length[1] << 8 | length[2] << 16 | static_cast<std::uint32_t>(length[3]) << 24;
  if (n > kLargestMessage) return false;
  payload->resize(n);
  return ReadExactly(fd, payload->data(), n);
}

}  // namespace quorvella::workbench
