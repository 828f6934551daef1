// Apertium's morphological analyser through lttoolbox, in a module of its
// own that go.exe and bancada load only when a word is not in the readings
// table: linked into them, lttoolbox (and ICU and libxml2 with it) would be
// loaded and relocated at every start. Only the three functions below are
// visible outside the module.
#include <lttoolbox/fst_processor.h>
#include <lttoolbox/input_file.h>
#include <unicode/ustdio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "transdutor_modulo.h"

extern "C" {

QUORVELLA_TRANSDUTOR_API void* quorvella_transdutor_abre(const char* path, int* problem) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    *problem = kTransdutorSemArquivo;
    return nullptr;
  }
  auto* processor = new FSTProcessor;
  try {
    processor->load(file);
    processor->initAnalysis();
  } catch (const std::exception&) {
    std::fclose(file);
    delete processor;
    *problem = kTransdutorDanificado;
    return nullptr;
  }
  std::fclose(file);
  if (!processor->valid()) {
    delete processor;
    *problem = kTransdutorInvalido;
    return nullptr;
  }
  *problem = 0;
  return processor;
}

QUORVELLA_TRANSDUTOR_API int quorvella_transdutor_analisa(void* handle, const char* word,
                                                          std::size_t size, char** output,
                                                          std::size_t* output_size) {
  auto* processor = static_cast<FSTProcessor*>(handle);
  // The processor keeps text from one call to the next unless the input
  // ends with a character that ends a word.
  char* input = static_cast<char*>(std::malloc(size + 1));
  if (input == nullptr) return 0;
  std::memcpy(input, word, size);
  input[size] = '\n';
  FILE* in = fmemopen(input, size + 1, "r");
  if (in == nullptr) {
    std::free(input);
    return 0;
  }
  char* buffer = nullptr;
  std::size_t length = 0;
  FILE* out = open_memstream(&buffer, &length);
  if (out == nullptr) {
    std::fclose(in);
    std::free(input);
    return 0;
  }
  UFILE* uout = u_finit(out, nullptr, "UTF-8");
  bool ok = uout != nullptr;
  if (ok) {
    InputFile source;
    source.wrap(in);  // closed by `source`
    in = nullptr;
    try {
      processor->analysis(source, uout);
    } catch (const std::exception&) {
      ok = false;  // text that is not UTF-8
    }
    u_fclose(uout);
  }
  if (in != nullptr) std::fclose(in);
  std::fclose(out);
  std::free(input);
  if (!ok) {
    std::free(buffer);
    return 0;
  }
  *output = buffer;  // the caller frees it
  *output_size = length;
  return 1;
}

QUORVELLA_TRANSDUTOR_API void quorvella_transdutor_fecha(void* handle) {
  delete static_cast<FSTProcessor*>(handle);
}

}  // extern "C"
