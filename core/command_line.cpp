/*
 * Turns the program's arguments into one decision: run, show the help, show the version or report
 * an error. A single pass over the arguments records what it meets, and the choice among the
 * outcomes is made only after the last one. The help text is built apart from this, around the
 * program name given.
 */
#include "command_line.h"

namespace quorvella {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  // Help, then the version, win over any error, so that they can be answered
  // before the rest is understood.
  bool help = false;
  bool version = false;
  // Keeps the first problem met; later ones leave it alone, so the message is about the leftmost
  // mistake.
  std::string error;
  std::string folder;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string given;
    if (argument == "-h" || argument == "--ajuda" || argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "--versao" || argument == "--version") {
      version = true;
      continue;
    }
    if (argument == "-d" || argument == "--diretorio") {
      if (i + 1 == arguments.size()) {
        if (error.empty()) error = "falta a pasta depois de " + argument;
        continue;
      }
      // The next argument is taken whatever it looks like: "-d --ajuda" names a folder called
      // "--ajuda" and does not ask for help.
      given = arguments[++i];
    } else if (argument.rfind("--diretorio=", 0) == 0) {
      given = argument.substr(std::string("--diretorio=").size());
    } else {
      if (error.empty()) error = "opção desconhecida: " + argument;
      continue;
    }
    if (error.empty() && given.empty()) error = "a pasta de trabalho indicada está vazia";
    // A repeated option is an error even when both name the same folder, as in "-d a -d a".
    if (error.empty() && !folder.empty()) error = "indique uma só pasta de trabalho";
    folder = given;
  }
  CommandLine result;
  if (help) {
    result.action = CommandLine::Action::kHelp;
  } else if (version) {
    result.action = CommandLine::Action::kVersion;
  } else if (!error.empty()) {
    result.action = CommandLine::Action::kError;
    result.error = error;
  } else {
    result.working_directory = folder;
  }
  return result;
}

std::string CommandLineHelp(const std::string& program) {
  return "Uso: " + program +
         " [-d PASTA]\n"
         "\n"
         "Mostra a estrutura de constituintes de uma frase do português.\n"
         "\n"
         "O programa trabalha numa pasta com as gramáticas e o analisador go.exe.\n"
         "Sem -d, usa a pasta pessoal $XDG_DATA_HOME/quorvella (ou\n"
         "~/.local/share/quorvella), que prepara na primeira vez.\n"
         "\n"
         "  -d, --diretorio PASTA  trabalha em PASTA (criada e preparada se preciso)\n"
         "  -h, --ajuda            mostra esta ajuda\n"
         "      --versao           mostra a versão\n";
}

}  // namespace quorvella
