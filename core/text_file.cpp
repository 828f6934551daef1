/*
 * Reads and writes lines over a stdio stream that each object owns until Close or its destructor.
 * After Close the pointer is null: reading or writing then throws EBADF, while a second Close does
 * nothing. Destructors ignore a failing fclose, so a writer's Close must be called to learn
 * whether the data was written out. Readers test Eof before each ReadLine, because ReadLine at the
 * end returns an empty string, just as for an empty line.
 */
#include "text_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "file_error.h"
#include "whole_file.h"

namespace quorvella {
namespace {

constexpr int kCtrlZ = 0x1A;

[[noreturn]] void ThrowErrno(int err) {
  // An errno of 0 becomes EIO, so that a failure is never reported as error 0.
  throw FileError::FromErrno(err != 0 ? err : EIO);
}

// getc that turns a read error into a FileError; EOF only at the physical end.
int GetByte(std::FILE* file) {
  // Cleared so that an older error is not taken for this one.
  errno = 0;
  int c = std::getc(file);
  if (c == EOF && std::ferror(file)) ThrowErrno(errno);
  return c;
}

}  // namespace

TextFileReader::TextFileReader(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) ThrowErrno(errno);
  // A directory opens for reading on Linux; refuse it here rather than fail
  // at the first read.
  struct stat st;
  int err = 0;
  if (fstat(fileno(file_), &st) != 0)
    err = errno;
  else if (S_ISDIR(st.st_mode))
    err = EISDIR;
  if (err != 0) {
    // The destructor does not run when a constructor throws, so the stream is closed here; err was
    // saved before fclose could change errno.
    std::fclose(file_);
    file_ = nullptr;
    ThrowErrno(err);
  }
}

TextFileReader::~TextFileReader() {
  if (file_) std::fclose(file_);
}

bool TextFileReader::Eof() {
  if (!file_) ThrowErrno(EBADF);
  int c = GetByte(file_);
  if (c == EOF) return true;
  // The byte goes back, so testing for the end consumes nothing and can be repeated.
  std::ungetc(c, file_);
  return c == kCtrlZ;
}

std::string TextFileReader::ReadLine() {
  if (!file_) ThrowErrno(EBADF);
  std::string line;
  for (;;) {
    int c = GetByte(file_);
    if (c == EOF) break;
    if (c == kCtrlZ) {
      // Left in the stream, so that Eof stays true and later reads stop here again.
      std::ungetc(c, file_);
      break;
    }
    if (c == '\r') {
      int next = GetByte(file_);
      // "a\rb" gives "a" and then "b": the byte after a CR is kept for the next line unless it is
      // an LF.
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return line;
}

void TextFileReader::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  // Cleared before a possible throw, so that the destructor does not close the stream again.
  file_ = nullptr;
  if (std::fclose(f) != 0) ThrowErrno(errno);
}

TextFileWriter::TextFileWriter(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) ThrowErrno(errno);
}

TextFileWriter::TextFileWriter(std::FILE* adopted) : file_(adopted) {
  if (!file_) ThrowErrno(EBADF);
}

TextFileWriter::~TextFileWriter() {
  if (file_) std::fclose(file_);
}

void TextFileWriter::Write(const std::string& text) {
  if (!file_) ThrowErrno(EBADF);
  if (text.empty()) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) ThrowErrno(errno);
}

void TextFileWriter::WriteLine(const std::string& line) {
  Write(line);
  Write("\r\n");
}

void TextFileWriter::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  errno = 0;
  // Flushing separately keeps the first error: fclose runs even after a failed flush, but its
  // errno counts only if the flush succeeded.
  bool flushed = std::fflush(f) == 0;
  int err = errno;
  bool closed = std::fclose(f) == 0;
  if (!closed && flushed) err = errno;
  if (!flushed || !closed) ThrowErrno(err);
}

std::vector<std::string> ReadTextFileLines(const std::string& path) {
  TextFileReader reader(path);
  // A final line end starts no further line: "a\r\n" gives one line.
  std::vector<std::string> lines;
  while (!reader.Eof()) lines.push_back(reader.ReadLine());
  reader.Close();
  return lines;
}

void EmptyFile(const std::string& path) { WriteWholeFile(path, std::string()); }

void WriteWholeFile(const std::string& path, const std::string& text) {
  if (int error = WriteFileAtomically(path, text)) throw FileError::FromErrno(error);
}

}  // namespace quorvella
