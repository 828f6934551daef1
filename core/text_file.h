#pragma once
// Text files with the runtime's rules: a line ends at CR, an LF right after
// the CR belongs to the line end, a lone LF is an ordinary character, Ctrl-Z
// ends the input, lines have no length limit; writing a line appends CR LF.
// Every failing step throws FileError.
#include <cstdio>
#include <string>
#include <vector>

namespace quorvella {

class TextFileReader {
 public:
  explicit TextFileReader(const std::string& path);  // the file must exist
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool Eof();              // at the physical end, or the next byte is Ctrl-Z
  std::string ReadLine();  // the next line, without its line end
  void Close();

 private:
  std::FILE* file_ = nullptr;
};

class TextFileWriter {
 public:
  explicit TextFileWriter(const std::string& path);  // creates or truncates
  explicit TextFileWriter(std::FILE* adopted);       // takes over an open stream
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void Write(const std::string& text);      // nothing added
  void WriteLine(const std::string& line);  // line + CR LF
  void Close();                             // flushes; a failure throws

 private:
  std::FILE* file_ = nullptr;
};

// All lines of a file, read with the rules above.
std::vector<std::string> ReadTextFileLines(const std::string& path);

// Replaces a file by an empty one, at once (WriteFileAtomically): a symbolic
// link there is itself replaced, its target left alone. Throws FileError.
void EmptyFile(const std::string& path);

// Replaces a file by `text`, with nothing added, the same way.
void WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace quorvella
