/*
 * Runs the morphological analyser through three C functions looked up in a shared library. The
 * first use of TheModule loads the library and keeps the outcome, good or bad, for all FstAnalyser
 * objects. Each object owns one handle, which Load opens, Analyse uses and the destructor closes.
 * SetTransducerModule has to come before that first use, since the path is read only then.
 */
#include "fst_analyser.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "lt_output.h"
#include "transdutor_modulo.h"

namespace quorvella {
namespace {

std::string g_module_path;

struct Module {
  // True only when all three functions were found, so callers test this and not each pointer.
  bool loaded = false;
  std::string problem;
  QuorvellaTransdutorAbre open = nullptr;
  QuorvellaTransdutorAnalisa analyse = nullptr;
  QuorvellaTransdutorFecha close = nullptr;
};

// Loaded once and kept for the life of the process.
const Module& TheModule() {
  static Module module;
  static std::once_flag once;
  std::call_once(once, [] {
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not in the
    // middle of an analysis. RTLD_LOCAL keeps the module's symbols from resolving references in
    // libraries loaded later.
    void* library = g_module_path.empty()
                        ? nullptr
                        : ::dlopen(g_module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library != nullptr) {
      module.open = reinterpret_cast<QuorvellaTransdutorAbre>(::dlsym(library, "quorvella_transdutor_abre"));
      module.analyse =
          reinterpret_cast<QuorvellaTransdutorAnalisa>(::dlsym(library, "quorvella_transdutor_analisa"));
      module.close = reinterpret_cast<QuorvellaTransdutorFecha>(::dlsym(library, "quorvella_transdutor_fecha"));
      module.loaded = module.open != nullptr && module.analyse != nullptr && module.close != nullptr;
    }
    if (!module.loaded) {
      // With no path set, dlopen was not called and dlerror may return null, so the reason is left
      // out of the message when there is none.
      const char* why = library == nullptr ? ::dlerror() : "funções ausentes";
      module.problem = "não foi possível carregar o módulo do analisador morfológico " +
                       (g_module_path.empty() ? std::string(kTransdutorModulo) : g_module_path) +
                       (why != nullptr ? std::string(" (") + why + ")" : std::string());
    }
  });
  return module;
}

}  // namespace

void SetTransducerModule(std::string path) { g_module_path = std::move(path); }

FstAnalyser::FstAnalyser() = default;

FstAnalyser::~FstAnalyser() {
  // A handle exists only after a successful Load, so the module's functions are present here.
  if (handle_ != nullptr) TheModule().close(handle_);
}

bool FstAnalyser::Load(const std::string& path, std::string* problem) {
  const Module& module = TheModule();
  if (!module.loaded) {
    *problem = module.problem;
    return false;
  }
  int why = 0;
  void* handle = module.open(path.c_str(), &why);
  if (handle == nullptr) {
    *problem = why == kTransdutorSemArquivo ? "não foi possível abrir o analisador morfológico " + path
               : why == kTransdutorDanificado ? "o analisador morfológico " + path + " está danificado"
                                              : "o analisador morfológico " + path + " não é válido";
    return false;
  }
  // The old handle is closed only after the new one opened, so a failed Load leaves the previous
  // analyser usable.
  if (handle_ != nullptr) module.close(handle_);
  handle_ = handle;
  return true;
}

std::optional<std::vector<std::string>> FstAnalyser::Analyse(std::string_view utf8_word) {
  // Without a successful Load, or for an empty word, there is no answer, which differs from the
  // empty list of an unknown word.
  if (handle_ == nullptr || utf8_word.empty()) return std::nullopt;
  char* buffer = nullptr;
  std::size_t length = 0;
  if (!TheModule().analyse(handle_, utf8_word.data(), utf8_word.size(), &buffer, &length))
    return std::nullopt;
  // Copied by length, then the module's buffer is released with free, as this side owns it after a
  // successful call.
  std::string output(buffer, length);
  std::free(buffer);
  return ReadingsOfUnit(output, utf8_word);
}

}  // namespace quorvella
