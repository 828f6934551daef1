#include "command_line.h"


namespace quorvella {
namespace {

CommandLine Error(std::string text) {
  CommandLine result;
  result.action = CommandLine::Action::kError;
  result.error = std::move(text);
  return result;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool folder_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string folder;
    if (argument == "-h" || argument == "--ajuda" || argument == "--help") {
      result.action = CommandLine::Action::kHelp;
      continue;
    }
    if (argument == "--versao" || argument == "--version") {
      if (result.action != CommandLine::Action::kHelp) result.action = CommandLine::Action::kVersion;
      continue;
    }
    if (argument == "-d" || argument == "--diretorio") {
      if (i + 1 == arguments.size()) return Error("falta a pasta depois de " + argument);
      folder = arguments[++i];
    } else if (argument.rfind("--diretorio=", 0) == 0) {
      folder = argument.substr(std::string("--diretorio=").size());
    } else {
      return Error("opção desconhecida: " + argument);
    }
    if (folder.empty()) return Error("a pasta de trabalho indicada está vazia");
    if (folder_given) return Error("indique uma só pasta de trabalho");
    folder_given = true;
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
