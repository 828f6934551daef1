// The query the front end writes to consulta.pl, for a sentence given in
// UTF-8, so that scripts and tests build it by the program's own rule.
//
//   compor_consulta [--palavras] [--utf8] [FRASE]
//
// With FRASE: the query ("?- s([o,menino,dorme]).") on standard output,
// byte for byte as consulta.pl holds it (CP1252, no line end). Without it:
// one sentence per line of standard input, one query per line of output.
// --palavras gives the word list alone ("o,menino,dorme"); --utf8 writes
// UTF-8 instead of CP1252. A character without a CP1252 byte is dropped, as
// the front end drops it.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "query.h"

namespace {

struct Options {
  bool word_list = false;
  bool utf8 = false;
};

std::string Compose(const Options& options, std::string_view utf8_sentence) {
  const std::string sentence = quorvella::Utf8ToCp1252(utf8_sentence, '?');
  std::string out = options.word_list ? quorvella::ComposeWordList(sentence)
                                      : quorvella::ComposeQuery(sentence);
  return options.utf8 ? quorvella::Cp1252ToUtf8(out) : out;
}

int Usage(const char* program) {
  std::cerr << "uso: " << program << " [--palavras] [--utf8] [FRASE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const char* sentence = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--palavras")
      options.word_list = true;
    else if (arg == "--utf8")
      options.utf8 = true;
    else if (arg.starts_with("--") || sentence != nullptr)
      return Usage(argv[0]);
    else
      sentence = argv[i];
  }
  if (sentence != nullptr) {
    std::cout << Compose(options, sentence);
  } else {
    for (std::string line; std::getline(std::cin, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::cout << Compose(options, line) << '\n';
    }
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "compor_consulta: não foi possível escrever a saída\n";
    return 1;
  }
  return 0;
}
