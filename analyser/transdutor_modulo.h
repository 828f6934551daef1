#pragma once
// The C interface of the transducer module (transdutor_modulo.cpp), which
// FstAnalyser loads with dlopen when it is first needed.
#include <cstddef>

#define QUORVELLA_TRANSDUTOR_API __attribute__((visibility("default")))

// Why quorvella_transdutor_abre gave no analyser.
enum { kTransdutorSemArquivo = 1, kTransdutorDanificado = 2, kTransdutorInvalido = 3 };

extern "C" {
// The analyser compiled at `path` (an .automorf.bin), or null with `problem` set.
typedef void* (*QuorvellaTransdutorAbre)(const char* path, int* problem);
// Runs one UTF-8 word through it: 1 with lttoolbox's output in `output`
// (malloc'ed, for the caller to free), 0 when the text is not UTF-8.
typedef int (*QuorvellaTransdutorAnalisa)(void* handle, const char* word, std::size_t size,
                                          char** output, std::size_t* output_size);
typedef void (*QuorvellaTransdutorFecha)(void* handle);
}

// The module's file name, beside the program that loads it.
inline constexpr const char* kTransdutorModulo = "quorvella_transdutor.so";
