#pragma once
// The messages between the workbench and its analysis processes, over
// pipes: each a 32-bit length followed by that many bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "answer.h"

namespace quorvella::workbench {

// Workbench -> process: analyse these words (CP1252).
struct Request {
  std::uint32_t sentence = 0;
  std::vector<std::string> words;
};

// Process -> workbench.
struct Reply {
  enum class Kind : std::uint8_t { kReady = 0, kLoadFailed = 1, kAnswer = 2 };
  Kind kind = Kind::kAnswer;
  std::uint32_t sentence = 0;  // kAnswer
  Answer answer;               // kAnswer, kLoadFailed
  double milliseconds = 0;     // the analysis, or the loading for kReady/kLoadFailed
};

std::string EncodeRequest(const Request& request);
std::optional<Request> DecodeRequest(const std::string& payload);
std::string EncodeReply(const Reply& reply);
std::optional<Reply> DecodeReply(const std::string& payload);

// A whole message: its length, then the payload.
std::string Frame(const std::string& payload);

// Takes the complete messages off the front of `buffer`; false when a length
// is out of all proportion (the stream is not ours).
bool TakeFrames(std::string* buffer, std::vector<std::string>* payloads);

// Blocking I/O of whole messages on a file descriptor; false at the end of
// the stream or on an error.
bool WriteFrame(int fd, const std::string& payload);
bool ReadFrame(int fd, std::string* payload);

}  // namespace quorvella::workbench
