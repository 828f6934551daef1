# Assembles a grammar from its parts (cmake -P).
#   -DSAIDA=the .pl file to write
#   -DPARTES=the parts, separated by "|", in order
#   -DICONV=path of iconv
# The parts are UTF-8 text with LF line ends (a CR LF is read as LF); the
# output is CP1252 with CR LF. The file appears whole or not at all: it is
# written to a temporary file that takes the output's name at the end.

string(REPLACE "|" ";" PARTES "${PARTES}")
set(texto "")
foreach(parte IN LISTS PARTES)
  file(READ "${parte}" conteudo)
  if(conteudo MATCHES "\r")
    message(FATAL_ERROR "${parte}: CR fora de um fim de linha")
  endif()
  if(NOT conteudo MATCHES "\n$")
    string(APPEND conteudo "\n")
  endif()
  if(NOT texto STREQUAL "")
    string(APPEND texto "\n")
  endif()
  string(APPEND texto "${conteudo}")
endforeach()
string(REPLACE "\n" "\r\n" texto "${texto}")

set(utf8 "${SAIDA}.utf8.tmp")
set(temporario "${SAIDA}.tmp")
file(WRITE "${utf8}" "${texto}")

# go.exe consults the grammar as Latin-1: only those characters fit.
execute_process(COMMAND "${ICONV}" -f UTF-8 -t ISO-8859-1 "${utf8}"
                RESULT_VARIABLE latin1 OUTPUT_QUIET ERROR_VARIABLE erro)
if(latin1 EQUAL 0)
  execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP1252 "${utf8}"
                  OUTPUT_FILE "${temporario}" RESULT_VARIABLE cp1252 ERROR_VARIABLE erro)
endif()
file(REMOVE "${utf8}")
if(NOT latin1 EQUAL 0 OR NOT cp1252 EQUAL 0)
  file(REMOVE "${temporario}")
  message(FATAL_ERROR "${SAIDA}: caractere fora do Latin-1 nas partes: ${erro}")
endif()
file(RENAME "${temporario}" "${SAIDA}")
