# Monta uma gramática a partir das suas partes (cmake -P).
#   -DSAIDA=arquivo .pl a escrever
#   -DPARTES=partes separadas por "|", na ordem
#   -DICONV=caminho do iconv
# As partes são texto UTF-8 com fins de linha LF (um CR LF é lido como LF);
# a saída é CP1252 com CR LF. O arquivo aparece inteiro ou não aparece:
# escreve-se num temporário, que só no fim toma o nome da saída.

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

# O go.exe consulta a gramática como Latin-1: só esses caracteres cabem.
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
